/*
 * Checks that windows, panels, grids and buttons take their skins and colours from the host's
 * theme, and that a split button's parts get the right states. The fixture's changeTheme()
 * switches the theme and notifies the plugin, which passes it on to registered windows. The
 * fixture's own form is not registered, so the panel and grid tests call updateLook() on it
 * afterwards. Expected colours come from hostColor() under the theme in force at that moment, so
 * no palette values are written here. The split button test needs no plugin and compares computed
 * parts and rectangles.
 */
#include "controls/buttons/qv_custom_button.h"
#include "controls/grids/qv_tree_grid.h"
#include "controls/panels/qv_panel.h"
#include "controls/panels/qv_splitter.h"
#include "frame/vcl_qv/button_painting.h"
#include "frame/vcl_qv/dialog.h"
#include "frame/vcl_qv/update_design.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/page_control.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/widgets.h"
#include "support/gui/input.h"
#include "support/plugin.h"
#include "support/test.h"

namespace {

using gui::SkinKind;
using host::Theme;

class UpdateDesign : public testing::Test {
protected:
    // The theme is set before the notice, so that whatever reads it while handling the notice
    // finds the new one.
    void changeTheme(Theme theme)
    {
        plugin.host.theme = theme;
        plugin.on_gui_colors_change();
    }

    // Uses the theme in force at the call, so the same index can give another colour after
    // changeTheme().
    TColor hostColor(int index) const { return host::guiColor(plugin.host.theme, host::GuiColor{index}); }

    test::LoadedPlugin plugin;
    // Declared after the plugin that it points to, so it is destroyed first.
    vcl_qv::Dialog form{&plugin, nullptr};
};

TEST_F(UpdateDesign, OnlyRegisteredWindowsFollowTheTheme)
{
    auto *main = new vcl_qv::Dialog(&plugin, nullptr);
    gui::setTag(main, 2);
    auto *ribbon = new gui::Ribbon(*new gui::BarManager(main));
    // A child of the registered window, but not registered itself: its colour and the skin of its
    // pages must stay as they were.
    auto *owned = new vcl_qv::Dialog(&plugin, main);
    auto *pages = new gui::PageControl(new QWidget(owned));
    plugin.registerWindow(main);
    main->show();
    owned->show();
    // Taken before the first change, because hostColor(0) inside the loop would already follow the
    // new theme.
    const TColor firstColor = hostColor(0);

    for (const auto &[theme, skin] :
         {std::pair{Theme{7}, SkinKind::White}, {Theme::Blue, SkinKind::Blue}, {Theme::Dark, SkinKind::Dark}}) {
        changeTheme(theme);
        EXPECT_EQ(gui::skinOf(ribbon).kind, skin);
        EXPECT_EQ(main->Color(), hostColor(2));
        EXPECT_EQ(gui::skinOf(pages).kind, SkinKind::White);
        EXPECT_EQ(owned->Color(), firstColor);
    }
}

TEST_F(UpdateDesign, ColoursPanelsByTagAndExactClass)
{
    // Adds nothing but a new type, which is enough to fall outside the panel rule: it stays red in
    // spite of tag 1, while the panels inside it are still coloured.
    struct OwnPanel : QV_Panel {
        using QV_Panel::QV_Panel;
    };
    // Red marks a panel that the update has not touched.
    const auto tagged = [](QV_Panel *panel, int tag) {
        gui::setTag(panel, tag);
        panel->setColor(clRed);
        return panel;
    };
    // Tag -2 keeps the panel's own colour, yet its borders still follow the theme.
    QV_Panel *keeps = tagged(new QV_Panel(&form), -2);
    QV_Panel *derived = tagged(new OwnPanel(keeps), 1);
    QV_Panel *accented = tagged(new QV_Panel(derived), 3);
    // Tag -1 takes the colour of the surrounding panel, here index 3 from accented.
    QV_Panel *follows = tagged(new QV_Panel(accented), -1);
    QV_Panel *plain = tagged(new QV_Panel(&form), 4);
    auto *splitter = new QV_splitter(plain);

    // Theme 7 shares border index 4 and the stripes with Dark, although the test above expects the
    // White skin for it.
    for (const auto &[theme, borderHi, bevel] :
         {std::tuple{Theme::Dark, 4, bvtStripes}, {Theme{7}, 4, bvtStripes}, {Theme::White, 0, bvtDots}}) {
        changeTheme(theme);
        form.updateLook();
        EXPECT_THAT((std::array{keeps->Color(), derived->Color(), accented->Color(), follows->Color(), plain->Color()}),
                    testing::ElementsAre(clRed, clRed, hostColor(3), hostColor(3), hostColor(0)));
        EXPECT_EQ(keeps->ColorBorderHi(), hostColor(borderHi));
        EXPECT_EQ(keeps->ColorBorderLo(), hostColor(5));
        EXPECT_EQ(splitter->BevelType(), bevel);
        EXPECT_EQ(splitter->Color(), hostColor(1));
    }
}

TEST_F(UpdateDesign, GridOnAPageTakesTheHostsColoursAndTouchMode)
{
    auto *pages = new gui::PageControl(&form);
    auto *page = new QWidget;
    pages->addTab(page, {});
    auto *grid = new QV_tree_grid(page);
    // A page's own class has no rule: only what lies on it is coloured.
    auto *gridPage = new QV_tree_grid;
    auto *panelPage = new QV_Panel;
    pages->addTab(gridPage, {});
    pages->addTab(panelPage, {});
    gridPage->Colors().set_colors(QV_Colors::SlotBorderHi, clRed);
    panelPage->setColor(clRed);
    auto *panelOnPage = new QV_Panel(panelPage);
    plugin.host.touchMode = true;
    changeTheme(Theme::Blue);
    form.updateLook();
    EXPECT_EQ(gridPage->Colors().BorderHi(), clRed);
    EXPECT_EQ(panelPage->Color(), clRed);
    EXPECT_EQ(panelOnPage->Color(), hostColor(0));

    const QV_Colors &colors = grid->Colors();
    // In the order of the host's indexes, from 4.
    const std::array taken{colors.BorderHi(),
                           colors.BorderLo(),
                           colors.Background(),
                           colors.LineColor(),
                           colors.HeaderBorderHi(),
                           colors.HeaderBorderLo(),
                           grid->textElems()[TextStyle::Header].textColor,
                           colors.GradientHi(),
                           colors.GradientLo(),
                           colors.FocusGradientHi(),
                           colors.FocusGradientMid(),
                           colors.FocusGradientLo(),
                           colors.SelGradientHi(),
                           colors.SelGradientMid(),
                           colors.SelGradientLo()};
    // Entry 0 is host index 4 and entry 14 is index 18, so the header's text colour, entry 6, must
    // equal index 10.
    for (int index = 0; index < std::ssize(taken); ++index)
        EXPECT_EQ(taken[index], hostColor(index + 4)) << index + 4;
    EXPECT_EQ(grid->textElems()[TextStyle::Unavailable].backColor, hostColor(1));
    // The flag is static, so one value serves all grids.
    EXPECT_TRUE(QV_standard_grid::touchMode);
}

TEST_F(UpdateDesign, ButtonsFollowTheThemeWhicheverUpdaterPaintsThem)
{
    QV_custom_button button(&form);
    button.resize(60, 24);
    button.set_selected(true);
    const auto expectSkin = [&](SkinKind kind) {
        EXPECT_EQ(test::pixelAt(button, {50, 12}), gui::toTColor(gui::Skin::of(kind).forPanels().hot));
    };
    {
        // This updater lives only for the block, so the button must be painted in the right skin
        // both while it exists and after it is gone. The name is qualified because the fixture is
        // called UpdateDesign too.
        const vcl_qv::UpdateDesign later(plugin.pluginId());
        changeTheme(Theme::Blue);
        expectSkin(SkinKind::Blue);
    }
    changeTheme(Theme::Dark);
    expectSkin(SkinKind::Dark);
}

TEST(ButtonPainting, SplitButtonShowsWhichPartIsMeant)
{
    using enum gui::ButtonState;
    using Phase = vcl_qv::ButtonPhase;
    using Parts = std::vector<vcl_qv::ButtonPart>;
    constexpr gui::Rect whole{0, 0, 40, 30};
    // The arrow's part starts at 40 - 15 + 1 = 26. With the arrow below, the same sum on the
    // height gives 30 - 15 + 1 = 16.
    constexpr gui::Rect left{0, 0, 26, 30};
    constexpr gui::Rect right{26, 0, 40, 30};
    vcl_qv::ButtonFace face{.rect = whole, .hasDropDown = true, .arrowSize = 15, .overArrow = true};
    EXPECT_EQ(buttonParts(face, Phase::Pressed), (Parts{{left, Raised}, {right, Pressed}}));
    // Hovering lists the whole face first and then the two parts over it; pressing lists only the
    // parts.
    EXPECT_EQ(buttonParts(face, Phase::Hover), (Parts{{whole, Hot}, {left, Raised}, {right, Hot}}));
    EXPECT_EQ(arrowRect(face), (gui::Rect{30, 13, 35, 17}));

    // The face keeps what each step sets, so from here on it is also down, and later it drops as a
    // whole and is disabled.
    face.down = face.arrowBelow = true;
    EXPECT_EQ(buttonParts(face, Phase::Hover), (Parts{{{0, 0, 40, 16}, CheckedHot}, {{0, 16, 40, 30}, Hot}}));
    EXPECT_EQ(arrowRect(face), (gui::Rect{18, 20, 23, 24}));
    face.wholeButtonDrops = true;
    EXPECT_EQ(buttonParts(face, Phase::Hover), (Parts{{whole, CheckedHot}}));

    face.enabled = false;
    EXPECT_EQ(buttonParts(face, Phase::Normal), (Parts{{whole, Checked}}));
    face.keepsPressedLook = false;
    EXPECT_EQ(buttonParts(face, Phase::Normal), Parts{});
}

} // namespace

/*
 * Gives a form and its controls the colours and skin that suit the host's theme. updateForm()
 * colours the form and walks its children, updateControl() chooses a method by class, and the
 * methods for containers lead back into the walk. Colours are asked from the host at each update,
 * but the button skin is cached and needs skinChanged() after a change of theme. Button painting
 * enters from the other side: static hooks call the newest living updater, which paints from a
 * ButtonFace.
 */
#include "frame/vcl_qv/update_design.h"

#include "controls/buttons/qv_custom_button.h"
#include "controls/grids/qv_tree_grid.h"
#include "controls/panels/qv_panel.h"
#include "controls/panels/qv_splitter.h"
#include "frame/vcl_qv/exact_cast.h"
#include "frame/vcl_qv/window.h"
#include "frame/viewer/functions.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/page_control.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/tab_control.h"
#include "platform/gui/widgets.h"

namespace vcl_qv {
namespace {

enum ThemeCode { WhiteTheme = 0, BlueTheme = 1, DarkTheme = 2 };

/// Indexes of the host's colours.
enum HostColor { FormColor = 0, WindowColor = 1, BorderHiColor = 4, BorderLoColor = 5, HeaderTextColor = 10 };

// Pairs each grid slot with the index that updateGrid() asks the host for. Slots are named and
// occur once, so the order of the rows has no effect.
constexpr std::pair<QV_Colors::Slot, int> gridColors[] = {
    {QV_Colors::SlotBorderHi, BorderHiColor},
    {QV_Colors::SlotBorderLo, BorderLoColor},
    {QV_Colors::SlotHeaderBorderHi, 8},
    {QV_Colors::SlotHeaderBorderLo, 9},
    {QV_Colors::SlotGradientHi, 11},
    {QV_Colors::SlotGradientLo, 12},
    {QV_Colors::SlotSelGradientHi, 16},
    {QV_Colors::SlotSelGradientLo, 18},
    {QV_Colors::SlotSelGradientMid, 17},
    {QV_Colors::SlotFocusGradientHi, 13},
    {QV_Colors::SlotFocusGradientLo, 15},
    {QV_Colors::SlotFocusGradientMid, 14},
    {QV_Colors::SlotLineColor, 7},
    {QV_Colors::SlotBackground, 6},
};

// Special tags of a panel: OwnColorTag leaves its colour alone, ParentColorTag makes it follow its
// parent. Other tags go through colorOfTag().
enum PanelTag { OwnColorTag = -2, ParentColorTag = -1 };

struct Theme {
    gui::SkinKind skin;
    const char *skinName;
    const char *managerSkinName;
};

// The ribbon and the bar manager may go by different skin names under one theme, hence two names
// beside the kind. A code other than blue or dark gets the white set.
Theme themeOf(viewer::PluginId pid)
{
    switch (viewer::get_gui_theme(pid)) {
    case BlueTheme:
        return {gui::SkinKind::Blue, "Office2007Blue", "Office2007Blue"};
    case DarkTheme:
        return {gui::SkinKind::Dark, "Office2013DarkGray", "Office2010Black"};
    default:
        return {gui::SkinKind::White, "Office2013White", "Office2013LightGray"};
    }
}

/// The living updaters form a chain, not a container: one that is a static object could outlive that.
constinit UpdateDesign *newestUpdater = nullptr;

// Takes a snapshot of the button at the moment of painting. Designated initialisers must follow
// the order in which ButtonFace declares its fields.
ButtonFace faceOf(const QV_custom_button &button)
{
    return {.rect = gui::Rect::of(button.rect()),
            .isSeparator = button.Separator(),
            .down = button.Down(),
            .enabled = button.isEnabled(),
            .keepsPressedLook = button.DownWhenDisabled(),
            .hasDropDown = button.PopupMenu() != nullptr,
            .wholeButtonDrops = button.WholeBtnDropDown(),
            .arrowBelow = button.Vertical(),
            .arrowSize = button.DropDownWidth(),
            .overArrow = button.mouseInDropDown()};
}

} // namespace

// getCurrentRibbonSkin() reads m_pid, so the class must declare m_pid before m_buttonSkin. The
// exchange makes this updater the head of the chain and keeps the former head as its older
// neighbour.
UpdateDesign::UpdateDesign(viewer::PluginId pid)
    : m_pid(pid)
    , m_buttonSkin(getCurrentRibbonSkin().forPanels())
    , m_older(std::exchange(newestUpdater, this))
{
    installButtonHooks();
}

UpdateDesign::~UpdateDesign()
{
    // Walks the links themselves, so the head needs no special case. With the chain C, B, A and B
    // going, link ends at C's m_older, which then receives A. Updaters may go in any order, but
    // the loop relies on this one being in the chain.
    UpdateDesign **link = &newestUpdater;
    while (*link != this)
        link = &(*link)->m_older;
    *link = m_older;
}

void UpdateDesign::skinChangedForAll()
{
    for (UpdateDesign *updater = newestUpdater; updater; updater = updater->m_older)
        updater->skinChanged();
}

const gui::Skin &UpdateDesign::getCurrentRibbonSkin() const
{
    return gui::Skin::of(themeOf(m_pid).skin);
}

QString UpdateDesign::getCurrentSkinName() const
{
    return themeOf(m_pid).skinName;
}

QString UpdateDesign::getCurrentSkinNameForManager() const
{
    return themeOf(m_pid).managerSkinName;
}

void UpdateDesign::skinChanged()
{
    // Only the skin for buttons is stored; the skins of other controls are fetched anew by
    // updateLookAndFeel().
    m_buttonSkin = getCurrentRibbonSkin().forPanels();
}

TColor UpdateDesign::hostColor(int index) const
{
    return viewer::get_gui_color(m_pid, index);
}

TColor UpdateDesign::colorOfTag(int tag) const
{
    // Tags 1 to 3 are host colour indexes themselves: 2 gives colour 2, while 0, 7 or -1 give the
    // form colour.
    return hostColor(tag >= 1 && tag <= 3 ? tag : FormColor);
}

void UpdateDesign::updateForm(vcl::Frame *form) const
{
    form->setColor(colorOfTag(gui::tag(form)));
    updateChildControls(form);
}

// Controls come first, then the bar managers among the direct children. A manager owned by a
// deeper container is found when the walk gets to that container.
void UpdateDesign::updateChildControls(QWidget *container) const
{
    // The windows that a form owns are its children in Qt, but none of its controls.
    for (qsizetype index = 0; index < container->children().size(); ++index) {
        if (auto *control = qobject_cast<QWidget *>(container->children().at(index)); control && !control->isWindow())
            updateControl(control);
    }
    for (QObject *component : container->children()) {
        if (auto *manager = exactCast<gui::BarManager>(component))
            updateManager(manager);
    }
}

void UpdateDesign::updateControl(QWidget *control) const
{
    // Library classes must match exactly, so a subclass of QV_Panel falls to the last branch and
    // only its children are updated. Forms are matched by inheritance, since real forms derive
    // from Window. Splitters, grids, buttons and ribbons end the descent.
    if (auto *panel = exactCast<QV_Panel>(control))
        updatePanel(panel);
    else if (auto *splitter = exactCast<QV_splitter>(control))
        updateSplitter(splitter);
    else if (auto *grid = exactCast<QV_tree_grid>(control))
        updateGrid(grid);
    else if (auto *button = exactCast<QV_custom_button>(control))
        updateCustomButton(button);
    else if (auto *pages = exactCast<gui::PageControl>(control))
        updatePageControl(pages);
    else if (auto *tabs = exactCast<gui::TabControl>(control))
        updateTabControl(tabs);
    else if (auto *ribbon = exactCast<gui::Ribbon>(control))
        updateRibbon(ribbon);
    else if (auto *form = qobject_cast<Window *>(control))
        updateForm(form);
    else
        updateChildControls(control);
}

void UpdateDesign::updatePanel(QV_Panel *panel) const
{
    if (const int tag = gui::tag(panel); tag == ParentColorTag)
        panel->setParentColor(true);
    else if (tag != OwnColorTag)
        panel->setColor(colorOfTag(tag));
    // The white theme draws this border in the form colour; the others use the host's light border
    // colour.
    panel->set_colors(1, hostColor(viewer::get_gui_theme(m_pid) == WhiteTheme ? FormColor : BorderHiColor));
    panel->set_colors(0, hostColor(BorderLoColor));
    updateChildControls(panel);
}

void UpdateDesign::updateSplitter(QV_splitter *splitter) const
{
    splitter->setBeveled(true);
    // A theme code outside these three leaves the bevel type as it was.
    if (const int theme = viewer::get_gui_theme(m_pid); theme == BlueTheme || theme == DarkTheme)
        splitter->setBevelType(bvtStripes);
    else if (theme == WhiteTheme)
        splitter->setBevelType(bvtDots);
    splitter->setColor(hostColor(WindowColor));
    splitter->setColorBorderHi(hostColor(FormColor));
    splitter->setColorBorderLo(hostColor(BorderLoColor));
}

void UpdateDesign::updateGrid(QV_tree_grid *grid) const
{
    for (const auto &[slot, index] : gridColors)
        grid->Colors().set_colors(slot, hostColor(index));
    TEXT_ELEM *styles = grid->textElems();
    styles[TextStyle::Header].textColor = hostColor(HeaderTextColor);
    styles[TextStyle::Unavailable].backColor = hostColor(WindowColor);
    // Ordinary rows are white under every theme, unlike the other colours here, which the host
    // supplies.
    styles[TextStyle::Ordinary].backColor = clWhite;
    // Follows the assignments, so that the frame is updated with all the new colours in place.
    grid->UpdateFrame();
}

void UpdateDesign::updateCustomButton(QV_custom_button *button) const
{
    // faceOf() hands this width on as arrowSize, so the edge between the main part and the arrow
    // lies 14 units before the button's far edge.
    button->setDropDownWidth(15);
}

void UpdateDesign::updatePageControl(gui::PageControl *pages) const
{
    updateLookAndFeel(pages);
    // Whatever class a page has, only what lies on it is coloured.
    for (int index = 0; index < pages->count(); ++index)
        updateChildControls(pages->widget(index));
}

void UpdateDesign::updateTabControl(gui::TabControl *tabs) const
{
    updateLookAndFeel(tabs);
    updateChildControls(tabs);
}

void UpdateDesign::updateRibbon(gui::Ribbon *ribbon) const
{
    updateLookAndFeel(ribbon);
}

void UpdateDesign::updateLookAndFeel(QWidget *control) const
{
    // Uses the full ribbon skin, not the variant for panels that the buttons are painted with.
    gui::setSkin(*control, getCurrentRibbonSkin());
}

void UpdateDesign::updateManager(gui::BarManager *manager) const
{
    updateLookAndFeel(manager->window());
}

void UpdateDesign::installButtonHooks()
{
    // Bound to no updater, so that none can go and leave them dangling.
    const auto hook = [](auto draw) {
        // Captures only which method to call and looks up the updater when a button is painted.
        // With several updaters alive the newest paints every button, whichever form it is on;
        // with none left the hook paints nothing. Each constructor installs the same three hooks
        // again, which changes nothing.
        return [draw](QV_custom_button *button, gui::Canvas &canvas) {
            if (newestUpdater)
                (newestUpdater->*draw)(button, canvas);
        };
    };
    QV_custom_button::m_draw_normal = hook(&UpdateDesign::customButtonOnDrawNormal);
    QV_custom_button::m_draw_hover = hook(&UpdateDesign::customButtonOnDrawHover);
    QV_custom_button::m_draw_down = hook(&UpdateDesign::customButtonOnDrawDown);
}

void UpdateDesign::customButtonOnDrawNormal(QV_custom_button *button, gui::Canvas &canvas) const
{
    drawButton(button, canvas, ButtonPhase::Normal);
}

void UpdateDesign::customButtonOnDrawHover(QV_custom_button *button, gui::Canvas &canvas) const
{
    drawButton(button, canvas, ButtonPhase::Hover);
}

void UpdateDesign::customButtonOnDrawDown(QV_custom_button *button, gui::Canvas &canvas) const
{
    drawButton(button, canvas, ButtonPhase::Pressed);
}

void UpdateDesign::drawButton(QV_custom_button *button, gui::Canvas &canvas, ButtonPhase phase) const
{
    if (!canvas.painter())
        return;
    // The background goes first, because the arrow is drawn on top of it. A separator gets its
    // line and no arrow, even if it has a menu.
    paintButton(*canvas.painter(), m_buttonSkin, faceOf(*button), phase);
    if (button->PopupMenu() && !button->Separator())
        customButtonDrawArrow(button, canvas);
}

void UpdateDesign::customButtonDrawArrow(QV_custom_button *button, gui::Canvas &canvas) const
{
    if (canvas.painter()) {
        // The arrow takes the accent colour only while the mouse is over the drop-down part, not
        // over the rest of the button.
        gui::drawMark(*canvas.painter(), arrowRect(faceOf(*button)).toQRect(), gui::Mark::Down,
                      button->mouseInDropDown() ? m_buttonSkin.accent : m_buttonSkin.text);
    }
}

} // namespace vcl_qv

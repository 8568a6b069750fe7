/*
 * Runs the recent-files menu, the application menu's extra pane, the link helpers and the popup
 * adapter on real widgets with simulated mouse and key input. The fixture holds a window, a bar
 * manager and a list of two file names. The menu and the pane work on that shared list and call a
 * load handler, whose answer decides whether the chosen name stays in it.
 */
#include "controls/grids/qv_standard_grid.h"
#include "foundation/settings/qv_config_list.h"
#include "frame/bar_helpers.h"
#include "frame/recent/last_opened_files_extra_pane.h"
#include "frame/recent/last_opened_files_menu.h"
#include "frame/tdx_popup.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/skin.h"
#include "support/gui/input.h"
#include "support/gui/menus.h"
#include "support/test.h"

#include <QApplication>
#include <QDialog>

namespace {

using testing::ElementsAre;

class RecentFiles : public testing::Test {
protected:
    // The ampersand in the first name has to survive in captions, where a menu would take it for a
    // mnemonic mark. The second name is the one the handler wants dropped.
    RecentFiles() { recent.setStrings({"/a/R&D.sel", "/a/gone.sel"}); }

    void attach(LastOpenedFiles &files)
    {
        files.setFileNames(&recent);
        // Returning true asks for the name to be removed from the list.
        files.setOnLoadFileEvent([this](const QString &name) {
            loaded << name;
            return name.contains("gone");
        });
    }

    // Declared before the manager that is built on it, so it is destroyed after it.
    QDialog window;
    gui::BarManager manager{&window};
    gui::ScreenTipRepository tips{nullptr};
    QV_config_list recent{10};
    QStringList loaded;
};

TEST_F(RecentFiles, MenuLoadsAFileAndDropsItWhenToldTo)
{
    manager.addItem("designed", gui::BarItem::Kind::Button, "Browse");
    gui::PopupMenu &menu = manager.addMenu("menu", {"designed"});
    LastOpenedFilesMenu files(menu.links());
    files.setTitle("Recent");
    files.setNoFilesText("None");
    attach(files);

    menu.popup({});
    EXPECT_THAT(test::menuEntries(), ElementsAre("Browse", "Recent", "1 R&D.sel", "2 gone.sel"));
    // The handler answers true for this name, so the second opening has one file left, under the
    // key 1.
    test::chooseMenuEntry("2 gone.sel");
    files.setScreenTipRepository(&tips);
    menu.popup({});
    test::pressKey(Qt::Key_1);
    EXPECT_THAT(loaded, ElementsAre("/a/gone.sel", "/a/R&D.sel"));
    EXPECT_THAT(recent.strings(), ElementsAre("/a/R&D.sel"));

    recent.clear();
    menu.popup({});
    EXPECT_THAT(test::menuEntries(), ElementsAre("Browse", "Recent", "None"));
    EXPECT_FALSE(menu.actions().last()->isEnabled());
    // The designed item, the title and "None": each opening must remove the items it replaces, and
    // their screen tips as well.
    EXPECT_EQ(manager.items().size(), 3) << "entries of earlier openings";
    EXPECT_TRUE(tips.children().isEmpty());
    // Past the digits the mnemonic goes on with letters, 11 being B, and the caption shows the
    // file name without its folder.
    EXPECT_EQ(LastOpenedFilesMenu::createCaption(11, "/x/y"), "&B y");
}

TEST_F(RecentFiles, PinsReachTheListsWhenTheMenuCloses)
{
    auto *menu = new gui::ApplicationMenu(manager);
    gui::ExtraPane &pane = menu->extraPane();
    QV_config_list pinned;
    LastOpenedFilesExtraPane files(*menu);
    attach(files);
    files.setPinnedFileNames(&pinned);
    files.addFile("/p/old.sel", true);
    // Adding a pinned name again as unpinned neither doubles nor unpins it.
    files.addFile("/p/old.sel", false);

    menu->popup({});
    // The rows are old.sel, R&D.sel and gone.sel. The two clicks unpin the first and pin the
    // second, but the pinned list keeps its old content while the menu is open.
    QTest::mouseClick(&pane, Qt::LeftButton, {}, pane.pinRect(0).center());
    QTest::mouseClick(&pane, Qt::LeftButton, {}, pane.pinRect(1).center());
    EXPECT_THAT(pinned.strings(), ElementsAre("/p/old.sel"));
    // Choosing a file closes the menu, and that moves the pins into the lists; gone.sel is dropped
    // from the recent ones at the handler's wish.
    QTest::mouseClick(&pane, Qt::LeftButton, {}, pane.itemRect(2).center());

    EXPECT_FALSE(menu->isVisible());
    EXPECT_THAT(loaded, ElementsAre("/a/gone.sel"));
    EXPECT_THAT(pinned.strings(), ElementsAre("/a/R&D.sel"));
    EXPECT_THAT(recent.strings(), ElementsAre("/p/old.sel"));
}

TEST_F(RecentFiles, LinkHelpersFreeOnlyWhatTheyPromise)
{
    gui::ItemLinks &links = manager.addMenu("menu").links();
    // A QPointer turns null when its object is deleted, which shows below what each helper has
    // freed.
    const QPointer named = &manager.addItem("named");
    const QPointer tip = tips.add();
    named->setScreenTip(tip);
    links.add({"named", "named"});
    const QPointer separator = add_separator_to_item_links(links, "Caption").item();

    // Takes the separator's link out of the three but leaves the separator itself alive.
    delete_item_links_without_name(links);
    EXPECT_EQ(links.count(), 2);
    // Removes one of the two links to the item, not both, and keeps the item.
    remove_item_link_from_item_links(links, named);
    EXPECT_EQ(links.count(), 1);
    EXPECT_TRUE(separator && named);

    // Makes two links to one item again, so the helper below meets an item it has already dealt
    // with and must not delete it twice.
    links.add(*named);
    delete_links_with_items_and_tips(links);
    EXPECT_EQ(links.count(), 0);
    EXPECT_FALSE(named || tip);
}

TEST_F(RecentFiles, PopupAdapterOpensTheMenuForAPlainControlAndForAGrid)
{
    manager.addItem("item", gui::BarItem::Kind::Button, "Entry");
    gui::PopupMenu &menu = manager.addMenu("menu", {"item"});
    // Two levels below the window, to show that the adapter attaches itself to the window and not
    // to the direct parent.
    auto *plain = new QWidget(new QWidget(&window));
    auto *grid = new QV_standard_grid(&window);
    // A grid scrolls, so its context menu requests arrive at the viewport and not at the grid
    // itself.
    for (const auto &[control, clicked] : {std::pair<QWidget *, QWidget *>{plain, plain}, {grid, grid->viewport()}}) {
        EXPECT_EQ((new TdxPopup(control, &menu, nullptr))->parent(), &window);
        QContextMenuEvent request(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
        QApplication::sendEvent(clicked, &request);
        EXPECT_THAT(test::menuEntries(), ElementsAre("Entry"));
        menu.close();
    }
}

TEST_F(RecentFiles, PopupAdapterShowsTheMenuInTheRibbonsSkinWithoutTakingItOver)
{
    manager.addItem("item", gui::BarItem::Kind::Button, "Entry");
    // Watched by a QPointer, to see whether the menu outlives the ribbon.
    const QPointer menu = &manager.addMenu("menu", {"item"});
    auto *ribbon = new gui::Ribbon(manager);
    const gui::Skin &dark = gui::Skin::of(gui::SkinKind::Dark);
    gui::setSkin(*ribbon, dark);
    auto *control = new QWidget(&window);
    new TdxPopup(control, menu, ribbon);

    QContextMenuEvent request(QContextMenuEvent::Mouse, {1, 1}, {1, 1});
    QApplication::sendEvent(control, &request);
    EXPECT_EQ(test::pixelAt(*menu, {1, 1}), gui::toTColor(dark.menu));
    menu->close();

    // The adapter was given this ribbon; the next opening must do without it and take the skin of
    // the window.
    delete ribbon;
    ASSERT_TRUE(menu);
    QApplication::sendEvent(control, &request);
    EXPECT_THAT(test::menuEntries(), ElementsAre("Entry"));
    EXPECT_EQ(test::pixelAt(*menu, {1, 1}), gui::toTColor(gui::skinOf(&window).menu));
    menu->close();
}

} // namespace

/*
 * Drives a ribbon inside a real window with simulated mouse and key input, and checks its buttons,
 * menus, toolbars, screen tips and skins. The fixture builds the same actions, items and tab
 * groups afresh for each test. Each action's handler appends a word to one shared list, so a test
 * reads from it which commands ran and in what order. Items are addressed by object name and menu
 * entries by the caption on screen. Checks on layout or deletion come after the event loop has
 * been settled, since that work may be queued.
 */
#include "platform/gui/actions.h"
#include "platform/gui/icons.h"
#include "platform/gui/ribbon/application_menu.h"
#include "platform/gui/ribbon/bar_button.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/screen_tip_window.h"
#include "platform/gui/ribbon/status_bar.h"
#include "platform/gui/ribbon/tab_bar.h"
#include "support/files.h"
#include "support/gui/input.h"
#include "support/gui/menus.h"
#include "support/paths.h"
#include "support/test.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHelpEvent>

namespace {

using testing::ElementsAre;

class Ribbon : public testing::Test {
protected:
    Ribbon()
    {
        // The icon is written to the test's own scratch folder, which then becomes the icon
        // folder, so that the actions below can refer to it as "box".
        test::writeFile(test::scratchPath("box.svg"), "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 2'>"
                                                      "<rect width='2' height='2' fill='#f00'/></svg>");
        gui::setIconFolder(test::scratchPath());
        // Makes a handler that appends the given word to ran. The lambda keeps just the pointer,
        // so the word must outlive the window, as the string literals below do.
        const auto log = [this](const char *what) { return [this, what] { ran << what; }; };
        gui::addActions(window, {{"actionShow", "Show matching objects", "Shows them", "box", "Ctrl+R", log("show")},
                                 {"actionHide", "Hide matching objects", "", "box", "Ctrl+PgDn", log("hide")},
                                 {"actionKeep", "Keep the visibility", "", "box", "", log("keep"), true},
                                 {"actionOpen", "Open", "", "box", "Enter", log("open")}});
        // "-Model" becomes a captioned separator in the menu and "-" a plain one. The other button
        // names used below are not added here; the tests find them with the captions of the
        // matching actions, buttonShow with that of actionShow.
        manager->addItems({{"buttonVisibility", "actionShow", {"-Model", "buttonShow", "-", "buttonKeep"}}});
        ribbon = new gui::Ribbon(*manager);
        gui::RibbonTab &tab = ribbon->addTab("tab", "Groups");
        tab.addGroup("barA", "Model", {"buttonVisibility", "-", "buttonHide"});
        tab.addGroup("barB", "Tools", {"buttonKeep", "-", "buttonOpen", "-", "buttonShow"});
        ribbon->quickAccessToolBar().links().add({"buttonOpen"});
        auto *column = new QVBoxLayout(&window);
        // By default a layout imposes its content's minimum size on the window, which could stop
        // the narrow-window test from shrinking it to 260 pixels.
        column->setSizeConstraint(QLayout::SetNoConstraint);
        column->addWidget(ribbon);
        column->addStretch();
        // At this width buttonShow is still large, which the narrow-window test relies on as its
        // starting point.
        window.resize(700, 300);
        test::showActive(window);
    }

    // One item can have buttons in several places, as buttonOpen has in the tab and in the
    // quick-access toolbar, so the search stays below the given bar or else the current tab. The
    // name must exist there, because the result is dereferenced unchecked.
    gui::BarButton &button(const char *name, const QWidget *bar = nullptr) const
    {
        return *(bar ? bar : ribbon->currentTab())->findChild<gui::BarButton *>(name);
    }

    // Sends the context menu event itself, synchronously, so the menu is already open when this
    // returns. If the widget ignores the event, QApplication passes it on to the parents.
    static void rightClick(QWidget &widget)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {3, 3}, widget.mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(&widget, &event);
    }

    // Must stay declared before manager, whose initialiser takes its address.
    QWidget window;
    gui::BarManager *manager = new gui::BarManager(&window);
    gui::Ribbon *ribbon = nullptr;
    QStringList ran;
};

TEST_F(Ribbon, SplitButtonRunsItsCurrentActionOrOpensItsMenu)
{
    gui::BarButton &split = button("buttonVisibility");
    QTest::mouseClick(&split, Qt::LeftButton, {}, {10, 10});
    // The action is changed on the item, and the button already in the tab has to follow.
    manager->item("buttonVisibility").setAction(&gui::actionNamed(window, "actionHide"));
    EXPECT_EQ(split.text(), "Hide matching objects");
    QTest::mouseClick(&split, Qt::LeftButton, {}, {10, 10});

    // The menu's other commands stay in reach.
    gui::actionNamed(window, "actionHide").setEnabled(false);
    // With its action disabled this click runs nothing, which is why ran holds "hide" only once at
    // the end.
    QTest::mouseClick(&split, Qt::LeftButton, {}, {10, 10});
    QTest::mouseClick(&split, Qt::LeftButton, {}, split.dropDownRect().center());
    // The menu still offers "Show matching objects" although the button now stands for hiding:
    // setAction() leaves the menu's own entries alone.
    EXPECT_THAT(test::menuEntries(), ElementsAre("Model", "Show matching objects", "", "Keep the visibility"));
    test::chooseMenuEntry("Keep the visibility");

    EXPECT_THAT(ran, ElementsAre("show", "hide", "keep"));
    EXPECT_TRUE(manager->item("buttonKeep").isDown());
}

TEST_F(Ribbon, SplitMenuEntryIsBothCommandAndSubMenu)
{
    gui::PopupMenu &menu = manager->addMenu("popup", {"buttonVisibility"});
    menu.popup({50, 50});
    // This clicks near the left end of the entry and runs the command, while openSubMenu() below
    // clicks near the right end, where the arrow is.
    test::chooseMenuEntry("Show matching objects");
    EXPECT_FALSE(menu.isVisible());

    menu.popup({50, 50});
    test::openSubMenu("Show matching objects");
    test::chooseMenuEntry("Keep the visibility");
    EXPECT_THAT(ran, ElementsAre("show", "keep"));
}

// actionShow sits on both buttonVisibility and buttonShow. Were its shortcut registered once per
// button, Qt would find it ambiguous and not trigger it normally. Return and Enter are different
// keys to Qt, yet both must run actionOpen, hence "open" twice.
TEST_F(Ribbon, ShortcutsFireOnceHoweverManyButtonsShowThem)
{
    test::pressKey(Qt::Key_R, Qt::ControlModifier);
    test::pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    test::pressKey(Qt::Key_Return);
    test::pressKey(Qt::Key_Enter);
    EXPECT_THAT(ran, ElementsAre("show", "hide", "open", "open"));
    EXPECT_THROW(manager->item("buttonMisspelt"), std::logic_error);
}

TEST_F(Ribbon, NarrowWindowShrinksButtonsAndThenScrolls)
{
    // The visible region leaves out what the parents clip, so a button cut off at the edge differs
    // from its full rectangle.
    const auto isWhollyShown = [](const QWidget &widget) { return widget.visibleRegion() == QRegion(widget.rect()); };
    EXPECT_EQ(button("buttonShow").buttonSize(), gui::ButtonSize::Large);
    window.resize(260, 300);
    test::settle();
    for (const gui::BarButton *each : ribbon->currentTab()->findChildren<gui::BarButton *>())
        EXPECT_TRUE(isWhollyShown(*each)) << each->objectName().toStdString();

    // At 260 pixels smaller buttons were enough to fit everything; at 130 they are not, and
    // buttonShow, the last in the last group, is cut off until the tab is scrolled.
    ribbon->setFixedWidth(130);
    test::settle();
    EXPECT_FALSE(isWhollyShown(button("buttonShow")));
    for (int i = 0; i < 3; ++i)
        ribbon->findChild<QToolButton *>("scrollRight")->click();
    EXPECT_TRUE(isWhollyShown(button("buttonShow")));
}

TEST_F(Ribbon, ToolBarOffersWhatDoesNotFitInAMenu)
{
    auto *status = new gui::StatusBar(*manager);
    gui::ToolBar &bar = status->addToolBar("bar", {"buttonOpen", "buttonShow", "buttonHide"});
    // Only buttonOpen fits into this width, so the overflow menu must list the other two, in their
    // order on the bar.
    status->setFixedWidth(120);
    status->show();
    bar.findChild<QToolButton *>("overflowButton")->click();
    EXPECT_THAT(test::menuEntries(), ElementsAre("Show matching objects", "Hide matching objects"));
    test::chooseMenuEntry("Hide matching objects");
    EXPECT_THAT(ran, ElementsAre("hide"));
}

TEST_F(Ribbon, UserArrangesTheQuickAccessToolBar)
{
    gui::ToolBar &bar = ribbon->quickAccessToolBar();
    QStringList removed;
    // Records name and index together, so that the check below also proves at which position the
    // link was removed.
    manager->OnItemLinkDelete = [&](gui::ItemLinks *, gui::BarItem *item, int index) {
        removed << item->objectName() + QString::number(index);
    };

    rightClick(button("buttonHide"));
    test::chooseMenuEntry("Add \"Hide matching objects\" to the quick-access toolbar");
    EXPECT_TRUE(button("buttonHide", &bar).isVisible());

    // Choosing "Open" here hides its link but keeps it in the list at index 0. The list is now
    // buttonOpen, buttonHide, so the removal below reports "buttonHide1", and buttonKeep, added
    // after that, takes index 1 again.
    ribbon->findChild<QToolButton *>("customizeButton")->click();
    test::chooseMenuEntry("Open");
    EXPECT_FALSE(bar.links().at(0).isVisible());

    rightClick(button("buttonHide", &bar));
    test::chooseMenuEntry("Remove from the quick-access toolbar");
    EXPECT_THAT(removed, ElementsAre("buttonHide1"));

    rightClick(*ribbon);
    test::openSubMenu("More commands");
    test::chooseMenuEntry("Keep the visibility");
    EXPECT_EQ(bar.links().indexOf(manager->findItem("buttonKeep")), 1);

    EXPECT_LT(bar.y(), ribbon->currentTab()->y());
    rightClick(*ribbon);
    test::chooseMenuEntry("Show the toolbar below the ribbon");
    EXPECT_GT(bar.y(), ribbon->currentTab()->geometry().bottom());
    // Arranging the toolbar must not run the commands that are being arranged.
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(Ribbon, MinimisedRibbonOpensItsTabForOneCommand)
{
    // Taken while the ribbon is expanded, as the measure for both the collapsed and the restored
    // height.
    const int fullHeight = ribbon->height();
    ribbon->findChild<QToolButton *>("collapseButton")->click();
    test::settle();
    EXPECT_LT(ribbon->height(), fullHeight / 2);
    EXPECT_FALSE(button("buttonHide").isVisible());

    QTest::mouseClick(ribbon->findChild<gui::TabBar *>(), Qt::LeftButton);
    ASSERT_TRUE(button("buttonHide").isVisible());
    // Running one command from the temporarily opened tab must close it again.
    button("buttonHide").click();
    test::settle();
    EXPECT_THAT(ran, ElementsAre("hide"));
    EXPECT_FALSE(button("buttonHide").isVisible());

    // The open tab has the mouse, also over the pin.
    QTest::mouseClick(ribbon->findChild<gui::TabBar *>(), Qt::LeftButton);
    const QPoint pin = ribbon->findChild<QToolButton *>("collapseButton")->mapToGlobal(QPoint(5, 5));
    // The press goes to the open tab with the pin's position converted to the tab's coordinates,
    // where it may lie outside the tab's rectangle. It must restore the ribbon, not merely close
    // the tab.
    QTest::mousePress(ribbon->currentTab(), Qt::LeftButton, {}, ribbon->currentTab()->mapFromGlobal(pin));
    test::settle();
    EXPECT_EQ(ribbon->height(), fullHeight);
    // The tab is back inside the main window and no longer in a window of its own.
    EXPECT_EQ(button("buttonHide").window(), &window);
}

TEST_F(Ribbon, ItemMayBeDeletedByItsOwnClick)
{
    gui::ItemLinks &links = ribbon->quickAccessToolBar().links();
    gui::BarItem &item = manager->addItem("crumb", gui::BarItem::Kind::Button, "Crumb");
    // The item dies while its button is still handling the click, so the button has to survive
    // until its event handler returns.
    item.OnClick = [](gui::BarItem *sender) { delete sender; };
    links.add(item);
    QTest::mouseClick(&button("crumb", &links.owner()), Qt::LeftButton);
    test::settle();
    // buttonOpen alone remains. settle() has also run deferred deletions, so a button given to
    // deleteLater() is no longer counted.
    EXPECT_EQ(links.count(), 1);
    EXPECT_EQ(links.owner().findChildren<gui::BarButton *>().size(), 1);
}

TEST_F(Ribbon, ScreenTipShowsTheActionOrTheItemsOwnBands)
{
    const auto tipOf = [](QWidget &widget) {
        // A tool tip event sent directly spares the test the wait for the hover delay.
        QHelpEvent event(QEvent::ToolTip, {3, 3}, {});
        QApplication::sendEvent(&widget, &event);
        const auto *tip = widget.findChild<gui::ScreenTipWindow *>();
        EXPECT_TRUE(tip->isVisible());
        return QStringList{tip->bands().header.text, tip->bands().description.text, tip->bands().footer.text};
    };
    EXPECT_THAT(tipOf(button("buttonShow")), ElementsAre("Show matching objects (Ctrl+R)", "Shows them", ""));

    gui::ScreenTipRepository tips(nullptr);
    tips.standardFooter.text = "Footer";
    gui::ScreenTip *tip = tips.add("Header", "Text");
    // The repository's footer appears only in tips that ask for it; this one has no footer text of
    // its own.
    tip->useStandardFooter = true;
    manager->item("buttonKeep").setScreenTip(tip);
    EXPECT_THAT(tipOf(button("buttonKeep")), ElementsAre("Header", "Text", "Footer"));
}

TEST_F(Ribbon, SkinBelongsToTheWindowAndChangesLive)
{
    // Never given a skin, it must stay White in every round, whatever the fixture's window has.
    const QWidget other;
    // Dark comes first, so that the first round already departs from the White of a window without
    // a skin.
    for (const auto kind : {gui::SkinKind::Dark, gui::SkinKind::Blue, gui::SkinKind::White}) {
        const gui::Skin &skin = gui::Skin::of(kind);
        gui::setSkin(window, skin);
        EXPECT_EQ(test::pixelAt(*ribbon, {ribbon->width() - 5, 60}), gui::toTColor(skin.page));
        // The drop-down menu has to report the skin of the window it belongs to.
        EXPECT_EQ(gui::skinOf(manager->item("buttonVisibility").dropDown()).kind, kind);
        EXPECT_EQ(gui::skinOf(&other).kind, gui::SkinKind::White);
    }
}

} // namespace

// What the main window's commands and its automatic view do to the host.
#include "support/gui/menus.h"
#include "ui/main_window/main_window_fixture.h"

using namespace testing;
using test::MainWindow;

namespace {

// The set is taken by value, so the caller's own set keeps its elements.
template <class Set>
Set without(Set set, const Set &others)
{
    std::erase_if(set, [&](auto id) { return others.contains(id); });
    return set;
}

TEST_F(MainWindow, TheModelCommandsActOnMatchingOrOtherObjects)
{
    choose("Doors and windows");
    const Ids matching = doorsAndWindows();
    const Ids others = without(all(), matching);
    // Each starts from one door and one wall that are visible, selected and coloured.
    const host::ObjectId door = objectsOf("IfcDoor").front();
    // The wall does not match the chosen group and the door does, so each command finds one object
    // on either side.
    const host::ObjectId wall = objectsOf("IfcWall").front();
    const auto with = [](Ids ids, host::ObjectId id) {
        ids.insert(id);
        return ids;
    };

    // The plain set is expected when a command may alter the other objects, the keeping set when
    // it must leave them alone. Showing the matching objects gives doors and windows only, or
    // those plus the wall that was visible before. Commands that hide, unselect, uncolour or reset
    // give the same result both ways.
    const struct {
        const char *action;
        // A function, not a value, because the host's state has to be read after the command has
        // run.
        std::function<Ids()> observe;
        Ids plain;
        Ids keeping;
    } cases[] = {
        {"actionShowMatchingObjects", [this] { return visible(); }, matching, with(matching, wall)},
        {"actionShowNonMatchingObjects", [this] { return visible(); }, others, with(others, door)},
        {"actionHideMatchingObjects", [this] { return visible(); }, {wall}, {wall}},
        {"actionHideNonMatchingObjects", [this] { return visible(); }, {door}, {door}},
        {"actionResetObjectsVisibility", [this] { return visible(); }, all(), all()},
        {"actionSelectMatchingObjects", [this] { return selected(); }, matching, with(matching, wall)},
        {"actionSelectNonMatchingObjects", [this] { return selected(); }, others, with(others, door)},
        {"actionUnselectMatchingObjects", [this] { return selected(); }, {wall}, {wall}},
        {"actionUnselectNonMatchingObjects", [this] { return selected(); }, {door}, {door}},
        {"actionResetObjectsSelection", [this] { return selected(); }, {}, {}},
        {"actionColorMatchingObjects", [this] { return colored(); }, matching, with(matching, wall)},
        {"actionColorNonMatchingObjects", [this] { return colored(); }, others, with(others, door)},
        {"actionDiscolorMatchingObjects", [this] { return colored(); }, {wall}, {wall}},
        {"actionDiscolorNonMatchingObjects", [this] { return colored(); }, {door}, {door}},
        {"actionResetObjectsColoring", [this] { return colored(); }, {}, {}},
    };
    for (const bool keep : {false, true}) {
        for (const auto &[action, observe, plain, keeping] : cases) {
            host.view.reset();
            // All objects are hidden first, so that door and wall are the only visible ones and
            // any other object shown is the command's doing.
            host.view.setVisible(host::allObjectsId, false);
            for (const host::ObjectId id : {door, wall}) {
                host.view.setVisible(id, true);
                host.view.setSelected(id, true);
                host.view.setColor(id, host::FillColor, 0xFF000000);
            }
            // The count is taken after the preparation. A command must redraw once however many
            // objects it changes.
            const int redraws = host.view.redrawCount();
            run(action);
            EXPECT_EQ(observe(), keep ? keeping : plain) << action << (keep ? ", keeping" : "");
            EXPECT_EQ(host.view.redrawCount(), redraws + 1) << action;
        }
        // Running these switches the three options over. The first round turns them on for the
        // second, and the second turns them off again, which the captions checked below depend on.
        for (const char *aspect : {"Visibility", "Selection", "Coloring"})
            run(QString("actionKeepObjects") + aspect);
    }
    EXPECT_THAT(captionsOf("barModel"),
                ElementsAre("Auto view", "Hide others", "Unselect others", "Uncolour others", "Reset"));
    // Showing, selecting and colouring change the host's view and not the groups, so there is
    // nothing to save.
    EXPECT_FALSE(host.project.isModified());
}

TEST_F(MainWindow, ColoursReachTheHostWithRedAndBlueInItsOrder)
{
    choose("Doors and windows");
    // The dialog gives alpha, red, green and blue. The host wants red and blue exchanged, so
    // 0x80112233 has to arrive as 0x80332211, with the alpha untouched.
    test::answerColorDialog(0x80112233);
    test::pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(host.project.isModified());
    test::answerColorDialog(0xFF445566);
    run("actionChooseNonMatchingObjectsColor");

    // Without this option the second colouring would take the colour off the doors again before it
    // could be checked.
    run("actionKeepObjectsColoring");
    test::showActive(window());
    test::pressKey(Qt::Key_Y, Qt::ControlModifier);
    test::pressKey(Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(host.view.state(objectsOf("IfcDoor").front()).fill, 0x80332211);
    EXPECT_EQ(host.view.state(objectsOf("IfcWall").front()).fill, 0xFF665544);

    // The colours already in the host are cleared first, so any object found coloured at the end
    // would come from the last command.
    run("actionResetObjects");
    run("actionRemoveColor");
    EXPECT_FALSE(can("actionRemoveColor"));
    run("actionColorMatchingObjects");
    // With its colour removed, the group has nothing to apply, and the command must not fall back
    // on a default.
    EXPECT_THAT(colored(), IsEmpty());
}

TEST_F(MainWindow, TheAutomaticViewFollowsTheCurrentRowUntilRowsAreChecked)
{
    const QAction &autoView = test::child<QAction>(window(), "actionAutoView");
    run("actionAutoView");
    EXPECT_FALSE(autoView.isChecked()) << "with no option on, it offers them";
    // Picking an option from the offered menu also switches the automatic view on.
    test::chooseMenuEntry("Show objects");
    EXPECT_TRUE(autoView.isChecked());
    test::showActive(window());

    test::pressKey(Qt::Key_Down);
    EXPECT_EQ(visible(), doorsAndWindows());
    // Only the option to show is on, so moving to another row must not touch the selection.
    EXPECT_THAT(selected(), IsEmpty());

    run("actionAutoViewSelectObjects");
    check(2);
    // The current row moves to 3 while row 2 stays checked. Checked rows take precedence, so the
    // selection still belongs to row 2.
    test::pressKey(Qt::Key_Down);
    EXPECT_EQ(grid().currentRow(), 3);
    EXPECT_EQ(selected(), doorsAndWindows());

    // One option is left, so the automatic view stays on. It goes off with the last one.
    run("actionAutoViewShowObjects");
    EXPECT_TRUE(autoView.isChecked());
    run("actionAutoViewSelectObjects");
    EXPECT_FALSE(autoView.isChecked());
}

} // namespace

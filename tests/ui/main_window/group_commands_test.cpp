// The groups grid, its status bar, and the commands that change groups without an editor.
#include "support/files.h"
#include "support/gui/menus.h"
#include "ui/main_window/main_window_fixture.h"

#include <QLineEdit>

using namespace testing;
using test::MainWindow;

namespace {

TEST_F(MainWindow, ItShowsTheGroupsAndExpandsThemLevelByLevel)
{
    EXPECT_EQ(names(), sampleGroups);
    // Row 0 is the header, so group number n stands in row n as long as nothing is expanded.
    EXPECT_EQ(grid().text(2, Count), QString::number(doorsAndWindows().size()));
    EXPECT_FALSE(can("actionCollapseTreeOneLevel"));

    test::pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    // Each of the six groups now shows one text row below it, which makes 12 rows besides the
    // header.
    EXPECT_EQ(grid().rowCount(), 1 + 12);
    // Rows 1 and 2 are the first group and its text, rows 3 and 4 the second group and its rule.
    EXPECT_EQ(grid().text(4, Name), R"((Entity equals "IfcDoor") OR (Entity equals "IfcWindow"))");
    test::pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_FALSE(can("actionExpandTreeOneLevel"));

    const int first = grid().rowOf(Ordinal, "2.1");
    // Ids is an ordered set, so its first element is the lowest id. The test thereby expects
    // objects to be listed by ascending id.
    const host::Model::Object *lowest = host.model.find(*doorsAndWindows().begin());
    // The rule's text row stands between the group and its first object, hence the distance of
    // two.
    EXPECT_EQ(first, grid().rowOf(Name, "Doors and windows") + 2);
    EXPECT_EQ(grid().text(first, Name), QString::fromUtf16(lowest->name));
    EXPECT_EQ(grid().text(first, Guid), QString::fromUtf16(lowest->guid));

    test::pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(grid().rowCount(), 1 + 12);
}

TEST_F(MainWindow, ANarrowWindowBreaksTheNamesOnlyBetweenWords)
{
    // At the initial width each name is taken to fit on one line, and these heights serve as the
    // unit for the narrow window.
    std::vector<int> oneLine;
    for (int row = 1; row <= int(sampleGroups.size()); ++row)
        oneLine.push_back(grid().cellRect(row, Name).height());
    window().resize(400, 700);
    test::settle();
    for (int row = 1; row <= int(sampleGroups.size()); ++row) {
        // A name broken only between words has at most as many lines as words: "Rooms over 50 m2"
        // may take four. A break inside a word could exceed that.
        const int words = int(grid().text(row, Name).split(u' ').size());
        EXPECT_LE(grid().cellRect(row, Name).height(), words * oneLine.at(row - 1)) << row;
    }
}

TEST_F(MainWindow, TheStatusBarCountsTheChosenRowsAndLeadsThroughTheTree)
{
    run("actionNewFile");
    EXPECT_EQ(grid().text(1, Name), text("text.NoGroups"));
    EXPECT_THAT(captionsOf("barNavigation"), IsEmpty());
    EXPECT_FALSE(can("actionShowMatchingObjects"));

    const auto walls = objectsOf("IfcWall");
    // The two selections are walls 0 to 4 and 3 to 7, so two walls belong to both groups. The
    // model needs at least eight walls.
    for (const int first : {0, 3}) {
        selectInHost({walls.begin() + first, walls.begin() + first + 5});
        run("actionAddGroupFromSelection");
    }
    // Two groups, two text rows and ten object rows make 14 rows, counted even while collapsed.
    // The brackets count distinct objects: 5 in the chosen group, and 8 overall because the two
    // shared walls count once.
    EXPECT_THAT(captionsOf("barSummary"), ElementsAre("1 / 2", "0 / 2", "0 / 10", "1 / 14  (5 / 8)"));
    grid().click(2, Check);
    // The helper clicks with Ctrl, which adds row 1 to the checked row 2 instead of replacing it.
    check(1);
    EXPECT_THAT(captionsOf("barSummary"), ElementsAre("2 / 2", "0 / 2", "0 / 10", "2 / 14  (8 / 8)"));

    EXPECT_THAT(captionsOf("barNavigation"), ElementsAre("New group (1)", ">"));
    QTest::mouseClick(buttonsOf("barNavigation").back(), Qt::LeftButton);
    test::chooseMenuEntry("List of objects");
    // Choosing the child expands the path to it: rows 1 and 2 are the groups, and row 3 is the
    // text row of the second.
    EXPECT_EQ(grid().currentRow(), 3);
    EXPECT_THAT(captionsOf("barNavigation"), ElementsAre("New group (1)", "List of objects", ">"));
    EXPECT_THAT(captionsOf("barSummary"), ElementsAre("0 / 2", "1 / 2", "0 / 10", "1 / 14  (5 / 8)"));
}

TEST_F(MainWindow, ARenameInTheGridRefusesAnEmptyOrTakenName)
{
    const auto &edit = test::child<QLineEdit>(window(), "editGroupName");
    grid().click(1, Name);
    // Typing on a chosen group starts the rename, without a command to open the editor.
    test::typeText("Frame");
    EXPECT_FALSE(can("actionDeleteGroups"));
    EXPECT_TRUE(can("actionExpandTreeOneLevel"));

    auto box = test::answerBox(QMessageBox::Ok);
    test::pressKey(Qt::Key_Return);
    EXPECT_THAT(box->text.toStdString(), HasSubstr("\"Frame\""));
    // A refused name leaves the editor open. The steps below type into it, so the test cannot go
    // on if it closed.
    ASSERT_TRUE(edit.isVisible());
    // The message box took the activation, and the window needs it back before it can receive the
    // next keys.
    test::showActive(window());
    test::pressKey(Qt::Key_A, Qt::ControlModifier);
    test::pressKey(Qt::Key_Delete);
    box = test::answerBox(QMessageBox::Ok);
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(box->text, text("message.GroupNameCantBeEmpty"));

    test::showActive(window());
    test::typeText("External walls");
    test::pressKey(Qt::Key_Return);
    EXPECT_FALSE(edit.isVisible() || host.project.isModified()) << "the old name is no change";

    test::typeText("Facade");
    // Clicking another row accepts the typed name just as Return does.
    grid().click(3, Ordinal);
    EXPECT_EQ(names().mid(0, 3), (QStringList{"Facade", "Doors and windows", "Frame"}));
    EXPECT_TRUE(host.project.isModified());
    choose("Facade");
    run("actionMoveGroupsDown");
    EXPECT_EQ(names().at(1), "Facade");

    run("actionExpandTreeOneLevel");
    // Facade is now second, so row 2 is the text row of the first group, which has no name to
    // edit.
    grid().click(2, Name);
    test::typeText("x");
    EXPECT_FALSE(edit.isVisible()) << "only a group can be renamed";
}

TEST_F(MainWindow, ARenameIsDroppedWhenTheHostChangesTheModel)
{
    grid().click(6, Name);
    test::typeText("Half typed");
    // The sample is opened again while the editor still holds text. That text must reach none of
    // the new groups, and the commands must be available again.
    openSample();
    EXPECT_EQ(names(), sampleGroups);
    EXPECT_TRUE(can("actionAddGroup"));
}

TEST_F(MainWindow, CheckedGroupsMoveAndGoTogether)
{
    EXPECT_FALSE(can("actionMoveGroupsUp"));
    grid().click(3, Check);
    check(5);
    // Groups 3 and 5 go to 2 and 4, then to 1 and 3. On the third step Frame is already at the
    // top, so only the other moves, to 2. The gap between them closes and their order stays.
    test::pressKey(Qt::Key_Up, Qt::ControlModifier);
    test::pressKey(Qt::Key_Up, Qt::ControlModifier);
    test::pressKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(names().mid(0, 3), (QStringList{"Frame", "Rooms over 50 m2", "External walls"}));
    EXPECT_FALSE(can("actionMoveGroupsUp"));
    EXPECT_TRUE(host.project.isModified());

    test::answerBox(QMessageBox::No);
    // The first answer is No and must leave all six groups. The second run deletes both checked
    // groups, although the expected question names only the first.
    run("actionDeleteGroups");
    EXPECT_THAT(names(), SizeIs(6));
    const auto box = test::answerBox(QMessageBox::Yes);
    run("actionDeleteGroups");
    EXPECT_EQ(box->text, text("message.ConfirmDeleteGroups").replace("%s", "Frame"));

    // Saving and restarting shows that both the deletion and the order went into the project, not
    // just into the grid.
    workspace.saveProject(test::scratchPath("less.kxf"));
    restart();
    openMainWindow();
    EXPECT_THAT(names(),
                ElementsAre("External walls", "Doors and windows", "Concrete above ground", "Site inspection"));
}

TEST_F(MainWindow, ObjectsJoinAreColouredAndLeaveAListGroup)
{
    const auto walls = objectsOf("IfcWall");
    choose("Frame");
    // Nothing is selected in the host yet, so there is nothing to make a group from.
    EXPECT_FALSE(can("actionInsertGroupFromSelection"));
    selectInHost({walls[0]});
    EXPECT_FALSE(can("actionAddObjectsToGroups")) << "a group of rules takes no objects";
    run("actionInsertGroupFromSelection");
    // Two checks in one: the ordinal "3" says that the new row is current, and the name at index 2
    // says that it took the place of Frame, which was chosen.
    EXPECT_EQ(grid().text(grid().currentRow(), Ordinal) + names().at(2), "3New group");

    expandCurrentGroup();
    choose("New group");
    selectInHost({walls[1], walls[2]});
    run("actionAddObjectsToGroups");
    EXPECT_EQ(grid().text(3, Count), "3");
    // The set orders the walls by id, as the object rows are, so its last element is the object in
    // row "3.3".
    const Ids listed{walls[0], walls[1], walls[2]};

    const int lastObject = grid().rowOf(Ordinal, "3.3");
    grid().click(lastObject, Color);
    test::answerColorDialog(0xFF102030);
    test::pressKey(Qt::Key_Return);
    choose("New group");
    run("actionColorMatchingObjects");
    // The new group has no colour of its own, so colouring it affects just the one object that was
    // given a colour.
    EXPECT_EQ(colored(), Ids{*listed.rbegin()});

    grid().click(lastObject, Ordinal);
    const QString guid = grid().text(lastObject, Guid);
    const auto box = test::answerBox(QMessageBox::Yes);
    run("actionRemoveObjectsFromGroups");
    EXPECT_EQ(box->text, "Remove the object " + guid + " from the group \"New group\"?");
    choose("New group");
    run("actionShowMatchingObjects");
    // The removed object was the last one, so the group now matches the first two.
    EXPECT_EQ(visible(), Ids(listed.begin(), std::prev(listed.end())));

    const int firstObject = grid().rowOf(Ordinal, "3.1");
    check(firstObject);
    check(firstObject + 1);
    const auto question = test::answerBox(QMessageBox::No);
    run("actionRemoveObjectsFromGroups");
    EXPECT_THAT(question->text.toStdString(),
                AllOf(HasSubstr(grid().text(firstObject, Guid).toStdString()), HasSubstr("\"New group\"")));
}

TEST_F(MainWindow, AGroupFromTheSelectionThatFindsNoFreeNameAddsNoRow)
{
    // The list holds one group without a name, then "New group" and "New group (1)" to "New group
    // (999)". That makes 1 + 1000 groups and uses up the names tried for a new one.
    QByteArray selectors = R"(<SelectorsFile Version="1"><Selectors><Selector Name="" Mode="List"/>)";
    for (int suffix = 0; suffix <= 999; ++suffix) {
        const QByteArray name = suffix == 0 ? "New group" : "New group (" + QByteArray::number(suffix) + ")";
        selectors += R"(<Selector Name=")" + name + R"(" Mode="List"/>)";
    }
    const QString file = test::scratchPath("taken.selectors");
    test::writeFile(file, selectors + "</Selectors></SelectorsFile>");
    test::answerFileDialog(file);
    run("actionOpenFile");
    // If the file were refused, the row count at the end would say nothing about free names.
    ASSERT_EQ(grid().rowCount(), 1 + 1001);

    selectInHost({objectsOf("IfcWall")[0]});
    run("actionAddGroupFromSelection");
    EXPECT_EQ(grid().rowCount(), 1 + 1001);
}

TEST_F(MainWindow, AddingAModelFileRecomputesTheGroupsAndKeepsTheirChanges)
{
    const std::size_t before = doorsAndWindows().size();
    run("actionMoveGroupsDown");
    // The same model is added a second time, so every door and window exists twice and the count
    // has to double, while the unsaved new order stays.
    workspace.add(test::sourcePath("samples/office.ifc"));
    test::settle();
    EXPECT_EQ(names().front(), "Doors and windows");
    EXPECT_EQ(grid().text(1, Count), QString::number(2 * before));

    // Other hosts name the project itself, which still stores the old order.
    host.project.fileWasAdded = true;
    // Reading the groups back from the project here would put "External walls" first again and
    // lose the move.
    workspace.reportModelLoad();
    test::settle();
    EXPECT_EQ(names().front(), "Doors and windows");
}

} // namespace

// The main window's side of the editor windows.
#include "ui/main_window/main_window_fixture.h"

#include <QLineEdit>

using namespace testing;

namespace {

class MainWindowEditors : public test::MainWindow {
protected:
    static QList<QWidget *> editors() { return test::forms("formEditGroup"); }
    static QWidget &editor() { return test::form("formEditGroup"); }

    static void edit(const QString &name)
    {
        choose(name);
        run("actionEditGroups");
    }

    // Types the name as a user would. Deleting the selected text first lets an empty name really
    // be committed as empty.
    static void commitAs(const QString &name)
    {
        test::showActive(editor());
        auto &nameEdit = test::child<QLineEdit>(editor(), "editName");
        nameEdit.setFocus();
        nameEdit.selectAll();
        test::pressKey(Qt::Key_Delete);
        test::typeText(name);
        test::trigger(editor(), "actionOk");
    }
};

TEST_F(MainWindowEditors, ACommitNeedsAFreeNameAndARenameIsAChange)
{
    edit("Frame");
    EXPECT_EQ(editor().windowTitle(), "Edit group: Frame");
    EXPECT_THAT(captionsOf("barEditedGroupsCount"), ElementsAre("1"));
    EXPECT_FALSE(can("actionDeleteGroups"));
    // The group's own name does not count as taken, and committing it unchanged leaves the project
    // unmodified.
    commitAs("Frame");
    EXPECT_THAT(editors(), IsEmpty());
    EXPECT_FALSE(host.project.isModified());
    EXPECT_TRUE(can("actionDeleteGroups"));

    edit("Frame");
    // One name is empty and the other belongs to another group; both must be refused with the
    // editor left open.
    for (const char *refused : {"", "Site inspection"}) {
        test::onNextDialog([this](QWidget &box) {
            // Saves while the refusal is on the screen: the entry must still say Frame, so the
            // refused name has not reached the stored group.
            workspace.saveProject(test::scratchPath("meanwhile.kxf"));
            box.close();
        });
        commitAs(refused);
        EXPECT_THAT(editors(), SizeIs(1));
        EXPECT_TRUE(host.project.entries["selectors.selectors"].contains("Name=\"Frame\""));
    }
    commitAs("Skeleton");
    EXPECT_EQ(names(), QStringList(sampleGroups).replaceInStrings("Frame", "Skeleton"));
    EXPECT_TRUE(host.project.isModified());
}

TEST_F(MainWindowEditors, ANewGroupTakesThePlaceItWasInsertedAt)
{
    choose("Frame");
    run("actionInsertGroup");
    EXPECT_EQ(editor().windowTitle(), text("text.InsertNewGroup"));
    test::trigger(editor(), "actionOk");
    EXPECT_EQ(names().at(2), "New group");
    // The list of names counts from 0 without the header, so index 2 is grid row 3.
    EXPECT_EQ(grid().currentRow(), 3);
    EXPECT_TRUE(host.project.isModified());

    run("actionAddGroup");
    test::trigger(editor(), "actionOk");
    EXPECT_EQ(names().back(), "New group (1)");
}

TEST_F(MainWindowEditors, ChangesToAnEditedGroupGoToTheCopy)
{
    // The same addition is made twice: closing drops the copy and the count stays at 5, while OK
    // commits it and gives 6.
    for (const auto &[closing, count] : {std::pair{"actionClose", "5"}, {"actionOk", "6"}}) {
        edit("Site inspection");
        selectInHost({objectsOf("IfcSite").front()});
        run("actionAddObjectsToGroups");
        // Until then the main window goes on showing the stored group, and the project is
        // unmodified.
        EXPECT_EQ(grid().text(6, Count), "5");
        EXPECT_FALSE(host.project.isModified());
        test::trigger(editor(), closing);
        EXPECT_EQ(grid().text(6, Count), count);
    }
    EXPECT_TRUE(host.project.isModified());
}

TEST_F(MainWindowEditors, AnEditedGroupIsNeverFreedUnderItsEditor)
{
    edit("Frame");
    test::answerFileDialog(test::sourcePath("samples/office.selectors"));
    // Appending rebuilds the rows while Frame is being edited, so the mark has to be found again
    // for the new row.
    run("actionAppendFile");
    choose("Frame");
    EXPECT_FALSE(can("actionDeleteGroups")) << "the rebuilt row is still marked";
    grid().click(2, Check);
    check(3);
    test::answerBox(QMessageBox::Yes);
    run("actionDeleteGroups");
    // Frame is still listed after the confirmed deletion, because its editor is open.
    EXPECT_EQ(names().mid(0, 2), (QStringList{"External walls", "Frame"}));

    test::answerBox(QMessageBox::No);
    // Refusing keeps both the model and the editor; only the Yes further down lets the groups go,
    // and the editor closes with them.
    EXPECT_FALSE(workspace.canClearModel());
    test::answerBox(QMessageBox::No);
    run("actionNewFile");
    EXPECT_THAT(editors(), SizeIs(1));
    test::answerBox(QMessageBox::Yes);
    run("actionNewFile");
    EXPECT_THAT(editors(), IsEmpty());

    // A host that does not ask first.
    openSample();
    edit("Frame");
    // The load is reported without a question beforehand, so the editor has to close by itself,
    // with no chance to refuse.
    workspace.reportModelLoad();
    test::settle();
    EXPECT_THAT(editors(), IsEmpty());

    edit("Frame");
    // Unloading the module must take its open editors along.
    restart();
    EXPECT_THAT(editors(), IsEmpty());
}

} // namespace

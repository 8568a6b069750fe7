// The library as a user reaches it: from the group editor of the real module.
#include "platform/core/os.h"
#include "support/files.h"
#include "ui/main_window/main_window_fixture.h"

#include <QLineEdit>

using namespace testing;
using test::child;

namespace {

class LibraryPath : public test::MainWindow {
protected:
    static constexpr int NameColumn = 1;

    static QWidget &editor() { return test::form("formEditGroup"); }
    static test::GridView items(QWidget &library) { return test::GridView(child(library, "grid")); }

    // The library is modal, so the trigger returns only after it has closed. The work is therefore
    // registered beforehand and runs while the library is open, which also keeps the captured
    // references alive.
    static void inLibrary(const char *editorAction, const std::function<void(QWidget &)> &work)
    {
        test::showActive(editor());
        test::onNextDialog([&](QWidget &library) {
            work(library);
            library.close();
        });
        test::trigger(editor(), editorAction);
    }

    static void pick(QWidget &library, const QString &name)
    {
        const int row = items(library).rowOf(NameColumn, name);
        // Covers both bad results of rowOf(): -1 for a missing name and 0 for the header.
        ASSERT_GT(row, 0) << qPrintable(name);
        items(library).click(row, NameColumn);
    }

    static void click(QWidget &window, const char *button)
    {
        child<QAbstractButton>(window, button).click();
        test::settle();
    }
};

// One selector goes the whole way round. It is stored from one group's editor, then grouped,
// exported, deleted, imported and loaded into a new group, whose object count must equal that of
// the group it came from.
TEST_F(LibraryPath, ASelectorIsSavedGroupedExportedDeletedImportedAndLoaded)
{
    choose("Doors and windows");
    run("actionEditGroups");
    inLibrary("actionSave", [](QWidget &library) {
        child<QLineEdit>(library, "editSaveName").setText("Openings");
        click(library, "buttonInsert");
    });
    test::trigger(editor(), "actionClose");

    const QString archive = test::scratchPath("mine.zip");
    run("actionAddGroup");
    inLibrary("actionLoad", [&](QWidget &library) {
        pick(library, "Openings");
        // Answers the name prompt that buttonGroup opens, so it has to be registered before that
        // click.
        test::onNextDialog([](QWidget &dialog) {
            child<QLineEdit>(dialog, "inputValue").setText("Mine");
            click(dialog, "buttonOk");
        });
        click(library, "buttonGroup");
        child<QLineEdit>(library, "editFilter").setText("openi");
        // The filter ignores case and keeps the rows above a match, so the new group Mine shows
        // that Openings is now inside it.
        EXPECT_THAT(items(library).column(NameColumn), ElementsAre("My library", "Mine", "Openings"));

        pick(library, "Openings");
        test::answerFileDialog(archive);
        click(library, "buttonExport");
        test::answerBox(QMessageBox::Yes);
        click(library, "buttonDelete");
        // With the item gone, the pick after the import can only find the imported one.
        EXPECT_EQ(items(library).rowOf(NameColumn, "Openings"), -1);

        test::answerFileDialog(archive);
        click(library, "buttonImport");
        pick(library, "Openings");
        click(library, "buttonOk");
    });
    test::trigger(editor(), "actionOk");

    // The new group has taken the name of the loaded selector.
    const int row = grid().rowOf(Name, "Openings");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid().text(row, Count).toULongLong(), doorsAndWindows().size());
}

TEST_F(LibraryPath, LoadAndResetDoNotReadTheRuleThatTheyFree)
{
    choose("Doors and windows");
    run("actionEditGroups");
    inLibrary("actionSave", [](QWidget &library) {
        child<QLineEdit>(library, "editSaveName").setText("Openings");
        click(library, "buttonInsert");
    });
    const auto grids = editor().findChildren<QWidget *>("grid");
    // More than one descendant may be named grid; the visible one is used. The double dereference
    // goes from iterator to pointer to widget and relies on one being visible.
    const test::GridView rules(**std::ranges::find_if(grids, &QWidget::isVisible));
    const int rowCount = rules.rowCount();
    // In the last column, the editor of a cell depends on its rule.
    test::showActive(editor());
    rules.widget().setFocus();
    test::pressKey(Qt::Key_End);

    test::answerBox(QMessageBox::Yes);
    test::trigger(editor(), "actionReset");
    // The reset leaves fewer rules, so the equal row count at the end can only come from the load.
    EXPECT_LT(rules.rowCount(), rowCount);
    inLibrary("actionLoad", [](QWidget &library) {
        pick(library, "Openings");
        click(library, "buttonOk");
    });
    EXPECT_EQ(rules.rowCount(), rowCount);
}

TEST_F(LibraryPath, AFailedWriteOfTheGroupsIsReportedAndKeepsTheOldFile)
{
    const QString groupsFile =
        platform::dataFolder(platform::DataFolder::Roaming) + "/Korveth/plugins/pentrova/SelectorLibrary/groups.xml";
    run("actionAddGroup");
    // Inserted without typing a name, the selector is stored as "New group", which is picked
    // below.
    inLibrary("actionSave", [](QWidget &library) { click(library, "buttonInsert"); });
    const QByteArray saved = test::readFile(groupsFile);

    std::shared_ptr<const test::SeenBox> box;
    // The limit is the file's present size. A further group makes the file longer, so the next
    // write of it fails while the one above went through.
    const test::FileSizeLimit fullDisk(saved.size());
    inLibrary("actionLoad", [&](QWidget &library) {
        pick(library, "New group");
        test::onNextDialog([](QWidget &dialog) { click(dialog, "buttonOk"); });
        click(library, "buttonGroup");
        // Set up only after the grouping, as the report comes no earlier than the close() that
        // inLibrary() calls once this work returns.
        box = test::answerBox(QMessageBox::Ok);
    });
    EXPECT_THAT(box->text.toStdString(), HasSubstr("groups.xml"));
    EXPECT_EQ(test::readFile(groupsFile), saved);
}

} // namespace

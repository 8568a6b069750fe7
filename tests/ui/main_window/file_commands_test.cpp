// Selectors files, and what the main window remembers from one run to the next.
#include "support/files.h"
#include "support/gui/menus.h"
#include "ui/main_window/main_window_fixture.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

using namespace testing;

namespace {

class MainWindowFiles : public test::MainWindow {
protected:
    // The answer is registered before the action runs, because the dialog opens while the command
    // is still at work and the test cannot step in then.
    static void runWithFile(const QString &action, const QString &file)
    {
        test::answerFileDialog(file);
        run(action);
    }

    // The entries are read from the menu that is open on screen, so the menu must pop up first and
    // be closed again afterwards. The first entry is dropped. With no remembered file, what is
    // left is a single placeholder text.
    static QStringList recentFiles(const QString &menuName)
    {
        auto &menu = test::child<QMenu>(window(), menuName);
        menu.popup({});
        const QStringList entries = test::menuEntries().mid(1);
        menu.close();
        return entries;
    }

    const QString path = test::scratchPath("office.selectors");
};

TEST_F(MainWindowFiles, SaveOpenAndAppendKeepTheCaptionAndTheMarksInStep)
{
    // The name is given without an extension, while the caption is expected to show it with
    // ".selectors", so the save has to add it.
    runWithFile("actionSaveFile", test::scratchPath("office"));
    EXPECT_EQ(window().windowTitle(), "Pentrova - " + path);
    EXPECT_FALSE(host.project.isModified());

    runWithFile("actionAppendFile", path);
    // The sample's six groups are appended to themselves. Index 5 is the last old group and index
    // 6 the first appended one, which gets the suffix "(1)" because its name is taken.
    EXPECT_EQ(names().mid(5, 2), (QStringList{"Site inspection", "External walls (1)"}));
    EXPECT_EQ(window().windowTitle(), "Pentrova - *" + path);

    // With No, the command must leave all 12 groups in place.
    test::answerBox(QMessageBox::No);
    run("actionNewFile");
    EXPECT_THAT(names(), SizeIs(12));
    run("actionSaveFile");
    EXPECT_TRUE(host.project.isModified()) << "the project does not have them yet";

    // The mark is cleared by hand so that the last expectation can only hold if opening a file
    // sets it again.
    host.project.setModified(false);
    runWithFile("actionOpenFile", path);
    EXPECT_THAT(names(), SizeIs(12));
    EXPECT_EQ(window().windowTitle(), "Pentrova - " + path) << "our own lock must not make it read-only";
    EXPECT_TRUE(host.project.isModified());
}

TEST_F(MainWindowFiles, AFileThatFailsToOpenLeavesTheGroupsAndTheRecentList)
{
    QFile::copy(test::sourcePath("samples/office.selectors"), path);
    runWithFile("actionOpenFile", path);
    // Saving elsewhere makes other.selectors the current file, so the failed open below has a
    // different caption to preserve. A saved file must not enter the list of loaded ones.
    runWithFile("actionSaveFileAs", test::scratchPath("other.selectors"));
    EXPECT_THAT(recentFiles("popupLastLoadedFiles"), ElementsAre("1 office.selectors"));

    // Neither element is closed, so the file that the recent list points to is no longer
    // well-formed XML.
    test::writeFile(path, "<SelectorsFile Version=\"1\"><Selectors>");
    const auto box = test::answerBox(QMessageBox::Ok);
    test::child<QMenu>(window(), "popupLastLoadedFiles").popup({});
    test::chooseMenuEntry("1 office.selectors");
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(names(), sampleGroups);
    EXPECT_TRUE(window().windowTitle().endsWith("other.selectors"));
    // The entry that could not be opened is taken off the list, and only the placeholder remains.
    EXPECT_THAT(recentFiles("popupLastLoadedFiles"), ElementsAre(text("text.NoLastOpenedFiles")));
}

TEST_F(MainWindowFiles, ASaveThatFailsAsksForAnotherPlaceAndLosesNothing)
{
    runWithFile("actionSaveFileAs", path);
    const QByteArray saved = test::readFile(path);
    run("actionMoveGroupsDown");
    {
        // The block bounds the life of the limit, so only this save runs under it and the later
        // reads do not.
        const test::FileSizeLimit fullDisk(100);
        const auto box = test::answerBox(QMessageBox::No);
        run("actionSaveFile");
        EXPECT_EQ(box->text, text("message.CantWriteFile").replace("%s", path));
    }
    // The old content must survive byte for byte, which rules out a save that truncates the file
    // before the new data is complete.
    EXPECT_EQ(test::readFile(path), saved);
    EXPECT_EQ(window().windowTitle(), "Pentrova - *" + path);
}

TEST_F(MainWindowFiles, AWriteProtectedFileOpensReadOnlyAndIsSavedElsewhere)
{
    QFile::copy(test::sourcePath("samples/office.selectors"), path);
    QFile::setPermissions(path, QFile::ReadOwner);
    runWithFile("actionOpenFile", path);
    EXPECT_EQ(window().windowTitle(), "Pentrova - " + path + " - read-only");

    // The user picks the same file again, is refused, and then picks another.
    test::onNextDialog([this](QWidget &dialog) {
        // The file exists, so without this option the dialog would put its own question about
        // overwriting, and the handler set below would receive that box instead.
        static_cast<QFileDialog &>(dialog).setOption(QFileDialog::DontConfirmOverwrite);
        dialog.findChild<QLineEdit *>("fileNameEdit")->setText(path);
        // Each handler is set just before the step that opens its dialog: this one before accept()
        // brings up the refusal, and the next file answer before Yes opens the second file dialog.
        test::onNextDialog([this](QWidget &box) {
            EXPECT_EQ(box.property("text"), text("message.CantWriteFile").replace("%s", path));
            test::answerFileDialog(test::scratchPath("copy.selectors"));
            static_cast<QMessageBox &>(box).button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog &>(dialog).accept();
    });
    run("actionSaveFile");
    EXPECT_EQ(window().windowTitle(), "Pentrova - " + test::scratchPath("copy.selectors"));
}

TEST_F(MainWindowFiles, NewInAProjectAsksNothingAndNeverClearsItsMark)
{
    run("actionMoveGroupsDown");
    // The first round empties the list and the second starts from an empty one. The mark has to
    // stay in both cases.
    for (int time = 0; time < 2; ++time) {
        run("actionNewFile");
        EXPECT_TRUE(host.project.isModified());
    }
}

TEST_F(MainWindowFiles, TheNextRunFindsTheWindowAsItWasLeft)
{
    const auto useRibbonMenu = [](QWidget *button, const QString &entry) {
        const QPoint at = button->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
        // The event is sent and not posted, so the button has handled it by the time an entry is
        // chosen.
        QCoreApplication::sendEvent(button, &event);
        test::chooseMenuEntry(entry);
    };
    useRibbonMenu(buttonsOf("quickAccessToolBar").front(), text("ribbon.qat.remove"));
    useRibbonMenu(buttonsOf("barGroups").at(2), R"(Add "Edit" to the quick-access toolbar)");
    runWithFile("actionSaveFileAs", path);
    runWithFile("actionAppendFile", path);
    run("actionAutoViewColorObjects");
    window().resize(700, 500);
    test::settle();

    // Row 0 is the header. The point lies one pixel past the right edge of the Ordinal column,
    // where a drag resizes it.
    const QPoint border = grid().cellRect(0, Ordinal).topRight() + QPoint(1, 5);
    QWidget *viewport = grid().widget().childAt(border);
    QTest::mousePress(viewport, Qt::LeftButton, {}, border);
    QTest::mouseMove(viewport, border + QPoint(40, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, border + QPoint(40, 0));
    const int columnWidth = grid().cellRect(0, Ordinal).width();
    // The drag covers 40 pixels and at least about 30 must have arrived. Without this check an
    // unchanged default width would satisfy the comparison after the restart.
    ASSERT_GT(grid().cellRect(0, Ordinal).right(), border.x() + 30);

    restart();
    openMainWindow();
    EXPECT_EQ(window().size(), QSize(700, 500));
    EXPECT_EQ(grid().cellRect(0, Ordinal).width(), columnWidth);
    EXPECT_THAT(captionsOf("quickAccessToolBar"), ElementsAre("Save", "Edit"));
    EXPECT_THAT(recentFiles("popupLastAppendedFiles"), ElementsAre("1 office.selectors"));
    EXPECT_TRUE(test::child<QAction>(window(), "actionAutoViewColorObjects").isChecked());
    // The colour option is remembered as on, yet the automatic view itself stays off, so the two
    // states are kept apart.
    EXPECT_FALSE(test::child<QAction>(window(), "actionAutoView").isChecked());
}

} // namespace

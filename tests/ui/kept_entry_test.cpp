// A project entry that could not be read, through the host window's own flows: saving from the menu or as another
// file, and saving before another project is opened or the host quits.
#include "host/project_file.h"
#include "host/window/main_window.h"
#include "ui/end_to_end.h"

#include <QFileInfo>

using namespace testing;

namespace {

const QString entryName = "selectors.selectors";

class KeptEntry : public Test {
protected:
    KeptEntry()
    {
        host::ProjectContent content = host::readContent(test::binaryPath("samples/office.kxf"));
        const QByteArray sound = content.entries.at(entryName);
        // One cut short, and one of a newer version.
        entryA = sound.left(900);
        entryB = QByteArray(sound).replace("Version=\"1\"", "Version=\"2\"");
        // Both projects are the sample apart from this one entry, so whatever differs later comes
        // from how the entry is handled.
        for (const auto &[path, entry] : {std::pair{projectA, entryA}, {projectB, entryB}}) {
            content.entries[entryName] = entry;
            host::writeProject(path, content);
        }
        window.show();
        workspace.loadPlugin(test::binaryPath("plugins/pentrova.so"), &window);
        open(projectA);
    }

    /// Answers the plug-in's report that the entry cannot be read.
    void open(const QString &path)
    {
        // The answer is set up first because the box is modal and appears inside window.open().
        // What it showed can be read once that call is back.
        const auto box = test::answerBox(QMessageBox::Ok);
        window.open(path);
        test::showActive(window);
        // A failed ASSERT leaves only this helper, not the test that called it; it also needs the
        // helper to return void.
        ASSERT_EQ(box->icon, QMessageBox::Critical);
    }

    /// As the user makes one: selects an object and presses the shortcut of the plug-in's button.
    void addGroup()
    {
        workspace.select({workspace.host.model.objects().front().id});
        test::pressKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        // Proves that the shortcut reached the plug-in; without an unsaved group the tests below
        // would have nothing to lose.
        ASSERT_TRUE(workspace.isModified());
    }

    QString text(const char *key) { return QString::fromUtf16(workspace.host.texts.get(key)); }

    bool isOpen(const QString &path) const { return workspace.projectPath() == QFileInfo(path).absoluteFilePath(); }

    static QByteArray entryOf(const QString &path) { return host::readContent(path).entries.at(entryName); }

    // Declared before the window, so it is destroyed after it and still watches for dialogs while
    // the window is torn down.
    test::UnansweredDialogs unanswered;
    host::MainWindow window;
    // Refers into the window and so has to be declared after it.
    host::Workspace &workspace = window.workspace();
    const QString projectA = test::scratchPath("a.kxf");
    const QString projectB = test::scratchPath("b.kxf");
    QByteArray entryA;
    QByteArray entryB;
};

TEST_F(KeptEntry, GroupsKeptOutOfTheSaveBeforeTheHostGoesOnAreLostOnlyWhenTheUserAgrees)
{
    // Each flow returns true when the host went on and false when the user held it back. Quitting
    // comes last because it closes the window that the other flow needs.
    const std::vector<std::pair<const char *, std::function<bool()>>> flows{
        {"open another project",
         [&] {
             window.open(projectB);
             return isOpen(projectB);
         }},
        {"quit", [&] { return window.close(); }},
    };
    for (const auto &[flow, leave] : flows) {
        SCOPED_TRACE(flow);
        // The constructor has opened projectA for the first round; after that round projectB is
        // open, and projectA is read again with its entry still cut short.
        if (!isOpen(projectA))
            open(projectA);
        addGroup();

        // The answers are used in order: save the changes, do not replace the unreadable entry, do
        // not give up the new group. The last No has to stop the flow.
        auto boxes = test::answerBoxes({QMessageBox::Save, QMessageBox::No, QMessageBox::No});
        EXPECT_FALSE(leave());
        EXPECT_EQ(boxes[1]->text, text("message.ReplaceUnreadableProjectEntry"));
        EXPECT_EQ(boxes[2]->text, text("message.DiscardGroupsKeptOutOfProject"));
        // With No as the default, a hasty Enter neither overwrites the entry nor drops the groups.
        for (const auto &box : {boxes[1], boxes[2]})
            EXPECT_EQ(box->defaultButton, QMessageBox::No) << box->text.toStdString();
        EXPECT_TRUE(isOpen(projectA));
        EXPECT_EQ(entryOf(projectA), entryA);
        // Runs the events still queued, so that a late reset of the modified mark would show in
        // the next check.
        test::settle();
        EXPECT_TRUE(workspace.isModified()) << "the new group is still unsaved";

        // This time the loss is accepted. When projectB opens, its own entry is reported as
        // unreadable, which is what the final Ok is for.
        boxes = test::answerBoxes({QMessageBox::Save, QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
        EXPECT_TRUE(leave());
        EXPECT_EQ(boxes[2]->text, text("message.DiscardGroupsKeptOutOfProject"));
        EXPECT_EQ(entryOf(projectA), entryA);
        test::settle();
    }
}

TEST_F(KeptEntry, GroupsKeptOutOfTheSaveAreAskedForAfterTheHostTurnsItsEventLoopUntilASaveWritesThem)
{
    // As a host that saves, then shows a dialog of its own (which file to open next), and only then asks.
    const auto saveAndTurnTheEventLoop = [&] {
        test::child<QAction>(window, "actionSaveProject").trigger();
        test::settle();
        return true;
    };
    addGroup();
    auto boxes = test::answerBoxes({QMessageBox::No, QMessageBox::No});
    // The callback stands in for the host's save step, so there is no Save answer here: the first
    // box comes from the save, the second after the event loop has turned.
    EXPECT_FALSE(workspace.open(projectB, saveAndTurnTheEventLoop));
    EXPECT_EQ(boxes[0]->text, text("message.ReplaceUnreadableProjectEntry"));
    EXPECT_EQ(boxes[1]->text, text("message.DiscardGroupsKeptOutOfProject"));
    EXPECT_TRUE(isOpen(projectA));
    EXPECT_EQ(entryOf(projectA), entryA);
    test::settle();
    EXPECT_TRUE(workspace.isModified()) << "the new group is still unsaved";

    boxes = test::answerBoxes({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_TRUE(workspace.open(projectB, saveAndTurnTheEventLoop));
    EXPECT_EQ(boxes[1]->text, text("message.DiscardGroupsKeptOutOfProject"));
    EXPECT_EQ(entryOf(projectA), entryA);

    open(projectA);
    addGroup();
    // Yes lets the save replace the entry with the groups. Nothing is kept out any more, so the
    // only other box is the report on projectB.
    test::answerBoxes({QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_TRUE(workspace.open(projectB, saveAndTurnTheEventLoop)) << "no question once a save writes the groups";
    EXPECT_NE(entryOf(projectA), entryA);
}

TEST_F(KeptEntry, AProjectOpenedAfterOneWhoseGroupsWereKeptOutIsUnmarkedAndSavedBackAsItWas)
{
    addGroup();
    test::answerBoxes({QMessageBox::Save, QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
    window.open(projectB);
    ASSERT_TRUE(isOpen(projectB));
    test::settle();
    // The mark belonged to the groups given up with projectA and must not pass to the project
    // opened next.
    EXPECT_FALSE(workspace.isModified());
    EXPECT_FALSE(window.isWindowModified());

    // A question here would wait until the test fails it.
    test::child<QAction>(window, "actionSaveProject").trigger();
    // The entry is carried through the save byte for byte although it could not be read.
    EXPECT_EQ(entryOf(projectB), entryB);
    const QString copy = test::scratchPath("copy.kxf");
    test::answerFileDialog(copy);
    test::child<QAction>(window, "actionSaveProjectAs").trigger();
    // A save under another name takes the unread entry along too.
    EXPECT_EQ(entryOf(copy), entryB);
    test::settle();
    EXPECT_FALSE(workspace.isModified());
}

} // namespace

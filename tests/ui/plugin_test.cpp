// The plug-in object without its window: host buttons, the project entry, load and unload.
#include "host/project_file.h"
#include "platform/core/os.h"
#include "support/files.h"
#include "ui/end_to_end.h"
#include "ui/robustness/replaced_export.h"

#include <QDir>
#include <QImage>

#include <dlfcn.h>

using namespace testing;

namespace {

class PluginTest : public test::EndToEnd {
protected:
    // The lookup goes by caption each time, so it also works after a restart. The caption must
    // belong to a button that the host has.
    const host::Button &button(const char *captionKey)
    {
        return *host.buttons.find(host.buttons.idOf(text(captionKey)));
    }

    /// The groups that the context menu offers now.
    QStringList offeredGroups()
    {
        // The menu is opened first so that the items reflect the present groups. Items that are
        // not shown are left out, as the user would not see them.
        workspace.openContextMenu();
        QStringList names;
        for (const std::int32_t id : button("text.AddObjectsToGroupPopup").items) {
            if (const host::Button *item = host.buttons.find(id); item->shown)
                names << item->caption;
        }
        return names;
    }

    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
    // nothing.
    void addGroupOf(const std::vector<host::ObjectId> &ids)
    {
        workspace.select(ids);
        workspace.openContextMenu();
        ASSERT_TRUE(host.buttons.click(button("text.AddGroupPopup").id));
    }

    // The reference leads into the host's project, so assigning to it changes what the next start
    // will read. A missing entry is created empty.
    QByteArray &entry() { return host.project.entries["selectors.selectors"]; }

    /// A document cut short, and one of a newer version.
    static QList<QByteArray> damagedEntries(const QByteArray &sound)
    {
        // The first document breaks off after 900 bytes, so the sound one must be longer. The
        // second is complete and differs only in its version number, which separates refused
        // content from broken syntax.
        return {sound.left(900), QByteArray(sound).replace("Version=\"1\"", "Version=\"2\"")};
    }
};

TEST_F(PluginTest, ItsButtonsHaveTextsAndPictures)
{
    for (const char *key : {"text.pluginName", "text.AddGroupPopup", "text.AddObjectsToGroupPopup"}) {
        // A space shows that the hint is a phrase and not an empty text or a bare key.
        EXPECT_THAT(button(key).hint.toStdString(), HasSubstr(" "));
        EXPECT_EQ(QImage(button(key).image).size(), QSize(32, 32)) << key;
        EXPECT_EQ(QImage(button(key).smallImage).size(), QSize(16, 16)) << key;
    }
    EXPECT_EQ(button("text.AddGroupPopup").shortcut, "Shift+Ctrl+G");
}

TEST_F(PluginTest, TheContextMenuMakesAndFillsGroupsThatTheProjectKeeps)
{
    ASSERT_TRUE(workspace.open(test::sourcePath("samples/office.ifc")));
    const auto doors = objectsOf("IfcDoor");
    EXPECT_THAT(workspace.openContextMenu(), SizeIs(4));
    // Nothing is selected in the host, so there is nothing to make a group from.
    EXPECT_FALSE(button("text.AddGroupPopup").enabled);
    workspace.select({doors[0]});
    workspace.openContextMenu();
    EXPECT_FALSE(button("text.AddObjectsToGroupPopup").enabled) << "there is no list group yet";

    addGroupOf({doors[0]});
    addGroupOf({doors[1]});
    EXPECT_TRUE(host.project.isModified());
    EXPECT_THAT(offeredGroups(), ElementsAre("New group", "New group (1)"));
    workspace.saveProject(test::scratchPath("doors.kxf"));

    // The second door is still selected and this group was made from it, so the click adds
    // nothing. The next click puts the same door into the first group, which is a real change.
    host.buttons.click(host.buttons.idOf("New group (1)"));
    EXPECT_FALSE(host.project.isModified()) << "the object was in the group already";
    host.buttons.click(host.buttons.idOf("New group"));
    EXPECT_TRUE(host.project.isModified());

    workspace.saveProject(test::scratchPath("doors.KXF"));
    restart();
    EXPECT_THAT(offeredGroups(), ElementsAre("New group", "New group (1)"));
    // The second door is now listed in both groups, so its id has to occur twice in the saved
    // entry.
    EXPECT_EQ(entry().count(QByteArray::number(qulonglong{doors[1]})), 2);
    EXPECT_TRUE(entry().contains("<Version>1.0.0.0</Version>"));

    ASSERT_TRUE(workspace.open(test::sourcePath("samples/office.ifc")));
    // A plain model brings no groups, and those of the project before it must not stay behind.
    EXPECT_THAT(offeredGroups(), IsEmpty());
}

TEST_F(PluginTest, ADamagedEntryIsReportedAndGivesNoGroups)
{
    openSample();
    // A copy is needed, because entry() is overwritten in the loop and the damaged forms are made
    // from the sound one.
    const QByteArray sound = entry();
    for (const QByteArray &damaged : damagedEntries(sound)) {
        entry() = damaged;
        // The answer has to be ready before the restart, since the entry is read and the error
        // reported during it.
        const auto box = test::answerBox(QMessageBox::Ok);
        restart();
        EXPECT_EQ(box->caption, "Pentrova - Error");
        EXPECT_THAT(offeredGroups(), IsEmpty());
    }
}

TEST_F(PluginTest, AnEntryThatCannotBeReadIsKeptUntilTheUserAgreesToReplaceIt)
{
    openSample();
    const QByteArray sound = entry();
    const QString project = test::scratchPath("kept.kxf");
    for (const QByteArray &damaged : damagedEntries(sound)) {
        entry() = damaged;
        test::answerBox(QMessageBox::Ok);
        restart();
        workspace.saveProject(project);
        EXPECT_EQ(entry(), damaged) << "the groups have not changed since";

        // From here on there is something to save, so writing the project would replace the
        // unreadable entry. That is when the user has to be asked.
        addGroupOf({objectsOf("IfcDoor")[0]});
        auto box = test::answerBox(QMessageBox::No);
        workspace.saveProject(project);
        EXPECT_EQ(box->text, text("message.ReplaceUnreadableProjectEntry"));
        EXPECT_EQ(entry(), damaged);
        // The mark is set again only after the save has ended, so pending events have to be
        // handled before it is checked.
        test::settle();
        EXPECT_TRUE(host.project.isModified()) << "the new group is still unsaved";

        box = test::answerBox(QMessageBox::Yes);
        workspace.saveProject(project);
        EXPECT_TRUE(box->shown);
        EXPECT_TRUE(entry().contains("New group"));
        test::settle();
        EXPECT_FALSE(host.project.isModified());
    }

    entry() = damagedEntries(sound).front();
    test::answerBox(QMessageBox::Ok);
    restart();
    // The damaged entry went with the old model. The save that follows may write an empty list
    // over it without asking.
    ASSERT_TRUE(workspace.open(test::sourcePath("samples/office.ifc")));
    workspace.saveProject(project);
    EXPECT_TRUE(entry().contains("<Selectors/>")) << "the entry belonged to the model that was replaced";
}

TEST_F(PluginTest, AMarkStillPostedWhenTheHostOpensAnotherProjectStaysWithTheProjectThatWent)
{
    openSample();
    const QString other = test::scratchPath("other.kxf");
    host::ProjectContent content = host.project;
    // The other project gets an entry of the newer version, which the plug-in refuses. Any write
    // to it would therefore show as a difference at the end.
    const QByteArray damaged = content.entries["selectors.selectors"] = damagedEntries(entry()).back();
    host::writeProject(other, content);

    // The replacement lasts for the whole test, so it covers both ways of leaving a mark.
    const test::ReplacedExport neverAsks("can_clear_model", nullptr);
    // Each function ends with a mark that is still waiting in the event queue.
    const std::vector<std::pair<const char *, std::function<void()>>> marks{
        {"window", [&] { test::child<QAction>(openMainWindow(), "actionMoveGroupsDown").trigger(); }},
        // Left by a save in which the user keeps the entry, in a host that never asks whether the model may go.
        {"save",
         [&] {
             test::answerBox(QMessageBox::Ok);
             // By the second round the host has the project with the damaged entry open, so the
             // restart reports it and the save asks, which the two prepared answers cover.
             restart();
             addGroupOf({objectsOf("IfcDoor")[0]});
             test::answerBox(QMessageBox::No);
             workspace.saveProject(other);
         }},
    };
    for (const auto &[mark, post] : marks) {
        SCOPED_TRACE(mark);
        // No settle() may come between this and the opening of the project, or the mark would be
        // delivered too early and the case would not arise.
        post();
        test::answerBox(QMessageBox::Ok);
        ASSERT_TRUE(workspace.open(other));
        // The late mark is delivered now, with the other project already open, and must not make
        // that one look modified.
        test::settle();
        EXPECT_FALSE(host.project.isModified());
        workspace.saveProject(other);
        EXPECT_EQ(entry(), damaged);
    }
}

TEST_F(PluginTest, AModelLoadThatKeepsTheGroupsRecomputesThemWithoutAWindow)
{
    openSample();
    // The object is put straight into the host's model, so the count can only follow if the load
    // reported below recomputes the groups.
    host.model.addObject({.entity = "IfcDoor"});
    // Only the model load, without the change of the object list that follows it.
    host.project.fileWasAdded = true;
    workspace.reportModelLoad();
    // The flag is true only during the report, as it describes that one load.
    host.project.fileWasAdded = false;

    const test::GridView grid(test::child(openMainWindow(), "grid"));
    // Columns 4 and 3 hold the name and the count. The names for them belong to the main window's
    // fixture, which this class does not derive from.
    const int doorsAndWindows = grid.rowOf(4, "Doors and windows");
    EXPECT_EQ(grid.text(doorsAndWindows, 3),
              QString::number(objectsOf("IfcDoor").size() + objectsOf("IfcWindow").size()));
}

TEST_F(PluginTest, UnloadingWritesTheSettingsAndLeavesNoModuleBehind)
{
    const QDir folder(platform::dataFolder(platform::DataFolder::Local) + "/Tavrosk/Pentrova");
    // The folder must be missing at first, so that the files found later can only come from this
    // run.
    EXPECT_FALSE(folder.exists());
    openSample();
    workspace.unloadPlugin();
    EXPECT_THAT(folder.entryList(QDir::Files), ElementsAre("grids.xml", "settings.xml"));
    // RTLD_NOLOAD loads nothing and gives a handle only for a library that is still in the
    // process, so null means that it was really unloaded.
    EXPECT_EQ(dlopen(qPrintable(test::binaryPath("plugins/pentrova.so")), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(PluginTest, ALibraryThatCannotBeReadIsReportedAndTheStartGoesOn)
{
    const QString folder =
        platform::dataFolder(platform::DataFolder::Roaming) + "/Korveth/plugins/pentrova/SelectorLibrary";
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file now stands where the folder should be, so the path exists but cannot be read as
    // a folder.
    test::writeFile(folder, "no folder");
    const auto box = test::answerBox(QMessageBox::Ok);
    restart();
    EXPECT_TRUE(box->text.contains(folder));
    // The main button exists only if the start continued after the error was reported.
    EXPECT_NE(host.buttons.mainButton(), 0);
}

} // namespace

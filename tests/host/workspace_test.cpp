/*
 * Checks opening, adding and saving without a window, with the probe plugin loaded before the
 * first model. Small generated files of one wall each make the models, and the visible object ids
 * serve to tell one state from another. The tests of failure take such a state first, provoke the
 * error and then compare, so a failed step must leave the model, the file on disk and the change
 * mark alone. The probe's log shows which events reached the plugin and in what order.
 */
#include "host/probe.h"
#include "platform/core/error.h"
#include "support/files.h"
#include "support/test.h"

#include <QRegularExpression>

#include <random>

#include <dlfcn.h>

namespace {

using namespace host;
using test::scratchPath;
using test::wallFile;
using testing::ElementsAre;

class HostWorkspace : public testing::Test {
protected:
    HostWorkspace() { workspace.loadPlugin(test::probePath()); }

    std::vector<ObjectId> ids() const { return workspace.host.view.visibleObjects(); }

    // Matches an error whose message contains the path, wherever it stands in the text.
    static auto failsNaming(const QString &path)
    {
        return testing::ThrowsMessage<platform::Error>(testing::HasSubstr(path.toStdString()));
    }

    Workspace workspace;
    const QString project = scratchPath("project.KXF");
};

TEST_F(HostWorkspace, SavesModelsAndEntriesAndOpensThemWithTheSameIds)
{
    workspace.open(wallFile("b.ifc"));
    workspace.add(wallFile("a.step"));
    // The same file a second time must give a third object with an id of its own, although the
    // GUIDs are equal.
    workspace.add(wallFile("b.ifc"));
    workspace.host.project.entries["empty"] = "";
    const std::vector<ObjectId> saved = ids();
    ASSERT_EQ(saved.size(), 3);
    workspace.saveProject(project);

    workspace.open(wallFile("a.step"));
    // The wall of a.step was second of three when saved and is now alone, yet has the same id.
    EXPECT_THAT(ids(), ElementsAre(saved[1])) << "an id does not depend on the other models";
    EXPECT_FALSE(workspace.host.project.entries.contains("../data"));

    workspace.open(project);
    EXPECT_EQ(ids(), saved);
    // The entry's name reads like a path but must come back exactly as it was. The open model
    // before this had no such entry.
    EXPECT_EQ(workspace.host.project.entries["../data"], "saved");
    EXPECT_TRUE(workspace.host.project.entries.contains("empty"));
}

TEST_F(HostWorkspace, SavesAndOpensAProjectWithNothingInIt)
{
    // Unloaded first, so the plugin can add no entry to the project.
    workspace.unloadPlugin();
    workspace.saveProject(project);
    EXPECT_TRUE(workspace.open(project));
}

TEST_F(HostWorkspace, ReportsEventsAndNeverOffersTheProjectAgainForAnAddedModel)
{
    const QString sample = test::binaryPath("samples/office.kxf");
    workspace.open(sample);
    workspace.add(sample);
    workspace.setTheme(Theme::Dark);
    // Opening the sample gives one "load-project"; adding the same file gives "add" and no second
    // one.
    EXPECT_EQ(test::probeLog(workspace), "clear load-project add list theme2");
    EXPECT_EQ(workspace.host.project.loadedPath, sample);
    EXPECT_TRUE(workspace.isModified());

    workspace.unloadPlugin();
    // With RTLD_NOLOAD the call returns null unless the library is still in the process, so this
    // proves that it was really unloaded.
    EXPECT_EQ(dlopen(qPrintable(test::probePath()), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_TRUE(workspace.host.buttons.all().empty());
    workspace.loadPlugin(test::probePath());
    // A plugin loaded while a project is open is offered that project at once.
    EXPECT_EQ(test::probeLog(workspace), "load-project");
}

TEST_F(HostWorkspace, KeepsTheOpenModelWhenAFileIsBadOrThePluginRefuses)
{
    workspace.open(wallFile("a.ifc"));
    workspace.saveProject(project);
    const std::vector<ObjectId> before = ids();
    QByteArray flipped = test::readFile(project);
    // Inverts every bit of one byte and keeps the length, so the damage cannot show in the file's
    // size.
    flipped[60] = char(~flipped[60]);

    // Cutting 9 bytes from the model leaves its last keyword as "END-ISO-", with the wall itself
    // still whole.
    const std::pair<const char *, QByteArray> files[] = {{"empty.kxf", ""},
                                                         {"cut.kxf", test::readFile(project).chopped(30)},
                                                         {"flipped.kxf", flipped},
                                                         {"cut.ifc", test::readFile(wallFile("b.ifc")).chopped(9)}};
    // The second path is the scratch folder itself, which exists but is no file.
    QStringList paths{scratchPath("missing.ifc"), scratchPath()};
    for (const auto &[name, content] : files)
        test::writeFile(paths.emplace_back(scratchPath(name)), content);
    for (const QString &path : paths) {
        EXPECT_THAT([&] { workspace.open(path); }, failsNaming(path));
        EXPECT_THAT([&] { workspace.add(path); }, failsNaming(path));
    }

    workspace.host.callbacks.can_clear_model = [] { return false; };
    // A refusal by the plugin is no error: open returns false and does not throw.
    EXPECT_FALSE(workspace.open(wallFile("b.ifc")));
    EXPECT_EQ(ids(), before);
    // The log still holds just the events of the first open, so the plugin was told nothing of the
    // failed ones.
    EXPECT_EQ(test::probeLog(workspace), "clear load");
}

TEST_F(HostWorkspace, KeepsTheOldFileAndTheChangeMarkWhenSavingFails)
{
    workspace.open(wallFile("a.ifc"));
    test::writeFile(project, "old");
    workspace.host.buttons.click(1);
    const test::FileSizeLimit fullDisk(50);
    EXPECT_THAT([&] { workspace.saveProject(project); }, failsNaming(project));
    // The old content must outlast the attempt, so a save may not empty the target before the new
    // data is complete.
    EXPECT_EQ(test::readFile(project), "old");
    EXPECT_TRUE(workspace.isModified());
}

TEST_F(HostWorkspace, SavingOnAFullDiskSaysSo)
{
    const test::FullDisk disk(4096);
    if (disk.folder().isEmpty())
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    workspace.open(wallFile("a.ifc"));
    std::mt19937 random(1);
    QByteArray noise;
    // Random letters hardly compress: each of the 26 carries about 4.7 bits, so 20,000 need some
    // 11,700 bytes however they are packed, well past the 4096 the disk is made with.
    for (int i = 0; i < 20'000; ++i)
        noise += char('a' + random() % 26);
    workspace.host.project.entries["noise"] = noise;
    const QString path = disk.folder() + "/project.kxf";
    EXPECT_THAT([&] { workspace.saveProject(path); },
                testing::ThrowsMessage<platform::Error>(
                    testing::StrEq((path + " cannot be written: " + qt_error_string(ENOSPC) + ".").toStdString())));
}

TEST_F(HostWorkspace, SampleListsOnlyObjectsOfTheSampleBuilding)
{
    workspace.open(test::binaryPath("samples/office.kxf"));
    const QString selectors = workspace.host.project.entries["selectors.selectors"];
    int listed = 0;
    // Adds one for each listed id that the model can find.
    for (const auto &match : QRegularExpression(R"((\d+)</Id>)").globalMatch(selectors))
        listed += workspace.host.model.find(match.captured(1).toULongLong()) != nullptr;
    EXPECT_EQ(listed, 5);
}

} // namespace

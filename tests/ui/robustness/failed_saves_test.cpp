// Saves that fail part-way: of the project and of the settings.
#include "frame/viewer/functions.h"
#include "platform/core/error.h"
#include "platform/core/os.h"
#include "support/files.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/robustness/replaced_export.h"

#include <QDir>

using namespace testing;

namespace {

class FailedSave : public test::MainWindow {
protected:
    void reopenProject()
    {
        ASSERT_TRUE(workspace.open(project));
        test::settle();
    }

    const QString project = test::scratchPath("office.kxf");
};

/// The stand-in host refuses a write without bytes.
bool writeHalf(viewer::PluginId id, const void *bytes, std::uint32_t size)
{
    return viewer::write_kxf_v2(id, bytes, size / 2) && viewer::write_kxf_v2(id, nullptr, size - size / 2);
}

TEST_F(FailedSave, AProjectOnAFullDiskKeepsItsOldGroupsAndTheNewOnesAreSavedLater)
{
    workspace.saveProject(project);
    const QByteArray saved = test::readFile(project);
    run("actionMoveGroupsDown");
    const QStringList moved = names();
    {
        const test::FileSizeLimit fullDisk(saved.size() / 2);
        EXPECT_THROW(workspace.saveProject(project), platform::Error);
    }
    EXPECT_EQ(test::readFile(project), saved);
    EXPECT_TRUE(workspace.isModified());

    workspace.saveProject(project);
    reopenProject();
    EXPECT_EQ(names(), moved);
}

TEST_F(FailedSave, AnEntryThatTheHostDoesNotTakeWholeIsReportedAndTheOldOneStays)
{
    viewer::load_viewer_functions();
    viewer::load_viewer_plugin_qv_functions();
    for (auto *write : {&writeHalf, decltype(&writeHalf){}}) {
        const test::ReplacedExport replaced("write_kxf_v2", reinterpret_cast<void *>(write));
        restart();
        openMainWindow();
        run("actionMoveGroupsDown");

        const auto box = test::answerBox(QMessageBox::Ok);
        workspace.saveProject(project);
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_TRUE(workspace.isModified());
        reopenProject();
        ASSERT_EQ(names(), sampleGroups);
    }
}

TEST_F(FailedSave, SettingsAndGridLayoutsSurviveAnUnloadOnAFullDisk)
{
    const QDir folder(platform::dataFolder(platform::DataFolder::Local) + "/Tavrosk/Pentrova");
    const auto files = [&] {
        std::map<QString, QByteArray> contents;
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            contents[name] = test::readFile(folder.filePath(name));
        return contents;
    };
    restart();
    const auto saved = files();
    ASSERT_THAT(saved, ElementsAre(Pair("grids.xml", SizeIs(Gt(60))), Pair("settings.xml", SizeIs(Gt(60)))));

    openMainWindow().resize(700, 500);
    run("actionAutoView");
    {
        const test::FileSizeLimit fullDisk(60);
        workspace.unloadPlugin();
    }
    EXPECT_EQ(files(), saved);
}

} // namespace

/*
 * Works the main window with mouse, keys and answered message boxes, and runs the host program as
 * a process of its own. The window tests share a fixture with a site, a wall and a door, and with
 * the probe plugin loaded; what the plugin saw is read back from its log in the project's entries.
 * Some of its events arrive only when the event loop runs, so the point at which a test reads the
 * log matters. The program tests judge the exit code, the error output and the picture file.
 */
#include "frame/viewer/functions.h"
#include "host/probe.h"
#include "host/window/main_window.h"
#include "host/window/object_tree.h"
#include "support/test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

#include <csignal>

#include <sys/resource.h>

namespace {

using namespace host;
using testing::ElementsAre;

class HostWindow : public testing::Test {
protected:
    HostWindow()
    {
        Model model;
        model.addObject({.entity = "IfcSite"});
        model.addProperties(model.addObject({.entity = "IfcWall", .parent = 1}), "Set", {real("Width", 0.3, "m")});
        model.addObject({.entity = "IfcDoor", .parent = 1});
        // The model is opened before the plugin is loaded, so the probe's log starts with "load"
        // alone. The objects have the ids 1 to 3 in the order they were added.
        workspace.open(std::move(model));
        workspace.loadPlugin(test::probePath(), &window);
        window.show();
        // Key presses reach shortcuts only in an active window, so the tests must not start before
        // it is.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Aims at the middle of the row as it is laid out on the screen, so the row must be in view.
    void clickObject(ObjectId id)
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(tree->indexOf(id)).center());
    }

    // Must be called before the step that opens the box. That step blocks in the box's own event
    // loop, which then runs the posted click; the box has to be open by then for findChild to find
    // it.
    void answerNextBox(QMessageBox::StandardButton button)
    {
        platform::post(&window, [this, button] { window.findChild<QMessageBox *>()->button(button)->click(); });
    }

    // The two members below come from the window, so it has to be declared first.
    MainWindow window;
    Workspace &workspace = window.workspace();
    ObjectTree *tree = window.objectTree();
};

TEST_F(HostWindow, SharesTheSelectionWithThePluginBothWays)
{
    clickObject(2);
    EXPECT_THAT(workspace.host.view.selectedObjects(), ElementsAre(2));
    EXPECT_EQ(window.findChild<QTreeWidget *>()->findItems("0.3 m", Qt::MatchRecursive, 1).size(), 1);

    window.findChild<QAction *>("pluginButton1")->trigger();
    EXPECT_EQ(tree->selectionModel()->selectedRows().size(), 3);
    // The plugin's button selected all three rows at once, but the plugin hears of the new
    // selection only after the event loop has run.
    EXPECT_EQ(test::probeLog(workspace), "load selection click1");
    QCoreApplication::processEvents();
    EXPECT_EQ(test::probeLog(workspace), "load selection click1 selection");
}

TEST_F(HostWindow, OffersThePluginsContextMenuAndItsShortcuts)
{
    const auto menu = window.createContextMenu();
    const QAction *button = menu->actions().at(3);
    // Qt takes a single ampersand as the mark of a shortcut letter, so a literal one is doubled.
    EXPECT_EQ(button->text(), "R&&D");
    EXPECT_FALSE(button->isEnabled());
    menu->actions().at(4)->menu()->actions().at(0)->trigger();

    // With nothing selected the shortcut does nothing. After the click on the door it works, so
    // the log holds "click2" once.
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    clickObject(3);
    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(test::probeLog(workspace), "load click4 selection click2");
}

TEST_F(HostWindow, RendersTheTreeBottomRowFirstInRedGreenBlue)
{
    viewer::load_viewer_functions();
    const viewer::PluginId pid = workspace.host.pluginId();
    viewer::assign_color(pid, 2, 0xFF0000FF, 0, FillColor, 0);
    const QSize size = tree->size();
    // Three bytes for each pixel, with no padding at the end of a row.
    std::vector<std::uint8_t> pixels(3 * size.width() * size.height());
    ASSERT_TRUE(viewer::render_screenshot(pid, size.width(), size.height(), pixels.data()));

    const QPoint swatch = tree->viewport()->pos() + QPoint(10, tree->visualRect(tree->indexOf(2)).center().y()) +
                          QPoint(tree->columnViewportPosition(ObjectTreeModel::Color), 0);
    // Rows count from the bottom: in a picture 100 high, y = 10 is row 89. The assigned 0xFF0000FF
    // must come out as 255, 0, 0, so its lowest byte is red.
    const std::size_t offset = 3 * ((size.height() - 1 - swatch.y()) * size.width() + swatch.x());
    EXPECT_THAT(std::span(pixels).subspan(offset, 3), ElementsAre(255, 0, 0));
}

TEST_F(HostWindow, AsksAboutUnsavedChangesBeforeOpeningAndClosing)
{
    const QString project = test::scratchPath("p.kxf");
    workspace.open(test::wallFile("a.ifc"));
    workspace.saveProject(project);
    // The saved project holds one wall and the open model now two; the counts below tell the two
    // states apart.
    workspace.add(test::wallFile("b.ifc"));
    EXPECT_TRUE(window.isWindowModified());

    answerNextBox(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    answerNextBox(QMessageBox::Cancel);
    window.open(test::wallFile("c.ifc"));
    EXPECT_EQ(workspace.host.model.objects().size(), 2);

    // Saving must come before opening: the project then has both walls, where the file as it was
    // would give one. Nothing is unsaved afterwards, so the window closes without a box.
    answerNextBox(QMessageBox::Save);
    window.open(project);
    EXPECT_EQ(workspace.host.model.objects().size(), 2) << "what was just saved is what is opened";
    EXPECT_TRUE(window.close());
}

TEST(HostProgram, WritesAPictureOrOneMessageThatNamesTheBadFile)
{
    const QString picture = test::scratchPath("picture.png");
    const auto run = [&](const QStringList &arguments) {
        QProcess process;
        process.start(test::binaryPath("pentrova-host"), QStringList{"--screenshot", picture} + arguments);
        EXPECT_TRUE(process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit);
        return std::pair(process.exitCode(), QString(process.readAllStandardError()));
    };

    // Each list ends with the path that the message has to name. The last one gives --screenshot a
    // second time, and the later path counts.
    for (const QStringList &arguments : {QStringList{test::scratchPath("missing.ifc")},
                                         {"--plugin", test::wallFile("a.ifc")},
                                         {"--screenshot", test::scratchPath("missing/picture.png")}}) {
        const auto [code, errors] = run(arguments);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(arguments.last())) << errors.toStdString();
    }
    // No failed run may leave a picture behind; the next run then has to write it.
    EXPECT_TRUE(QImage(picture).isNull());

    EXPECT_EQ(run({test::binaryPath("samples/office.kxf"), test::wallFile("a.ifc")}).first, 0);
    EXPECT_GT(QImage(picture).width(), 900);
}

TEST(HostProgram, NamesAPictureThatWouldPassTheFileSizeLimit)
{
    const QString picture = test::scratchPath("picture.png");
    QProcess process;
    // The system's signal past the limit ends a process that does not ignore it. The test's process may ignore it,
    // so the host starts with the default, as from a shell.
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers only the soft limit and keeps the hard one as it was read.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // Under the sanitizers the leak check at exit runs a tracer, which the limit may bring down with a report of its
    // own; the other tests check the host for leaks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Appended, so options that are already set stay in force.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(test::binaryPath("pentrova-host"), {"--screenshot", picture, test::binaryPath("samples/office.kxf")});
    ASSERT_TRUE(process.waitForFinished(120'000));
    // When a process dies by a signal, Qt gives the signal's number as the exit code, which the
    // message prints.
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by signal " << process.exitCode();
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString(process.readAllStandardError()).toStdString(),
              ("pentrova-host: " + picture + " cannot be written: " + qt_error_string(EFBIG) + ".\n").toStdString());
}

} // namespace

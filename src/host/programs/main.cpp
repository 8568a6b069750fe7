// pentrova-host: opens IFC models and projects with a plug-in, in place of Korveth.
#include "host/window/main_window.h"
#include "host/window/screenshot.h"
#include "platform/core/error.h"
#include "platform/core/os.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <csignal>
#include <iostream>

namespace {

/// How long a plug-in gets to lay its window out before the picture is taken.
constexpr int settlingMilliseconds = 300;

struct Options {
    QString plugin;
    std::optional<QString> screenshot;
    bool click = false;
    QStringList files;
};

/// Runs without a display, and ends the process for --help or a wrong option.
Options parseOptions(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Opens IFC models and projects (.kxf) with a plug-in.");
    parser.addHelpOption();
    parser.addOptions(
        {{"plugin", "The plug-in module; plugins/pentrova.so by default.", "FILE",
          QCoreApplication::applicationDirPath() + "/plugins/pentrova.so"},
         {"screenshot", "Click the plug-in's main button, write a picture of the windows and exit.", "PNG"},
         {"click", "Click the plug-in's main button once the files are open."}});
    parser.addPositionalArgument("FILE", "The first is opened, the others are added to it.", "[FILE...]");
    parser.process(application);
    return {.plugin = parser.value("plugin"),
            .screenshot = parser.isSet("screenshot") ? std::optional(parser.value("screenshot")) : std::nullopt,
            .click = parser.isSet("click"),
            .files = parser.positionalArguments()};
}

/// The offscreen platform warns of each window-manager feature that it lacks.
void logUnlessOffscreenNotice(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

void clickMainButton(host::MainWindow &window)
{
    host::Buttons &buttons = window.workspace().host.buttons;
    buttons.click(buttons.mainButton());
}

void takeScreenshot(const Options &options)
{
    host::MainWindow window;
    window.show();

    // Nobody is there to answer a modal dialog. One that the click opens is pictured before it is dismissed.
    QImage picture;
    bool clicked = false;
    QTimer timer;
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (clicked && picture.isNull())
            picture = host::pictureOfWindows(&window);
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            std::cerr << "Dismissed a dialog: " << dialog->windowTitle().toStdString() << '\n';
            dialog->reject();
        }
        loop.quit();
    });
    timer.start(settlingMilliseconds);

    window.workspace().loadPlugin(options.plugin, &window);
    for (const QString &file : options.files)
        window.workspace().add(file);
    clicked = true;
    timer.start();
    clickMainButton(window);
    if (picture.isNull())
        loop.exec();
    window.workspace().unloadPlugin();

    QBuffer png;
    QString reason = "the picture cannot be encoded";
    if (!picture.save(&png, "PNG") || !platform::replaceFile(*options.screenshot, png.data(), &reason))
        throw platform::Error(QString("%1 cannot be written: %2.").arg(*options.screenshot, reason));
}

int runInteractively(const Options &options)
{
    host::MainWindow window;
    window.show();
    // Queued, so that a message box at start-up has the event loop around it.
    platform::post(&window, [&] {
        window.attempt([&] { window.workspace().loadPlugin(options.plugin, &window); });
        for (const QString &file : options.files)
            window.attempt([&] { window.workspace().add(file); });
        if (options.click)
            clickMainButton(window);
    });
    // Windows that the plug-in has left open must not keep the host running.
    window.OnClose = [] { QCoreApplication::exit(); };
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
try {
    // Past the file-size limit a write then fails with EFBIG, which a save reports, in place of ending the process and
    // the user's unsaved work with it.
    std::signal(SIGXFSZ, SIG_IGN);
    const Options options = parseOptions(argc, argv);
    if (options.screenshot) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(logUnlessOffscreenNotice);
    } else if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                   qEnvironmentVariableIsEmpty)) {
        throw platform::Error("There is no display. --screenshot works without one.");
    }

    // Qt warns when it has no runtime folder, as on a machine without a desktop.
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder.path()));

    int nameOnly = 1; // Qt has a --plugin option of its own
    const QApplication application(nameOnly, argv);
    if (!options.screenshot)
        return runInteractively(options);
    takeScreenshot(options);
    return 0;
} catch (const std::exception &error) {
    std::cerr << "pentrova-host: " << error.what() << '\n';
    return 1;
}

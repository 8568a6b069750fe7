/*
 * Hands files, folders and URLs to the programs of the user's desktop, and sounds the alarm.
 * Opening goes through Qt, while the default program is worked out here: from extension to MIME
 * type, to the desktop entries listed for that type, to the executable in the entry's command.
 * Selecting a file in the file manager is a D-Bus request, with opening its folder as the
 * fallback.
 */
#include "controls/util/desktop.h"

#include "foundation/files/system_info.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace {

/// From a file of the desktop's "[group]" and "key=value" form, whose values QSettings would cut at a semicolon.
QString desktopValue(const QString &path, const QString &group, const QString &key)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each header switches the group on or off, so the same key in another group is passed
        // over. The value is all that follows the first equals sign, so later ones stay in it.
        if (line.startsWith(u'['))
            inGroup = line == '[' + group + ']';
        else if (inGroup && line.section(u'=', 0, 0).trimmed() == key)
            return line.section(u'=', 1).trimmed();
    }
    return {};
}

/// The user's choices first.
QStringList applicationsFor(const QString &mimeType)
{
    // The order is the priority: get_default_browser() takes the first application that can be
    // run.
    const struct {
        QStandardPaths::StandardLocation location;
        const char *file;
        const char *group;
    } sources[] = {
        {QStandardPaths::GenericConfigLocation, "mimeapps.list", "Default Applications"},
        {QStandardPaths::ApplicationsLocation, "mimeapps.list", "Default Applications"},
        {QStandardPaths::ApplicationsLocation, "mimeinfo.cache", "MIME Cache"},
    };
    QStringList applications;
    for (const auto &source : sources) {
        // A file without the MIME type gives an empty text, which the split turns into no entries.
        for (const QString &path : QStandardPaths::locateAll(source.location, source.file))
            applications += desktopValue(path, source.group, mimeType).split(u';', Qt::SkipEmptyParts);
    }
    return applications;
}

} // namespace

QString get_open_file_name(const QString &extension)
{
    // For "pdf" this gives "Plik PDF (*.pdf)".
    const QString filter = "Plik " + extension.toUpper() + " (*." + extension + ")";
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), {}, {}, filter);
}

bool shell_execute_open(const QString &path, QWidget *)
{
    if (path.isEmpty())
        return false;
    const QUrl url(path);
    const QFileInfo file(path);
    // A text without a scheme counts as a local path. An existing file is also opened as one when
    // its name would parse as a URL with a scheme.
    return QDesktopServices::openUrl(url.isRelative() || file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath())
                                                                       : url);
}

bool get_default_browser(QString &program, const QString &extension)
{
    program.clear();
    // Only the name is matched, so "tmp." with the extension need not exist. An unknown extension
    // gives the default type, which counts as no answer.
    const QMimeType type = QMimeDatabase().mimeTypeForFile("tmp." + extension, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        return false;
    for (const QString &application : applicationsFor(type.name())) {
        // An entry that is not installed is located as an empty path, which yields no command, and
        // the loop moves on to the next application.
        const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, application);
        const QStringList command = QProcess::splitCommand(desktopValue(entry, "Desktop Entry", "Exec"));
        if (!command.isEmpty())
            program = QStandardPaths::findExecutable(command.front());
        if (!program.isEmpty())
            return true;
    }
    return false;
}

bool browse_to_file(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    // A comma would end the array's element.
    const QString url = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded).replace(u',', "%2C");
    const QStringList request{"--print-reply",
                              "--reply-timeout=3000",
                              "--dest=org.freedesktop.FileManager1",
                              "/org/freedesktop/FileManager1",
                              "org.freedesktop.FileManager1.ShowItems",
                              "array:string:" + url,
                              "string:"};
    // Because of --print-reply, dbus-send waits for the answer and exits with an error if the
    // service is missing or refuses. A dbus-send that cannot be started gives a negative result,
    // so both cases open the folder.
    return QProcess::execute("dbus-send", request) == 0 || shell_execute_open(file.absolutePath());
}

void win_beep()
{
    static bool sounded = false;
    // The exchange sets the flag and answers its former value, so later calls return at once.
    if (std::exchange(sounded, true))
        return;
    for (int i = 0; i < 100; ++i)
        QApplication::beep();
    // The bell has one pitch, so the three closing tones differ only in time.
    for (int tone = 0; tone < 3; ++tone) {
        QApplication::beep();
        qv_sleep(500);
    }
}

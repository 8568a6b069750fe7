#include "controls/util/desktop.h"

#include "foundation/files/system_info.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

#include <utility>

QString get_open_file_name(const QString &extension)
{
    const QString filter = "Plik " + extension.toUpper() + " (*." + extension + ")";
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), {}, {}, filter);
}

bool shell_execute_open(const QString &path, QWidget *)
{
    if (path.isEmpty())
        return false;
    const QUrl url(path);
    const QFileInfo file(path);
    return QDesktopServices::openUrl(url.isRelative() || file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath())
                                                                       : url);
}

void win_beep()
{
    static bool sounded = false;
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

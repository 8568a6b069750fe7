#include "foundation/files/temp_files.h"

#include "foundation/files/paths.h"
#include "platform/core/format.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QUuid>

QString get_temp_path()
{
    return to_path(QDir::tempPath());
}

QString get_temp_filename(const QString &folder, const QString &extension, const QString &prefix)
{
    for (;;) {
        // The closing point stands for the extension, so that a point in the prefix is not taken for it.
        const QString name =
            platform::format(u"%s%08X.", prefix.isEmpty() ? "temp" : prefix, QRandomGenerator::global()->generate());
        const QFileInfo candidate(combine_filename(folder, name, extension));
        if (!candidate.exists() && !candidate.isSymLink())
            return candidate.filePath();
    }
}

QString get_guid_filename(const QString &folder, const QString &extension)
{
    return combine_filename(folder, QUuid::createUuid().toString(QUuid::WithoutBraces), extension);
}

bool get_temporary_filename(QString *path, const QString &prefix)
{
    QTemporaryFile file(get_temp_path() + strip_invalid_chars(prefix.left(3)) + "XXXXXX.tmp");
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    *path = file.fileName();
    return true;
}

QString get_temporary_filename()
{
    QString path;
    get_temporary_filename(&path, "tmp");
    return path;
}

/*
 * Answers whether files can be written, and creates or deletes them, mostly by trying the
 * operation and reporting the outcome.
 */
#include "foundation/files/file_access.h"

#include "foundation/files/find_file.h"
#include "foundation/files/paths.h"
#include "foundation/files/qvfl.h"
#include "platform/core/text.h"

#include <QDir>

bool has_write_access(const QString &path)
{
    if (const int handle = qvfl_get_handle(path); handle >= 0)
        return (qvfl_get_access(handle) & 2) == 0;

    // Only a file that the probe itself creates is deleted again.
    const int flags = QFileInfo::exists(path) ? 0 : QVFL_CREAT | QVFL_EXCL | QVFL_TEMPORARY;
    return qvfl_close(qvfl_sopen(path, QVFL_WRONLY | flags, QVFL_DENYNO));
}

bool create_file(const QString &path)
{
    qvfl_close(qvfl_open(path, QVFL_WRONLY | QVFL_CREAT | QVFL_EXCL));
    return QFileInfo(path).isFile();
}

bool remove_dir_files(const QString &folder, const QString &mask)
{
    const QString pattern = to_path(folder) + mask;
    // Split again because the mask may bring folders of its own; found names come without any
    // folder.
    const QString searched = Path_Parts::of(pattern).folder;
    // The search took its list when it was built, so deleting does not disturb the walk.
    for (Find_File file(pattern); file.get_name(); file.Next()) {
        if (!QFile::remove(searched + platform::fromWide(file.get_name())))
            return false;
    }
    return true;
}

bool remove_directory_with_files(const QString &path)
{
    // Checked first because QDir takes an empty path for the working directory.
    if (!QFileInfo(path).isDir())
        return false;
    // Without a trailing slash a link is seen as a link; with one, its target would be examined.
    const QString folder = QDir::cleanPath(path);
    return QFileInfo(folder).isSymLink() ? QFile::remove(folder) : QDir(path).removeRecursively();
}

/*
 * Maps folder numbers to paths, creates and enters folders, and answers questions about volumes.
 * The path getters all go through get_known_folder_path(). Creating is split between make_dir(),
 * for one level, and make_directories(), for all of them. Relative paths depend on the working
 * directory, which change_dir() alters, so the order of such calls matters.
 */
#include "foundation/files/folders.h"

#include "foundation/files/paths.h"
#include "platform/core/os.h"

#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

QString get_known_folder_path(int folder)
{
    switch (folder) {
    case FOLDER_LOCAL_APP_DATA:
        return platform::dataFolder(platform::DataFolder::Local);
    case FOLDER_ROAMING_APP_DATA:
        return platform::dataFolder(platform::DataFolder::Roaming);
    case FOLDER_COMMON_APP_DATA:
        return platform::dataFolder(platform::DataFolder::Common);
    case FOLDER_COMMON_DOCUMENTS:
        return platform::dataFolder(platform::DataFolder::Common) + "/doc";
    // Both numbers share one folder, with none apart for 32-bit programs.
    case FOLDER_PROGRAM_FILES:
    case FOLDER_PROGRAM_FILES_32:
        return "/opt";
    case FOLDER_DOCUMENTS:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case FOLDER_MUSIC:
        return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    case FOLDER_VIDEOS:
        return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    case FOLDER_DESKTOP:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case FOLDER_FONTS:
        return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    case FOLDER_PICTURES:
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case FOLDER_HOME:
        return QDir::homePath();
    default:
        return {};
    }
}

QString get_app_data_path(int kind)
{
    if (kind == APP_DATA_ROAMING)
        return get_known_folder_path(FOLDER_ROAMING_APP_DATA);
    return get_known_folder_path(kind == APP_DATA_COMMON ? FOLDER_COMMON_APP_DATA : FOLDER_LOCAL_APP_DATA);
}

QString get_program_files_path()
{
    return get_known_folder_path(FOLDER_PROGRAM_FILES);
}

QString get_program_files32_path()
{
    return get_known_folder_path(FOLDER_PROGRAM_FILES_32);
}

QString get_common_documents_path()
{
    return get_known_folder_path(FOLDER_COMMON_DOCUMENTS);
}

QString create_app_data_path(int kind, std::initializer_list<QString> names)
{
    QString path = get_app_data_path(kind);
    // Names nest in order, so "a" and "b" lead to a/b below the data folder.
    for (const QString &name : names)
        path = combine_paths(path, name);
    make_directories(path, false);
    return path;
}

QString combine_and_create_paths(const QString &a, const QString &b)
{
    const QString path = combine_paths(a, b);
    make_directories(path, false);
    return path;
}

int make_dir(const QString &path)
{
    // The test comes first because mkdir() fails for a folder that exists. With no "a", making
    // "a/b" gives -1.
    return !path.isEmpty() && (QFileInfo(path).isDir() || QDir().mkdir(path)) ? 0 : -1;
}

bool make_directories(const QString &path, bool path_is_file)
{
    // For a file x/y/z.txt only x/y is made; a bare file name has no folder, which counts as
    // success.
    const QString folder = path_is_file ? Path_Parts::of(path).folder : path;
    return folder.isEmpty() || QDir().mkpath(folder);
}

QString make_backup_dir_file_name(const QString &folder_path, const QString &file, const char16_t *extension)
{
    const QString backup = add_dir(folder_path, "backup");
    // Makes one level only, so folder_path must exist already; a failure here does not change the
    // name returned.
    make_dir(backup);
    return change_file_and_ext(backup, Path_Parts::of(file).name.toStdU16String().c_str(), extension);
}

int change_dir(const QString &path)
{
    return path.isEmpty() || QDir::setCurrent(path) ? 0 : -1;
}

int set_current_dir(const QString &path)
{
    // A bare file name has an empty folder part, so the directory stays and the answer is 0.
    return change_dir(Path_Parts::of(path).folder);
}

bool drive_nb_ready(int drive)
{
    return drive == 0 && !get_current_dir().isEmpty();
}

bool drive_ready(QChar letter)
{
    // Counts from A as 1, so c gives 3; no letter gives 0, the only number that can be ready.
    return letter.isLetter() && drive_nb_ready(letter.toUpper().unicode() - u'A' + 1);
}

bool check_full_name_ready(const QString &path)
{
    return is_full_file_name(path);
}

bool find_cd_rom(QString *mount_point)
{
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Discs are told by their file system alone. The pointer must not be null, and is written
        // only on a match.
        if (volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf") {
            *mount_point = volume.rootPath();
            return true;
        }
    }
    return false;
}

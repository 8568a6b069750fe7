// The well-known folders, creating and entering folders, and volumes.
#pragma once

#include <QString>

#include <initializer_list>

enum AppDataType : int { APP_DATA_LOCAL, APP_DATA_ROAMING, APP_DATA_COMMON };

enum Known_Folder : int {
    FOLDER_DOCUMENTS = 5,
    FOLDER_MUSIC = 13,
    FOLDER_VIDEOS = 14,
    FOLDER_DESKTOP = 16,
    FOLDER_FONTS = 20,
    FOLDER_ROAMING_APP_DATA = 26,
    FOLDER_LOCAL_APP_DATA = 28,
    FOLDER_COMMON_APP_DATA = 35,
    FOLDER_PROGRAM_FILES = 38,
    FOLDER_PICTURES = 39,
    FOLDER_HOME = 40,
    FOLDER_PROGRAM_FILES_32 = 42,
    FOLDER_COMMON_DOCUMENTS = 46,
};

// These have no trailing slash and need not exist.

/// Takes a Known_Folder; empty for any other number.
QString get_known_folder_path(int folder);
/// Takes an AppDataType; any other number counts as local.
QString get_app_data_path(int kind);
QString get_program_files_path();
QString get_program_files32_path();
QString get_common_documents_path();

/// Both return the combined folder, whether or not it could be created.
QString create_app_data_path(int kind, std::initializer_list<QString> names);
QString combine_and_create_paths(const QString &a, const QString &b);

/// Creates one level: 0 when the folder exists afterwards, else -1.
int make_dir(const QString &path);
/// Creates every missing level of a folder, or of the folder that holds a file. True when they all exist afterwards.
bool make_directories(const QString &path, bool path_is_file);
/// The name of the file's copy in "backup" below a folder that ends in a slash; "backup" is created.
/// A null extension is taken from the folder path.
QString make_backup_dir_file_name(const QString &folder_path, const QString &file, const char16_t *extension);

/// Both change the working directory of the whole process, set_current_dir() to the path's folder part.
/// 0, also when there is nothing to change to, or -1.
int change_dir(const QString &path);
int set_current_dir(const QString &path);

/// There are no drives but number 0, the one that holds the working directory.
bool drive_nb_ready(int drive);
bool drive_ready(QChar letter);
/// Whether the path is absolute, which puts it on the root volume.
bool check_full_name_ready(const QString &path);
/// Finds where the first optical disc is mounted.
bool find_cd_rom(QString *mount_point);

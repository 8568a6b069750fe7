// Splitting, joining and cleaning path texts. Nothing here changes the file system.
#pragma once

#include <QString>

#include <exception>

inline constexpr QStringView Path_Ext_temp = u".temp";

struct Path_Parts {
    QString folder; ///< up to and including the last slash
    QString name;
    QString extension; ///< from the last point on

    static Path_Parts of(const QString &path);
    /// Supplies the folder's slash and the extension's point where they are missing.
    QString merged() const;
};

/// What extract_from_path() keeps. Paths have no drive here, so that bit selects nothing.
enum Path_Part : unsigned { PATH_DRIVE = 1, PATH_FOLDER = 2, PATH_NAME = 4, PATH_EXTENSION = 8 };

QString extract_from_path(const QString &path, unsigned parts);
/// What follows the last slash, as a view into the path; null for an empty path.
QStringView get_file_name_ptr(QStringView path);
/// The absolute folder that holds the file, ending in a slash.
QString extract_file_dir(const QString &path);
/// Whether the name starts at the root.
bool is_full_file_name(const QString &name);

/// Both end a path in a slash, unless it is empty.
QString to_path(const QString &path);
QString normalize_path(const QString &path);

/// In both an absolute second part replaces the first, and a zero character throws platform::Error.
/// combine_paths() ends in a slash; combine_filename() replaces any extension that the name has.
QString combine_paths(const QString &a, const QString &b);
QString combine_filename(const QString &folder, const QString &name, const QString &extension);

/// Null keeps that part.
QString change_file_and_ext(const QString &path, const char16_t *name, const char16_t *extension);
/// Add and remove the innermost folder; the file name stays.
QString add_dir(const QString &path, const QString &folder);
QString del_dir(const QString &path, QString *removed = nullptr);

/// Removes "." and resolves ".." by the text alone. The path's first component is never removed by a "..".
QString repaire_path(const QString &path);
/// Ends in a slash.
QString get_current_dir();
/// Make a folder (then ending in a slash) and a file name absolute; only a relative one is also repaired.
QString extend_path_to_current(const QString &path);
QString extend_filename_to_current_path(const QString &path);

/// Replaces by "_" the line breaks and each of " / : < > ? \ |
QString strip_invalid_chars(QString text);
/// At most `max_count` characters of a Windows-1250 path.
QString path_ansi_to_wide(const char *text, qsizetype max_count);
/// The file name that an error's message holds between double quotes; empty when there is none.
QString GetFilePath(const std::exception &error);

// Probing, creating and deleting files by path.
#pragma once

#include <QString>

/// Whether the file could be written, or created. Leaves nothing behind and changes nothing.
bool has_write_access(const QString &path);
/// Creates an empty file unless there is one. True when it exists afterwards.
bool create_file(const QString &path);

/// Deletes the plain files that match; stops with false at the first that cannot be deleted.
bool remove_dir_files(const QString &folder, const QString &mask);
/// Deletes a folder with all in it, without following links. False also when there is no such folder.
bool remove_directory_with_files(const QString &path);

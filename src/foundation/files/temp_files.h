// Names for temporary and unique files.
#pragma once

#include <QString>

/// The system's temporary folder, ending in a slash.
QString get_temp_path();

/// A name that is free in the folder: the prefix ("temp" when empty) and eight hexadecimal digits. No file is made.
QString get_temp_filename(const QString &folder, const QString &extension, const QString &prefix);
/// A new GUID, in lower case and without braces, as a name in the folder. No file is made.
QString get_guid_filename(const QString &folder, const QString &extension);

/// Creates an empty ".tmp" file in the temporary folder; its name starts with up to three characters of the prefix.
bool get_temporary_filename(QString *path, const QString &prefix);
/// The same with the prefix "tmp"; empty on failure.
QString get_temporary_filename();

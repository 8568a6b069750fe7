// A whole file as one zlib stream, with no archive around it.
#pragma once

#include <QString>

class Archive_Progress;
class QIODevice;

/// 0 on success; -1 when a file cannot be opened, read or written; zlib's code when it refuses the level.
int zip(const QString &source, const QString &target, int level);
int zip(QIODevice &source, QIODevice &target, int level);

/// 0 on success; -1 as for zip(); -3 for data that is damaged or ends early. The target keeps what was decompressed.
int unzip(const QString &source, const QString &target);
int unzip(QIODevice &source, QIODevice &target);

/// The same between two handles of the file layer, from their current positions.
int zip_into_from(int target, int source, int level, Archive_Progress *progress = nullptr);
int unzip_into_from(int target, int source);

// What is asked of the operating system beyond Qt's file classes.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

enum class DataFolder {
    Local,   ///< XDG_CONFIG_HOME
    Roaming, ///< XDG_DATA_HOME
    Common,  ///< the first of XDG_DATA_DIRS
};

/// Without a trailing separator. The folder need not exist.
QString dataFolder(DataFolder which);

/// The absolute path of the module or program that holds the address; empty when none does.
QString modulePath(const void *address);

enum class LockMode { Shared, Exclusive };

/// Takes an advisory lock on an open file without waiting; closing the file releases it. False only when someone
/// else holds a lock in the way: a file system without locks refuses nothing.
bool tryLockFile(int descriptor, LockMode mode);

/// What an open of a file does with it, and what it denies to every other open of the file while it lasts.
struct FileShare {
    bool reads = false;
    bool writes = false;
    bool deniesReading = false;
    bool deniesWriting = false;
};

/// Claims a share of an open file without waiting, once for each open. False when another open of the file, in this
/// process or another, does what this one denies or denies what this one does; nothing is claimed then. Duplicates
/// of the descriptor hold the claim with it, until the last of them is closed. Claims are advisory, a file system
/// without locks refuses nothing, and they do not meet the locks of tryLockFile(). The file stays as it is.
///
/// The claims are locks far past any end of file (from byte 2^62), so other programs' locks meet them only there.
/// Their flock() locks, and locks of a set length short of that, leave the shares as they are. A record lock (fcntl's
/// F_SETLK) of length 0, from any byte, turns the shares off while it lasts: beneath a write lock no claim can be
/// taken, so the open claims nothing, and beneath a read lock the system may report that lock in place of the claims,
/// which then go unseen. Two opens that should exclude each other then both succeed, and an open that empties the
/// file is not kept off it. An open-file-description lock (F_OFD_SETLK) of length 0 cannot be told from a claim of
/// another open, so while it lasts every open is refused, even a lone read-only one that denies nothing.
bool tryShareFile(int descriptor, FileShare share);

/// Makes the content the file's, all or nothing: it is written beside the file, flushed and renamed over it. An
/// existing file keeps its permissions and a symbolic link is followed. On failure the old file is untouched and
/// the reason goes to `error`.
[[nodiscard]] bool replaceFile(const QString &path, QByteArrayView content, QString *error = nullptr);

} // namespace platform

#include "platform/core/os.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// A share is marked by locks on bytes far beyond any end of file, one range of bytes for each thing that an open does
// or denies. Opens that can read share one read lock in the range; one that cannot holds a write lock on a byte of its
// own. Whoever holds a mark in a range, a test over the whole range finds it.
static_assert(sizeof(off_t) == 8);
constexpr off_t ShareMarks = off_t{1} << 62;
constexpr off_t MarkRange = off_t{1} << 16;

enum ShareRole { Reads, Writes, DeniesReading, DeniesWriting, ShareRoles };

constexpr ShareRole opposite(ShareRole role)
{
    constexpr ShareRole opposites[] = {DeniesReading, DeniesWriting, Reads, Writes};
    return opposites[role];
}

struct flock marks(short type, off_t start, off_t length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = ShareMarks + start;
    lock.l_len = length;
    return lock;
}

bool isRefusal(int error)
{
    return error == EAGAIN || error == EACCES;
}

/// Of the locks that the system reports, open-file-description locks are taken for marks, another program's too. A
/// program's record lock covers the marks when it reaches the end of file (length 0), but it is that program's
/// business.
bool isMark(const struct flock &lock)
{
    return lock.l_pid == -1;
}

/// Where a lock that the system reports ends, counted as marks() counts.
off_t endOf(const struct flock &lock)
{
    return lock.l_len == 0 ? ShareRoles * MarkRange : lock.l_start - ShareMarks + lock.l_len;
}

/// Impossible where the file system or another program's lock leaves no mark to take: the open claims nothing then.
enum class Marking { Marked, Refused, Impossible };

Marking mark(int descriptor, ShareRole role, bool readable)
{
    const off_t end = (role + 1) * MarkRange;
    for (off_t at = role * MarkRange; at < end;) {
        struct flock lock = marks(readable ? F_RDLCK : F_WRLCK, at, 1);
        if (fcntl(descriptor, F_OFD_SETLK, &lock) == 0)
            return Marking::Marked;
        if (!isRefusal(errno) || fcntl(descriptor, F_OFD_GETLK, &lock) != 0)
            return Marking::Impossible;
        if (lock.l_type == F_UNLCK) {
            ++at; // gone meanwhile
        } else if (isMark(lock)) {
            at = endOf(lock);
        } else {
            return Marking::Impossible;
        }
    }
    return Marking::Refused;
}

/// Steps over other programs' record locks. A mark beneath a shared one stays unseen, since the system reports only
/// one lock in the way.
bool isMarkedByOthers(int descriptor, off_t start, off_t end)
{
    while (start < end) {
        struct flock lock = marks(F_WRLCK, start, end - start);
        if (fcntl(descriptor, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
            return false;
        if (isMark(lock) ||
            (lock.l_start - ShareMarks > start && isMarkedByOthers(descriptor, start, lock.l_start - ShareMarks)))
            return true;
        start = endOf(lock);
    }
    return false;
}

bool isMarkedByOthers(int descriptor, ShareRole role)
{
    return isMarkedByOthers(descriptor, role * MarkRange, (role + 1) * MarkRange);
}

void unmark(int descriptor)
{
    struct flock lock = marks(F_UNLCK, 0, ShareRoles * MarkRange);
    fcntl(descriptor, F_OFD_SETLK, &lock);
}

/// The XDG rules: a value that is empty or relative is ignored.
QString absoluteOr(const QString &path, const QString &fallback)
{
    return QDir::cleanPath(path.startsWith(u'/') ? path : fallback);
}

} // namespace

QString dataFolder(DataFolder which)
{
    switch (which) {
    case DataFolder::Local:
        return absoluteOr(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath() + "/.config");
    case DataFolder::Roaming:
        return absoluteOr(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath() + "/.local/share");
    case DataFolder::Common:
        return absoluteOr(qEnvironmentVariable("XDG_DATA_DIRS").section(u':', 0, 0), "/usr/local/share");
    }
    return {};
}

QString modulePath(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

bool tryLockFile(int descriptor, LockMode mode)
{
    return flock(descriptor, (mode == LockMode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool tryShareFile(int descriptor, FileShare share)
{
    const int status = fcntl(descriptor, F_GETFL);
    if (status < 0)
        return true;
    const bool readable = (status & O_ACCMODE) != O_WRONLY;
    const bool held[] = {share.reads, share.writes, share.deniesReading, share.deniesWriting};

    // Every role is marked before the opposite roles are looked for, so that of two opens at the same moment at least
    // one sees the other.
    for (int role = 0; role < ShareRoles; ++role) {
        if (!held[role])
            continue;
        if (const Marking marking = mark(descriptor, ShareRole(role), readable); marking != Marking::Marked) {
            unmark(descriptor);
            return marking == Marking::Impossible;
        }
    }
    for (int role = 0; role < ShareRoles; ++role) {
        if (held[role] && isMarkedByOthers(descriptor, opposite(ShareRole(role)))) {
            unmark(descriptor);
            return false;
        }
    }
    return true;
}

bool replaceFile(const QString &path, QByteArrayView content, QString *error)
{
    QSaveFile file(path);
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };

    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // Qt records no error for a write that is cut short, as on a full disk; the call that refuses the rest tells why.
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t step = write(file.handle(), content.data() + done, std::size_t(content.size() - done));
        if (step > 0)
            done += step;
        else if (step == 0 || errno != EINTR)
            return fail(qt_error_string(step == 0 ? EIO : errno));
    }
    // Qt 6.4's commit() ignores a failure of its own sync.
    if (fsync(file.handle()) != 0 && errno != EINVAL)
        return fail(qt_error_string(errno));
    return file.commit() || fail(file.errorString());
}

} // namespace platform

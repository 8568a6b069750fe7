#include "foundation/files/qvfl.h"

#include "platform/core/os.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Built first and so destroyed last: settings are saved by the destructors of other static objects.
[[gnu::init_priority(101)]] std::vector<Qvfl_Slot> qvfl_dsc;

namespace {

constexpr const char *CreationTimeAttribute = "user.pentrova.created";

bool inTable(int handle)
{
    return handle >= 0 && handle < std::ssize(qvfl_dsc);
}

int descriptorOf(int handle)
{
    return inTable(handle) ? qvfl_dsc[handle].descriptor : -1;
}

platform::FileShare shareOf(int flags, int share)
{
    const int access = get_desired_access(flags);
    const ShareMode others = get_share_mode(share);
    return {.reads = access != O_WRONLY,
            .writes = access != O_RDONLY,
            .deniesReading = !others.others_read,
            .deniesWriting = !others.others_write};
}

/// Claims the share, and only then truncates, so that a file in use loses nothing. Returns an errno value, or 0.
int claim(int descriptor, int flags, int share)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode))
        return EACCES;
    if (!S_ISREG(status.st_mode))
        return 0;
    if (!platform::tryShareFile(descriptor, shareOf(flags, share)))
        return EWOULDBLOCK;
    if ((get_creation_disposition(flags) & O_TRUNC) && ftruncate(descriptor, 0) != 0)
        return errno;
    return 0;
}

int reportedError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return EACCES;
    case EMFILE:
    case ENFILE:
        return EMFILE;
    default:
        return ENOENT;
    }
}

/// Repeats a read or write until all is transferred or the file ends.
template <class Byte, class Call>
std::int64_t transfer(int handle, Byte *bytes, std::size_t count, Call call)
{
    if (handle < 0)
        return 0;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t step = call(descriptorOf(handle), bytes + done, count - done);
        if (step == 0)
            break;
        if (step > 0)
            done += step;
        else if (errno != EINTR)
            return -1;
    }
    return static_cast<std::int64_t>(done);
}

int findSlot(const QString &path, Qt::CaseSensitivity sensitivity)
{
    const auto found = std::ranges::find_if(
        qvfl_dsc, [&](const Qvfl_Slot &slot) { return !slot.is_free() && slot.name.compare(path, sensitivity) == 0; });
    return found == qvfl_dsc.end() ? -1 : static_cast<int>(found - qvfl_dsc.begin());
}

} // namespace

int get_first_empty_slot()
{
    const auto handle = static_cast<int>(std::ranges::find_if(qvfl_dsc, &Qvfl_Slot::is_free) - qvfl_dsc.begin());
    if (!inTable(handle))
        qvfl_dsc.emplace_back();
    return handle;
}

int qvfl_open(const QString &path, int flags, int permissions)
{
    const int handle = qvfl_sopen(path, flags, QVFL_DENYRW, permissions);
    if (handle < 0)
        errno = EMFILE;
    return handle;
}

int qvfl_sopen(const QString &path, int flags, int share, int /*permissions*/)
{
    const int systemFlags = get_desired_access(flags) | (get_creation_disposition(flags) & ~O_TRUNC) | O_CLOEXEC;
    const int descriptor = open(QFile::encodeName(path).constData(), systemFlags, 0666);
    if (const int error = descriptor < 0 ? errno : claim(descriptor, flags, share)) {
        if (descriptor >= 0)
            close(descriptor);
        errno = reportedError(error);
        return -1;
    }

    const int handle = register_file(descriptor, path);
    if (get_flags_and_attributes(flags) == FileAttributes::DeleteOnClose)
        qvfl_dsc[handle].temporary_path = QFileInfo(path).absoluteFilePath();
    return handle;
}

int register_file(int descriptor, const QString &path)
{
    if (descriptor < 0)
        return -1;
    const int handle = get_first_empty_slot();
    qvfl_dsc[handle] = {.name = path, .descriptor = descriptor};
    return handle;
}

bool qvfl_close(int handle)
{
    if (descriptorOf(handle) < 0)
        return false;
    const Qvfl_Slot slot = std::exchange(qvfl_dsc[handle], {});
    if (!slot.temporary_path.isEmpty())
        QFile::remove(slot.temporary_path);
    close(slot.descriptor);
    return true;
}

std::int64_t qvfl_read(int handle, void *buffer, std::size_t count)
{
    return transfer(handle, static_cast<char *>(buffer), count, read);
}

std::int64_t qvfl_write(int handle, const void *buffer, std::size_t count)
{
    return transfer(handle, static_cast<const char *>(buffer), count, write);
}

std::int64_t qvfl_lread(int handle, std::int64_t position, void *buffer, std::size_t count)
{
    return handle >= 0 && qvfl_lseek(handle, position, SEEK_SET) < 0 ? -1 : qvfl_read(handle, buffer, count);
}

std::int64_t qvfl_lwrite(int handle, std::int64_t position, const void *buffer, std::size_t count)
{
    return handle >= 0 && qvfl_lseek(handle, position, SEEK_SET) < 0 ? -1 : qvfl_write(handle, buffer, count);
}

std::int64_t qvfl_lseek(int handle, std::int64_t offset, int origin)
{
    return origin > SEEK_END ? -1 : lseek(descriptorOf(handle), offset, origin);
}

std::uint32_t qvfl_tell(int handle)
{
    return static_cast<std::uint32_t>(qvfl_lseek(handle, 0, SEEK_CUR));
}

std::int64_t qvfl_filelength(int handle)
{
    struct stat status {};
    return fstat(descriptorOf(handle), &status) == 0 ? status.st_size : 0;
}

int qvfl_chsize(int handle, std::int64_t size)
{
    return qvfl_lseek(handle, size, SEEK_SET) >= 0 && ftruncate(descriptorOf(handle), size) == 0 ? 0 : -1;
}

bool qvfl_commit_file(int handle)
{
    const bool readOnly = (qvfl_get_access(handle) & 2) != 0;
    return readOnly || fsync(descriptorOf(handle)) == 0 || errno == EINVAL; // EINVAL: nothing to flush to
}

platform::DateTime qvfl_get_creation_time(int handle)
{
    const int descriptor = descriptorOf(handle);
    platform::DateTime time = 0;
    if (fgetxattr(descriptor, CreationTimeAttribute, &time, sizeof time) == sizeof time)
        return time;

    struct statx status {};
    if (statx(descriptor, "", AT_EMPTY_PATH, STATX_BTIME, &status) != 0 || !(status.stx_mask & STATX_BTIME))
        return 0;
    const qint64 milliseconds = status.stx_btime.tv_sec * 1000 + status.stx_btime.tv_nsec / 1'000'000;
    return platform::toDateTime(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
}

void qvfl_set_creation_time(int handle, platform::DateTime time)
{
    fsetxattr(descriptorOf(handle), CreationTimeAttribute, &time, sizeof time, 0);
}

int qvfl_get_handle(const QString &path)
{
    const int exact = findSlot(path, Qt::CaseSensitive);
    return exact >= 0 || QFileInfo::exists(path) ? exact : findSlot(path, Qt::CaseInsensitive);
}

bool qvfl_is_opened(const QString &path)
{
    return qvfl_get_handle(path) >= 0;
}

QString qvfl_get_file_name(int handle)
{
    return inTable(handle) ? qvfl_dsc[handle].name : QString();
}

int qvfl_get_access(int handle)
{
    return inTable(handle) ? qvfl_dsc[handle].open_mode & 3 : 3;
}

int qvfl_compare_version(int major1, int minor1, int major2, int minor2)
{
    const auto order = std::pair(major1, minor1) <=> std::pair(major2, minor2);
    return std::is_lt(order) ? 1 : std::is_eq(order) ? 2 : 3;
}

int get_desired_access(int flags)
{
    constexpr int access[] = {O_RDONLY, O_WRONLY, O_RDWR, O_RDONLY};
    return access[flags & 3];
}

int get_creation_disposition(int flags)
{
    if ((flags & QVFL_CREAT) && (flags & QVFL_EXCL))
        return O_CREAT | O_EXCL;
    return (flags & QVFL_CREAT ? O_CREAT : 0) | (flags & QVFL_TRUNC ? O_TRUNC : 0);
}

FileAttributes get_flags_and_attributes(int flags)
{
    return flags & QVFL_TEMPORARY ? FileAttributes::DeleteOnClose : FileAttributes::Normal;
}

ShareMode get_share_mode(int share)
{
    const int denied = share & 0x70;
    return {.others_read = denied != QVFL_DENYRW && denied != QVFL_DENYRD,
            .others_write = denied != QVFL_DENYRW && denied != QVFL_DENYWR};
}

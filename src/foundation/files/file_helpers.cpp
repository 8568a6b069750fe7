/*
 * Bridges plain descriptors and file layer handles, and copies whole files between handles. The
 * opening functions go through a temporary handle, so the file layer's flags and sharing apply,
 * and leave the caller a descriptor to close. The copying functions keep the handles they are
 * given open.
 */
#include "foundation/files/file_helpers.h"

#include "foundation/files/command_line.h"
#include "foundation/files/qvfl.h"

#include <vector>

#include <fcntl.h>
#include <unistd.h>

int path_open(const QString &name, int flags)
{
    return path_sopen(name, flags, QVFL_DENYNO);
}

int path_sopen(const QString &name, int flags, int share)
{
    const int handle = qvfl_sopen(make_full_file_name(name), flags, share);
    if (handle < 0)
        return -1;
    // The duplicate keeps the file and its lock when the handle goes.
    const int descriptor = ::fcntl(qvfl_dsc[handle].descriptor, F_DUPFD_CLOEXEC, 0);
    qvfl_close(handle);
    return descriptor;
}

std::int32_t std_lread(int descriptor, std::int32_t position, void *buffer, std::uint32_t count)
{
    if (::lseek(descriptor, position, SEEK_SET) < 0)
        return -1;
    // May be less than asked for, as at the end of the file; the position ends after the bytes
    // read.
    return static_cast<std::int32_t>(::read(descriptor, buffer, count));
}

std::int32_t std_lwrite(int descriptor, std::int32_t position, const void *buffer, std::uint32_t count)
{
    if (::lseek(descriptor, position, SEEK_SET) < 0)
        return -1;
    return static_cast<std::int32_t>(::write(descriptor, buffer, count));
}

int qvfl_copy_file_h_h(int target, int source)
{
    if (qvfl_lseek(source, 0, SEEK_SET) != 0 || qvfl_lseek(target, 0, SEEK_SET) != 0)
        return 1;
    std::vector<char> block(64 * 1024);
    // Zero ends the loop at the end of the source; a negative size enters the body and fails
    // there. With full reads, 150000 bytes go as 65536, 65536 and 18928.
    while (const std::int64_t size = qvfl_read(source, block.data(), block.size())) {
        if (size < 0 || qvfl_write(target, block.data(), size) != size)
            return 1;
    }
    // The target is not shortened, so a longer one keeps its tail.
    return qvfl_commit_file(target) ? 0 : 1;
}

int qvfl_copy_file_n_h(const QString &target, int source)
{
    const int handle = qvfl_sopen(target, QVFL_BINARY | QVFL_CREAT | QVFL_TRUNC | QVFL_WRONLY, QVFL_DENYNO);
    if (handle < 0)
        return 3;
    const int result = qvfl_copy_file_h_h(handle, source);
    qvfl_close(handle);
    return result;
}

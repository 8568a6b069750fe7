// A QvBuff to and from files.
#include "foundation/files/qv_buff.h"
#include "foundation/files/std_io.h"

#include <QScopeGuard>

#include <utility>

// The prefix goes out first, and -1 stands for a failure there. A shortfall in the data shows only
// as a result below length(), with the prefix already in the file.
std::int64_t QvBuff::qvfl_write_len_buff(int handle) const
{
    return qvfl_write(handle, &m_length, sizeof m_length) == sizeof m_length ? qvfl_write(handle, data(), m_length)
                                                                             : -1;
}

bool QvBuff::std_write_len_buff(int handle) const
{
    // An empty buffer is stored as its prefix alone, so data(), which may be null then, is not
    // passed on.
    return std_write_uint32(handle, m_length) && (m_length == 0 || std_write_buffer(handle, data(), m_length));
}

bool QvBuff::qvfl_read_len_buff(int handle)
{
    // A view throws here, before the file position has moved.
    require_owner();
    std::uint32_t n = 0;
    if (qvfl_read(handle, &n, sizeof n) != sizeof n)
        return false;
    // Clearing waits until the prefix is in. A missing prefix therefore keeps the old content,
    // while a later failure leaves length 0, because m_length is set last.
    clear();
    // The count is held against the rest of the file before any room is made. A prefix of 1000
    // with 10 bytes left fails here without growing the block.
    if (n > qvfl_filelength(handle) - qvfl_lseek(handle, 0, SEEK_CUR) || qvfl_read(handle, set_buff_len(n), n) != n)
        return false;
    m_length = n;
    return true;
}

bool QvBuff::std_read_len_buff(int handle)
{
    require_owner();
    bool ok = true;
    const std::uint32_t n = std_read_uint32(handle, &ok);
    if (!ok)
        return false;
    clear();
    if (n > mmsm_remaining(handle) || (n > 0 && !std_read_buffer(handle, set_buff_len(n), n)))
        return false;
    m_length = n;
    return true;
}

bool QvBuff::std_read_mem_len_buff(int handle)
{
    std::uint32_t n = 0;
    const char *prefix = mmsm_get_mem_buff(handle, sizeof n);
    if (!prefix)
        return false;
    // The prefix may lie unaligned in the image, hence the copy.
    std::memcpy(&n, prefix, sizeof n);
    const char *bytes = mmsm_get_mem_buff(handle, n);
    // A count of 0 can still turn this into an empty view, although the result is false.
    if (bytes)
        set_ext_buffer(bytes, n);
    return bytes && n != 0;
}

void QvBuff::add_file_name(const QString &path)
{
    require_owner();
    const int handle = qvfl_open(path, QVFL_RDONLY);
    const auto close = qScopeGuard([handle] { qvfl_close(handle); });
    const std::int64_t size = qvfl_filelength(handle);
    if (size == 0)
        return;
    // The sum is formed in 64 bits, so a total above 4294967295 throws before anything is read.
    if (!std::in_range<std::uint32_t>(m_length + size))
        throw QvReadException();
    // The file's bytes land behind the present content. A short read adds just what arrived, and a
    // negative result counts as 0 rather than shrinking the length.
    m_length += std::max<std::int64_t>(qvfl_read(handle, set_buff_len(size) + m_length, size), 0);
}

bool QvBuff::get_file_name(const QString &path) const
{
    const int handle = qvfl_open(path, QVFL_CREAT | QVFL_TRUNC | QVFL_WRONLY);
    const bool written = qvfl_write(handle, data(), m_length) == m_length;
    // Closing comes first in the condition so that it also happens after a failed write.
    return qvfl_close(handle) && written;
}

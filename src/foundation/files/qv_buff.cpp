// Storage, appending and raw reads.
#include "foundation/files/qv_buff.h"

#include <functional>
#include <limits>

namespace {

// Lengths are kept in 32 bits, so a buffer cannot hold more.
constexpr std::uint64_t MaxLength = std::numeric_limits<std::uint32_t>::max();

} // namespace

// The block's size is the capacity; the bytes in use are counted apart in m_length.
QvBuff::QvBuff(std::uint32_t capacity)
    : m_block(capacity)
{
}

void QvBuff::clear()
{
    require_owner();
    // Keeps the storage for reuse, unlike set_int_buffer(), which gives it up.
    m_length = m_position = 0;
}

void QvBuff::remove()
{
    // A borrowed buffer is left as it is.
    if (m_owns)
        set_int_buffer();
}

void QvBuff::cpy(const void *bytes, std::uint32_t n)
{
    clear();
    add(bytes, n);
}

// Makes room for n more bytes without changing the length. With capacity 100, length 90 and n 20,
// the block grows to 120. Earlier pointers into it may become invalid.
char *QvBuff::set_buff_len(std::uint32_t n)
{
    require_owner();
    if (std::uint64_t{m_length} + n >= m_block.size())
        m_block.resize(m_block.size() + n);
    return m_block.data();
}

// Borrows the bytes without copying, so they must outlive this use. Appending then throws until
// set_int_buffer() is called.
void QvBuff::set_ext_buffer(const void *bytes, std::uint32_t n)
{
    set_int_buffer();
    m_owns = false;
    m_foreign = static_cast<const char *>(bytes);
    m_length = bytes ? n : 0;
}

void QvBuff::set_int_buffer()
{
    m_block = std::vector<char>();
    m_foreign = nullptr;
    m_length = m_position = 0;
    m_owns = true;
}

void QvBuff::add(const void *bytes, std::int64_t n)
{
    require_owner();
    if (n <= 0)
        return;
    // Written as a subtraction so that the test itself cannot overflow.
    if (static_cast<std::uint64_t>(n) > MaxLength - m_length)
        throw QvReadException();

    // Bytes from this very block move with it.
    const auto *source = static_cast<const char *>(bytes);
    // std::less orders unrelated pointers reliably, which a plain comparison does not promise.
    const bool isOwn = !std::less()(source, data()) && std::less()(source, data() + capacity());
    const std::ptrdiff_t ownOffset = isOwn ? source - data() : 0;
    char *block = set_buff_len(n);
    // With a null source the n bytes are still counted, but their content is not set.
    if (source)
        std::memmove(block + m_length, isOwn ? block + ownOffset : source, n);
    m_length += n;
}

char *QvBuff::add_mem(std::int64_t n, const void *bytes)
{
    // Kept as an index because add() may move the block. The returned pointer holds until the next
    // growth.
    const std::uint32_t start = m_length;
    add(bytes, n);
    return m_block.data() + start;
}

void QvBuff::add_char(char value)
{
    if (!m_owns || m_length == MaxLength)
        throw QvReadException();
    // Doubling keeps single appends cheap, and the 2 lets an empty block start: 0, 2, 6, 14.
    if (m_length >= m_block.size())
        m_block.resize(2 * m_block.size() + 2);
    m_block[m_length++] = value;
}

void QvBuff::add_qv_buff(const QvBuff &other)
{
    const std::uint32_t n = other.length(); // the other may be this one
    add_uint32(n);
    // Asks for the data after the count is added, as that may have moved the block when both
    // buffers are the same.
    add(other.data(), n);
}

Qv_Short_Date &QvBuff::set_qv_date(Qv_Short_Date &date)
{
    date.packed = get_ushort(0);
    return date;
}

const char *QvBuff::get_mem(std::size_t n)
{
    const std::string_view bytes = unread();
    // Throws before the position moves. The returned pointer looks into the buffer itself.
    if (n > bytes.size())
        throw QvReadException();
    m_position += n;
    return bytes.data();
}

void QvBuff::set_mem(void *target, std::size_t n)
{
    const char *bytes = get_mem(n);
    // A null target skips the n bytes.
    if (target && n > 0)
        std::memcpy(target, bytes, n);
}

bool QvBuff::set_sub_buff(QvBuff &other)
{
    const std::uint32_t start = m_position;
    const std::uint32_t n = get_uint32(0);
    if (n > unread().size()) {
        // Goes back before the count, so a failed call leaves the position as it found it.
        m_position = start;
        throw QvReadException();
    }
    // The other buffer borrows these bytes, so this one must neither grow nor go away while it is
    // read. False means an empty part, not a failure.
    other.set_ext_buffer(get_mem(n), n);
    return n != 0;
}

void QvBuff::require_owner() const
{
    if (!m_owns)
        throw QvReadException();
}

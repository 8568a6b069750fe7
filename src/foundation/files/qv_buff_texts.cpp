// Texts in a QvBuff: terminated, or behind a 16-bit count of their bytes with the terminator.
#include "foundation/files/qv_buff.h"
#include "foundation/text/qv_str.h"
#include "platform/core/text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t Narrow = sizeof(char);
constexpr std::size_t Wide = sizeof(char16_t);

// Sizes are in bytes and include the terminator: "ab" takes 3 here and 6 as char16_t.
std::size_t storedSize(const char *text)
{
    return std::strlen(text) + Narrow;
}

std::size_t storedSize(const char16_t *text)
{
    return Wide * (std::char_traits<char16_t>::length(text) + 1);
}

/// Up to and with the first zero unit; nothing when there is none.
std::optional<std::string_view> throughTerminator(std::string_view bytes, std::size_t unitSize)
{
    // Steps by whole units and compares the first and last byte of each, which for narrow text are
    // the same byte. The wide text "A" is 41 00 00 00: the unit at 0 is not zero, the one at 2 is,
    // so 4 bytes are returned. The zeros at 1 and 2 belong to different units and do not count as
    // an end.
    for (std::size_t end = unitSize; end <= bytes.size(); end += unitSize) {
        if (bytes[end - unitSize] == 0 && bytes[end - 1] == 0)
            return bytes.substr(0, end);
    }
    return std::nullopt;
}

/// The bytes may be unaligned, so they are copied rather than read as units.
QString wideText(std::string_view stored)
{
    // Takes the terminator off: 6 bytes give 6 / 2 - 1 = 2 characters. A null view gives -1, which
    // is raised to 0, and the copy below is then skipped.
    QString text(std::max<qsizetype>(std::ssize(stored) / qsizetype{Wide} - 1, 0), Qt::Uninitialized);
    if (!text.isEmpty())
        std::memcpy(static_cast<void *>(text.data()), stored.data(), Wide * text.size());
    return text;
}

} // namespace

void QvBuff::add_cstr(const char *text)
{
    // Null and "" are stored alike, as a lone terminator. add_len_cstr() keeps them apart with a
    // count of 0 against a count of 1.
    text = text ? text : "";
    add(text, storedSize(text));
}

void QvBuff::add_wstr(const char16_t *text)
{
    text = text ? text : u"";
    add(text, storedSize(text));
}

void QvBuff::add_wide_str(const QString &text)
{
    add_wstr(platform::wide(text));
}

void QvBuff::add_len_cstr(const char *text)
{
    add_prefixed(text, text ? storedSize(text) : 0);
}

void QvBuff::add_len_wstr(const char16_t *text)
{
    add_prefixed(text, text ? storedSize(text) : 0);
}

void QvBuff::add_qv_str(const QvStr &text)
{
    // A string with storage but no characters still gets a count of 1, for its terminator.
    add_prefixed(text.c_str(), text.has_storage() ? text.length() + 1 : 0);
}

void QvBuff::add_prefixed(const void *bytes, std::size_t n)
{
    // Checked before anything is appended, so a throw leaves the buffer as it was. The terminator
    // counts too: the longest narrow text has 65534 characters, the longest wide one 32766.
    if (!std::in_range<std::uint16_t>(n))
        throw QvReadException();
    // Appending the count may move the block, and a source inside it would then dangle.
    const std::string copy(static_cast<const char *>(bytes), static_cast<const char *>(bytes) + n); // may lie in here
    add_ushort(n);
    add(copy.data(), std::ssize(copy));
}

const char *QvBuff::get_cstr()
{
    const std::optional<std::string_view> stored = try_terminated(Narrow);
    if (!stored)
        throw QvReadException();
    return stored->data();
}

const char16_t *QvBuff::get_wstr()
{
    // Being at the end is not an error here, but leftover bytes without a terminator are.
    if (unread().empty())
        return nullptr;
    const std::optional<std::string_view> stored = try_terminated(Wide);
    if (!stored)
        throw QvReadException();
    // A lone terminator gives null, yet it has been consumed, so the next read starts behind it.
    return stored->size() == Wide ? nullptr : reinterpret_cast<const char16_t *>(stored->data());
}

void QvBuff::set_wide_str(QString &text)
{
    // get_wide_str() would hide a missing terminator behind its fallback. With this test first,
    // the fallback can stand only for the end of the data.
    if (!unread().empty() && !throughTerminator(unread(), Wide))
        throw QvReadException();
    text = get_wide_str(text);
}

QString QvBuff::get_wide_str(const QString &fallback)
{
    const std::optional<std::string_view> stored = try_terminated(Wide);
    return stored ? wideText(*stored) : fallback;
}

const char *QvBuff::get_len_cstr()
{
    // get_prefixed() takes a missing count for 0, so the case that must throw is caught
    // beforehand.
    if (unread().size() < sizeof(std::uint16_t))
        throw QvReadException();
    return get_prefixed(Narrow).data();
}

const char *QvBuff::get_len_cstr(const char *fallback)
{
    const std::optional<std::string_view> stored = try_prefixed(Narrow);
    // A count of 0 is a valid result and gives null, not the fallback. The fallback is for a
    // missing count or a damaged text, and the position then stays.
    return stored ? stored->data() : fallback;
}

const char16_t *QvBuff::get_len_wstr()
{
    return reinterpret_cast<const char16_t *>(get_prefixed(Wide).data());
}

HeapWideText QvBuff::dup_len_wstr()
{
    const std::string_view stored = get_prefixed(Wide);
    // Goes through wideText() because the stored units may be unaligned. A count of 0 stays null
    // instead of becoming an empty text.
    return stored.empty() ? nullptr : wcs_dup(platform::wide(wideText(stored)));
}

void QvBuff::set_len_cstr(std::span<char> target)
{
    str_n_cpy(target.data(), get_prefixed(Narrow).data(), target.size());
}

void QvBuff::set_len_wstr(std::span<char16_t> target)
{
    wcs_n_cpy(target.data(), platform::wide(wideText(get_prefixed(Wide))), target.size());
}

void QvBuff::set_qv_str(QvStr &text)
{
    const std::string_view stored = get_prefixed(Narrow);
    // The size handed over includes the terminator, matching the count that add_qv_str() writes.
    text.set_size(stored.data(), static_cast<int>(stored.size()));
}

void QvBuff::set_qv_str(QvStr &text, const char *fallback)
{
    // A missing count reads as 0 and so leads to the fallback too.
    const std::uint16_t n = get_ushort(0);
    if (n != 0 && n <= unread().size())
        text.set_size(get_mem(n), n);
    else
        text.set(fallback);
}

// Moves the position behind the terminator on success and leaves it alone otherwise, which lets
// callers choose between throwing and a fallback.
std::optional<std::string_view> QvBuff::try_terminated(std::size_t unitSize)
{
    const std::optional<std::string_view> stored = throughTerminator(unread(), unitSize);
    if (stored)
        m_position += stored->size();
    return stored;
}

/// The bytes behind a count, a null view for 0. Nothing is consumed unless they are there and hold a terminator.
std::optional<std::string_view> QvBuff::try_prefixed(std::size_t unitSize)
{
    if (unread().size() < sizeof(std::uint16_t))
        return std::nullopt;
    const std::uint16_t n = get_ushort();
    // The null view differs from nullopt: the first is a stored null text, the second a failure.
    if (n == 0)
        return std::string_view();
    // The terminator is sought within the n bytes only, so one in later data cannot vouch for this
    // text. A count of 3 followed by "ab" and its zero moves the position by 5 in all.
    if (n <= unread().size() && throughTerminator(unread().substr(0, n), unitSize))
        return std::string_view(get_mem(n), n);
    // Steps back over the two bytes of the count, so that a failed read consumes nothing.
    m_position -= sizeof n;
    return std::nullopt;
}

/// A missing count reads as 0; a damaged text throws.
std::string_view QvBuff::get_prefixed(std::size_t unitSize)
{
    // A single leftover byte is also a missing count, and it stays unread.
    if (unread().size() < sizeof(std::uint16_t))
        return {};
    if (const std::optional<std::string_view> stored = try_prefixed(unitSize))
        return *stored;
    throw QvReadException();
}

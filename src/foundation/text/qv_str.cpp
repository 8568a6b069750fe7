/*
 * Keeps an editable 8-bit text in one heap block, with a small header for capacity and length just
 * before the characters. Setting and appending mostly follow one path: detached() copies an
 * argument that lies inside the string itself, fit() makes room, the bytes are copied in, and
 * terminate_at() records the length and writes the zero. Growth goes through reallocate(), which
 * may move the block, so a pointer from data() or c_str() must be fetched again after a change.
 * Comparisons by language convert both sides to wide text for the platform's collator.
 */
#include "foundation/text/qv_str.h"

#include "foundation/errors/error_exit.h"
#include "platform/core/collation.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"

#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

using platform::fromWindows1250;
using platform::toWindows1250;

// The constexpr constructor sets this up before any code runs, so constructors of other static
// objects can use it.
const QvStr qvstr_none;

void *qvstr_realloc(void *block, std::size_t size)
{
    // A request for 0 bytes is raised to 1, because realloc() may answer size 0 with null, which
    // would look like a lack of memory.
    void *grown = std::realloc(block, std::max<std::size_t>(size, 1));
    if (!grown)
        dispaly_out_of_memory_and_exit();
    return grown;
}

QvStr &QvStr::operator=(const QvStr &other)
{
    // Assigning a string without storage empties this one but keeps its block, so has_storage()
    // stays true.
    if (this != &other)
        set_bytes(other.view());
    return *this;
}

QvStr &QvStr::operator=(QvStr &&other) noexcept
{
    move_into(other);
    return *this;
}

QvStr &QvStr::operator=(const char16_t *text)
{
    set(toWindows1250(platform::viewOf(text)));
    return *this;
}

void QvStr::destroy()
{
    // The allocation starts at the header, not at the characters, so it is the header's address
    // that must be freed.
    if (m_text)
        std::free(header());
    m_text = nullptr;
}

void QvStr::reset()
{
    terminate_at(0);
}

char *QvStr::reset(int n)
{
    // Room is made even for n = 0, so data() is not null afterwards.
    fit(std::max(n, 0));
    terminate_at(0);
    return m_text;
}

char *QvStr::alloc_buff_size(int n)
{
    if (n > 0 && capacity() <= n)
        reallocate(n, 2 * static_cast<std::size_t>(n));
    return m_text;
}

char *QvStr::check_space(int n)
{
    const std::size_t more = std::max(n, 0);
    // With length 10, capacity 12 and n = 5, 15 reaches 12 and the capacity becomes 2 * (12 + 5) +
    // 1 = 35. A string without storage gets a block even for n = 0.
    if (length() + more >= static_cast<std::size_t>(capacity())) {
        const std::size_t grown = 2 * (capacity() + more) + 1;
        reallocate(grown, grown);
    }
    return m_text;
}

void QvStr::set_buff_len(int n)
{
    // Growing keeps the characters already written to the buffer; it must come first, as the
    // terminator goes to index n.
    fit(std::max(n, 0));
    terminate_at(std::max(n, 0));
}

void QvStr::move_into(QvStr &other) noexcept
{
    // The pointer is taken out before destroy(), so moving a string into itself finds null there
    // and keeps the text.
    char *text = std::exchange(other.m_text, nullptr);
    destroy();
    m_text = text;
}

QvStr &QvStr::set(const QObject &edit)
{
    // An object without a "plainText" property gives an invalid QVariant, and its "text" is read
    // instead.
    const QVariant lines = edit.property("plainText");
    const QString text = lines.isValid() ? lines.toString().replace("\n", "\r\n") : edit.property("text").toString();
    return set(toWindows1250(text));
}

QvStr &QvStr::set_size(const char *text, int size)
{
    return set_bytes(text && size > 1 ? std::string_view(text, size - 1) : "");
}

QvStr &QvStr::set_substr(const char *text, int n)
{
    return text && *text && n > 0 ? set_bytes({text, strnlen(text, n)}) : *this;
}

QvStr &QvStr::set_utf8(const char *text, bool html_breaks)
{
    if (!text)
        return *this;
    QString wide = QString::fromUtf8(text);
    if (html_breaks)
        wide.replace("\n", "<br>");
    return set(toWindows1250(wide));
}

QvStr &QvStr::add(const char16_t *text)
{
    return add_bytes(toWindows1250(platform::viewOf(text)));
}

QvStr &QvStr::add(char c)
{
    if (c == 0)
        return *this;
    // Appending one by one grows the capacity 0, 3, 9, 21, so long runs of single characters
    // seldom reallocate.
    if (length() + 1 >= capacity()) {
        const std::size_t grown = 2 * static_cast<std::size_t>(capacity()) + 3;
        reallocate(grown, grown);
    }
    m_text[length()] = c;
    terminate_at(length() + 1);
    return *this;
}

QvStr &QvStr::add(const char *bytes, int n)
{
    if (!bytes || n < 0)
        return *this;
    std::string copy;
    // Must precede check_space(), which may move the block that the bytes point into.
    const std::string_view source = detached(std::string_view(bytes, n), copy);
    check_space(n);
    std::ranges::copy(source, m_text + length());
    terminate_at(length() + source.size());
    return *this;
}

void QvStr::trim()
{
    // Cutting the right end first leaves a text of spaces empty, so the search below finds nothing
    // to remove.
    trim_right();
    if (const std::size_t first = view().find_first_not_of(' '); first > 0 && first != std::string_view::npos)
        set_bytes(view().substr(first));
}

void QvStr::trim_right()
{
    // With nothing but spaces the search gives npos, and npos + 1 wraps to 0, which empties the
    // text.
    terminate_at(view().find_last_not_of(' ') + 1);
}

void QvStr::delete_last_n_char(int n)
{
    terminate_at(length() - std::clamp(n, 0, length()));
}

void QvStr::delete_all_r_n_char(QvStr &destination) const
{
    // Working on a copy lets the destination be this very string.
    std::string text(view());
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    destination.set_bytes(text);
}

int QvStr::compare(const char *text) const
{
    return platform::userCollator(Qt::CaseSensitive).compare(fromWindows1250(c_str()), fromWindows1250(text));
}

int QvStr::compare_i(const char *text) const
{
    return platform::userCollator(Qt::CaseInsensitive).compare(fromWindows1250(c_str()), fromWindows1250(text));
}

int QvStr::compare_i(const QString &text) const
{
    return compare_i(toWindows1250(text));
}

bool QvStr::operator==(const char *text) const
{
    // An empty string with storage equals "" but not null; one without storage equals both.
    return text ? std::strcmp(c_str(), text) == 0 : !has_storage();
}

bool QvStr::ends_with(const char *suffix) const
{
    const qsizetype size = qstrlen(suffix);
    return m_text && size <= length() && (size == 0 || qstricmp(m_text + length() - size, suffix) == 0);
}

const char *QvStr::contains(const char *text) const
{
    return text && *text ? std::strstr(c_str(), text) : nullptr;
}

std::string QvStr::joined(const char *first, std::initializer_list<const char *> more)
{
    std::string text = first ? first : "";
    for (const char *next : more) {
        if (!next)
            break;
        text += next;
    }
    return text;
}

// The capacity is what the header will claim, characterBytes what is really allocated behind it.
// The range check comes before the block is touched, so the text survives the exception.
void QvStr::reallocate(std::size_t capacity, std::size_t characterBytes)
{
    if (!std::in_range<int>(capacity))
        throw std::length_error("QvStr: text too long");
    const int oldLength = length();
    const bool isNew = !m_text;
    auto *block = static_cast<Header *>(qvstr_realloc(isNew ? nullptr : header(), sizeof(Header) + characterBytes));
    *block = {static_cast<int>(capacity), oldLength};
    m_text = reinterpret_cast<char *>(block + 1);
    if (isNew)
        *m_text = 0;
}

/// Makes room for a text of this length. The block gets twice what the capacity admits to.
void QvStr::fit(std::size_t length)
{
    // A length of 9 needs 10. A capacity of exactly 10 also leads to reallocation, with 20 bytes
    // behind the header.
    const std::size_t needed = length + 1;
    if (static_cast<std::size_t>(capacity()) <= needed)
        reallocate(needed, 2 * needed);
}

void QvStr::terminate_at(std::size_t length)
{
    // Without storage there is nowhere to write, which is how setting an empty text leaves such a
    // string as it was.
    if (!m_text)
        return;
    header()->length = static_cast<int>(length);
    m_text[length] = 0;
}

/// The bytes at a place that survives a move of the block.
std::string_view QvStr::detached(std::string_view bytes, std::string &copy) const
{
    // std::less orders even pointers into unrelated blocks, for which the plain operator promises
    // nothing.
    const std::less<const char *> before;
    if (!m_text || before(bytes.data(), m_text) || before(m_text + length(), bytes.data()))
        return bytes;
    return copy.assign(bytes);
}

QvStr &QvStr::set_bytes(std::string_view bytes)
{
    if (!bytes.empty()) {
        std::string copy;
        const std::string_view source = detached(bytes, copy);
        fit(source.size());
        std::ranges::copy(source, m_text);
    }
    terminate_at(bytes.size());
    return *this;
}

QvStr &QvStr::add_bytes(std::string_view bytes)
{
    if (bytes.empty())
        return *this;
    std::string copy;
    const std::string_view source = detached(bytes, copy);
    fit(length() + source.size());
    // The length is still the old one here, so the copy starts on the old terminator.
    std::ranges::copy(source, m_text + length());
    terminate_at(length() + source.size());
    return *this;
}

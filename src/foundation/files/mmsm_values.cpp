/*
 * Stores numbers and counted texts through mmsm_read and mmsm_write, so they work alike on an
 * image and on disk. Numbers are passed as raw memory to mmsm_read_buffer and mmsm_write_buffer,
 * which report a short transfer as false; their byte order in the file is thus the machine's own.
 * Texts go through writeCounted and readCounted, which handle the 16-bit count and the zero byte.
 * The calls move the handle's position and do not restore it after a failure, so values must be
 * read in the order and with the types they were written.
 */
#include "foundation/files/mmsm_values.h"

#include "platform/core/text.h"

#include <optional>
#include <utility>

namespace {

/// Whether the zero byte follows an empty text too.
enum class EmptyText { Terminated, CountOnly };

bool writeCounted(int handle, std::string_view bytes, EmptyText empty)
{
    // The size is tested before anything is written. The cast keeps the bits: 40000 goes out as
    // -25536 and is read back unsigned as 40000.
    if (!std::in_range<std::uint16_t>(bytes.size()) ||
        !mmsm_write_short(handle, static_cast<std::int16_t>(bytes.size())))
        return false;
    if (bytes.empty() && empty == EmptyText::CountOnly)
        return true;
    // When one of these writes fails, the count already stands in the file.
    return mmsm_write_buffer(handle, bytes.data(), bytes.size()) && mmsm_write_byte(handle, 0);
}

/// The stored terminator is consumed, not trusted.
std::optional<std::string> readCounted(int handle, EmptyText empty)
{
    std::uint16_t count = 0;
    if (!mmsm_read_buffer(handle, &count, sizeof count))
        return std::nullopt;
    if (count == 0 && empty == EmptyText::CountOnly)
        return "";
    // One more byte takes in the terminator with the same read. The sum is an int, so even a count
    // of 65535 does not wrap.
    std::string bytes(count + 1, 0);
    if (!mmsm_read_buffer(handle, bytes.data(), bytes.size()))
        return std::nullopt;
    // Drops the terminator whatever its value, leaving exactly the counted bytes.
    bytes.pop_back();
    return bytes;
}

} // namespace

bool mmsm_read_buffer(int handle, void *buffer, std::size_t count)
{
    // Compares by value across signed and unsigned, so a result of -1 cannot match a huge count.
    // After a short read the buffer may be partly filled.
    return std::cmp_equal(mmsm_read(handle, buffer, count), count);
}

bool mmsm_write_buffer(int handle, const void *buffer, std::size_t count)
{
    return std::cmp_equal(mmsm_write(handle, buffer, count), count);
}

bool mmsm_read_bool(int handle, bool *value)
{
    std::uint8_t byte = 0;
    const bool read = mmsm_read_byte(handle, &byte);
    *value = byte != 0;
    return read;
}

bool mmsm_write_bool(int handle, bool value)
{
    return mmsm_write_byte(handle, value ? 1 : 0);
}

bool mmsm_read_byte(int handle, std::uint8_t *value)
{
    return mmsm_read_buffer(handle, value, sizeof *value);
}

bool mmsm_write_byte(int handle, std::uint8_t value)
{
    return mmsm_write_buffer(handle, &value, sizeof value);
}

bool mmsm_read_short(int handle, std::int16_t *value)
{
    return mmsm_read_buffer(handle, value, sizeof *value);
}

bool mmsm_write_short(int handle, std::int16_t value)
{
    return mmsm_write_buffer(handle, &value, sizeof value);
}

bool mmsm_read_int(int handle, std::int32_t *value)
{
    return mmsm_read_buffer(handle, value, sizeof *value);
}

bool mmsm_write_int(int handle, std::int32_t value)
{
    return mmsm_write_buffer(handle, &value, sizeof value);
}

bool mmsm_read_uint32(int handle, std::uint32_t *value)
{
    return mmsm_read_buffer(handle, value, sizeof *value);
}

bool mmsm_write_uint32(int handle, std::uint32_t value)
{
    return mmsm_write_buffer(handle, &value, sizeof value);
}

bool mmsm_read_uint64(int handle, std::uint64_t *value)
{
    return mmsm_read_buffer(handle, value, sizeof *value);
}

bool mmsm_write_uint64(int handle, std::uint64_t value)
{
    return mmsm_write_buffer(handle, &value, sizeof value);
}

bool mmsm_read_double(int handle, double *value)
{
    return mmsm_read_buffer(handle, value, sizeof *value);
}

bool mmsm_write_double(int handle, double value)
{
    return mmsm_write_buffer(handle, &value, sizeof value);
}

bool mmsm_write_char_tbl(int handle, const char *text)
{
    // Null is stored like an empty text, as three zero bytes: the count and the terminator.
    return writeCounted(handle, text ? text : "", EmptyText::Terminated);
}

bool mmsm_read_char_tbl(int handle, std::span<char> buffer)
{
    const std::optional<std::string> text = readCounted(handle, EmptyText::Terminated);
    // One place is kept for the terminator, so a buffer of 10 takes up to 9 bytes. A text that
    // does not fit has still been read in full, and the next value can be read after it.
    const bool fits = text && text->size() < buffer.size();
    str_n_cpy(buffer.data(), fits ? text->c_str() : "", buffer.size());
    return fits;
}

bool mmsm_write_wchar_tbl(int handle, const char16_t *text)
{
    return mmsm_write_string(handle, platform::viewOf(text));
}

bool mmsm_read_wchar_tbl(int handle, std::span<char16_t> buffer)
{
    QString text;
    // Both sizes count 16-bit units, not bytes, and one unit is kept for the terminator.
    const bool fits = mmsm_read_string(handle, &text) && text.size() < std::ssize(buffer);
    wcs_n_cpy(buffer.data(), fits ? platform::wide(text) : u"", buffer.size());
    return fits;
}

bool mmsm_write_string(int handle, QStringView text)
{
    // The count is in bytes, twice the number of units. "ab" takes 2 + 4 + 1 = 7 bytes in the
    // file, and 32767 units is the longest text that fits.
    const std::string_view bytes(reinterpret_cast<const char *>(text.data()), text.size() * sizeof(char16_t));
    return writeCounted(handle, bytes, EmptyText::Terminated);
}

bool mmsm_read_string(int handle, QString *text)
{
    const std::optional<std::string> bytes = readCounted(handle, EmptyText::Terminated);
    // Halving drops an odd last byte: a count of 5 gives 2 units, and the copy below then takes 4
    // bytes. A failed read empties the text.
    text->resize(bytes ? std::ssize(*bytes) / 2 : 0);
    if (bytes)
        bytes->copy(reinterpret_cast<char *>(text->data()), text->size() * sizeof(char16_t));
    return bytes.has_value();
}

bool mmsm_write_char_str(int handle, const char *text)
{
    return mmsm_write_text(handle, text ? text : "");
}

// The copy is made from a C string, so it ends at the first zero byte inside the stored text. A
// failed read also sets null, and the result is what tells the two apart.
bool mmsm_read_char_str(int handle, HeapText *text)
{
    std::string stored;
    const bool read = mmsm_read_text(handle, &stored);
    *text = stored.empty() ? nullptr : str_dup(stored.c_str());
    return read;
}

// An empty text takes 2 bytes and "abc" takes 6. Read it back with a function of the same family:
// the others expect a terminator after a zero count and would swallow one byte of the next value.
bool mmsm_write_text(int handle, std::string_view text)
{
    return writeCounted(handle, text, EmptyText::CountOnly);
}

bool mmsm_read_text(int handle, std::string *text)
{
    const std::optional<std::string> stored = readCounted(handle, EmptyText::CountOnly);
    *text = stored.value_or("");
    return stored.has_value();
}

#include "foundation/files/std_io.h"

#include "foundation/files/mmsm_values.h"
#include "foundation/text/qv_str.h"

#include <utility>

namespace {

bool note(bool succeeded, bool *ok)
{
    if (ok && !succeeded)
        *ok = false;
    return succeeded;
}

template <class T>
bool readInto(int handle, T *value)
{
    const bool read = mmsm_read_buffer(handle, value, sizeof *value);
    if (!read)
        *value = 0;
    return read;
}

template <class T>
T readValue(int handle, bool *ok)
{
    T value = 0;
    note(readInto(handle, &value), ok);
    return value;
}

template <class Char>
bool writeWithTerminator(int handle, const Char *text)
{
    const std::size_t bytes = text ? (std::char_traits<Char>::length(text) + 1) * sizeof(Char) : 0;
    return std::in_range<std::uint16_t>(bytes) && mmsm_write_short(handle, static_cast<std::int16_t>(bytes)) &&
           mmsm_write_buffer(handle, text, bytes);
}

template <class Char>
bool readWithTerminator(int handle, Char *buffer, std::size_t size)
{
    std::uint16_t bytes = 0;
    if (!buffer || !readInto(handle, &bytes) || bytes >= size * sizeof(Char))
        return false;
    if (bytes == 0)
        return true;
    const bool read = mmsm_read_buffer(handle, buffer, bytes);
    buffer[read ? (bytes - 1) / sizeof(Char) : 0] = 0;
    return read;
}

} // namespace

bool std_read_buffer(int handle, void *buffer, std::size_t count)
{
    return buffer && mmsm_read_buffer(handle, buffer, count);
}

bool std_write_buffer(int handle, const void *buffer, std::size_t count)
{
    return buffer && mmsm_write_buffer(handle, buffer, count);
}

bool std_read_bool(int handle, bool *value)
{
    return mmsm_read_bool(handle, value);
}

bool std_read_short(int handle, std::int16_t *value)
{
    return readInto(handle, value);
}

bool std_read_int(int handle, std::int32_t *value)
{
    return readInto(handle, value);
}

bool std_read_long(int handle, std::int32_t *value)
{
    return readInto(handle, value);
}

bool std_read_double(int handle, double *value)
{
    return readInto(handle, value);
}

bool std_write_bool(int handle, bool value)
{
    return mmsm_write_bool(handle, value);
}

bool std_write_uchar(int handle, std::uint8_t value)
{
    return mmsm_write_byte(handle, value);
}

bool std_write_short(int handle, std::int16_t value)
{
    return mmsm_write_short(handle, value);
}

bool std_write_int(int handle, std::int32_t value)
{
    return mmsm_write_int(handle, value);
}

bool std_write_long(int handle, std::int32_t value)
{
    return mmsm_write_int(handle, value);
}

bool std_write_uint32(int handle, std::uint32_t value)
{
    return mmsm_write_uint32(handle, value);
}

bool std_write_uint64(int handle, std::uint64_t value)
{
    return mmsm_write_uint64(handle, value);
}

bool std_write_double(int handle, const double *value)
{
    return std_write_buffer(handle, value, sizeof *value);
}

std::uint8_t std_read_uchar(int handle, bool *ok)
{
    return readValue<std::uint8_t>(handle, ok);
}

std::int16_t std_read_short(int handle, bool *ok)
{
    return readValue<std::int16_t>(handle, ok);
}

std::int32_t std_read_int(int handle, bool *ok)
{
    return readValue<std::int32_t>(handle, ok);
}

std::uint32_t std_read_uint32(int handle, bool *ok)
{
    return readValue<std::uint32_t>(handle, ok);
}

std::uint64_t std_read_uint64(int handle, bool *ok)
{
    return readValue<std::uint64_t>(handle, ok);
}

std::uint8_t std_check_uchar(int handle, bool *ok)
{
    std::uint8_t byte = 0;
    if (note(readInto(handle, &byte), ok) && (!ok || *ok))
        std_seek_back(handle, 1);
    return byte;
}

bool std_write_len_str(int handle, const char *text, bool *ok)
{
    return note(writeWithTerminator(handle, text), ok);
}

bool std_write_len_wstr(int handle, const char16_t *text, bool *ok)
{
    return note(writeWithTerminator(handle, text), ok);
}

bool std_read_len_str(int handle, char *buffer, std::size_t size, bool *ok)
{
    return note(readWithTerminator(handle, buffer, size), ok);
}

bool std_read_len_wstr(int handle, char16_t *buffer, std::size_t size, bool *ok)
{
    return note(readWithTerminator(handle, buffer, size), ok);
}

bool std_write_qvstr(int handle, const QvStr *text)
{
    return mmsm_write_text(handle, text ? text->view() : "");
}

bool std_read_qvstr(int handle, QvStr *text)
{
    std::string stored;
    const bool read = mmsm_read_text(handle, &stored);
    if (text)
        text->set_size(stored.c_str(), static_cast<int>(stored.size()) + 1);
    return read;
}

bool std_write_string(int handle, const std::string *text)
{
    return mmsm_write_text(handle, text ? std::string_view(*text) : "");
}

bool std_read_string(int handle, std::string *text)
{
    return mmsm_read_text(handle, text);
}

bool std_write_wstring(int handle, QStringView text)
{
    return std::in_range<std::uint32_t>(text.size()) && mmsm_write_uint32(handle, text.size()) &&
           mmsm_write_buffer(handle, text.data(), text.size() * sizeof(char16_t));
}

bool std_read_wstring(int handle, QString &text)
{
    std::uint32_t length = 0;
    if (!readInto(handle, &length) || length * sizeof(char16_t) > mmsm_remaining(handle))
        return false;
    text.resize(length);
    return mmsm_read_buffer(handle, text.data(), length * sizeof(char16_t));
}

bool std_skip_buffer(int handle, std::int64_t count)
{
    return mmsm_lseek(handle, count, SEEK_CUR) >= 0;
}

std::int64_t std_seek_back(int handle, std::int64_t count)
{
    return mmsm_lseek(handle, -count, SEEK_CUR);
}

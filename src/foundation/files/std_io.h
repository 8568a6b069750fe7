// Records in a fixed little-endian form, at the current position of a handle of mmsm.h. A bool result tells whether
// all was transferred. An `ok` flag may be null; a failure clears it and nothing sets it, so a long run of reads is
// checked once. A text too long for its length field is refused with nothing written.
#pragma once

#include "foundation/files/mmsm.h"

#include <string>

class QvStr;

/// False for a null buffer.
bool std_read_buffer(int handle, void *buffer, std::size_t count);
bool std_write_buffer(int handle, const void *buffer, std::size_t count);

/// A value that cannot be read becomes 0 or false.
bool std_read_bool(int handle, bool *value);
bool std_read_short(int handle, std::int16_t *value);
bool std_read_int(int handle, std::int32_t *value);
bool std_read_long(int handle, std::int32_t *value);
bool std_read_double(int handle, double *value);

bool std_write_bool(int handle, bool value);
bool std_write_uchar(int handle, std::uint8_t value);
bool std_write_short(int handle, std::int16_t value);
bool std_write_int(int handle, std::int32_t value);
bool std_write_long(int handle, std::int32_t value);
bool std_write_uint32(int handle, std::uint32_t value);
bool std_write_uint64(int handle, std::uint64_t value);
bool std_write_double(int handle, const double *value);

/// These return the value, or 0 when it cannot be read.
std::uint8_t std_read_uchar(int handle, bool *ok = nullptr);
std::int16_t std_read_short(int handle, bool *ok = nullptr);
std::int32_t std_read_int(int handle, bool *ok = nullptr);
std::uint32_t std_read_uint32(int handle, bool *ok = nullptr);
std::uint64_t std_read_uint64(int handle, bool *ok = nullptr);
/// Only looks at the byte, as long as the flag is true.
std::uint8_t std_check_uchar(int handle, bool *ok = nullptr);

/// A 16-bit count of bytes with the terminator, then those bytes. Null is a count of 0.
bool std_write_len_str(int handle, const char *text, bool *ok = nullptr);
bool std_write_len_wstr(int handle, const char16_t *text, bool *ok = nullptr);
/// The size is in characters, and the stored text with its terminator must be shorter; otherwise reading stops after
/// the count. A count of 0 leaves the buffer as it is.
bool std_read_len_str(int handle, char *buffer, std::size_t size, bool *ok = nullptr);
bool std_read_len_wstr(int handle, char16_t *buffer, std::size_t size, bool *ok = nullptr);

/// A 16-bit length and, unless that is 0, the text and its terminator. Null counts as empty.
bool std_write_qvstr(int handle, const QvStr *text);
bool std_read_qvstr(int handle, QvStr *text);
bool std_write_string(int handle, const std::string *text);
bool std_read_string(int handle, std::string *text);

/// A 32-bit length and the UTF-16 text without terminator.
bool std_write_wstring(int handle, QStringView text);
bool std_read_wstring(int handle, QString &text);

bool std_skip_buffer(int handle, std::int64_t count);
/// Returns the new position, or -1.
std::int64_t std_seek_back(int handle, std::int64_t count);

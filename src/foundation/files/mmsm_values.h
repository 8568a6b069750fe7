// Little-endian values and texts at the current position of a handle of mmsm.h. Each call is true only when all was
// transferred. A text too long for its 16-bit length is refused with nothing written.
#pragma once

#include "foundation/files/mmsm.h"
#include "foundation/text/text_copy.h"

bool mmsm_read_buffer(int handle, void *buffer, std::size_t count);
bool mmsm_write_buffer(int handle, const void *buffer, std::size_t count);

/// Any byte but zero is true; so a failure reads as false.
bool mmsm_read_bool(int handle, bool *value);
bool mmsm_write_bool(int handle, bool value);
bool mmsm_read_byte(int handle, std::uint8_t *value);
bool mmsm_write_byte(int handle, std::uint8_t value);
bool mmsm_read_short(int handle, std::int16_t *value);
bool mmsm_write_short(int handle, std::int16_t value);
bool mmsm_read_int(int handle, std::int32_t *value);
bool mmsm_write_int(int handle, std::int32_t value);
bool mmsm_read_uint32(int handle, std::uint32_t *value);
bool mmsm_write_uint32(int handle, std::uint32_t value);
bool mmsm_read_uint64(int handle, std::uint64_t *value);
bool mmsm_write_uint64(int handle, std::uint64_t value);
bool mmsm_read_double(int handle, double *value);
bool mmsm_write_double(int handle, double value);

// A 16-bit count of bytes, the text, and one zero byte, also after a wide text. A reader fails, leaving an empty text,
// when its buffer is too small.

bool mmsm_write_char_tbl(int handle, const char *text);
bool mmsm_read_char_tbl(int handle, std::span<char> buffer);
bool mmsm_write_wchar_tbl(int handle, const char16_t *text);
bool mmsm_read_wchar_tbl(int handle, std::span<char16_t> buffer);
bool mmsm_write_string(int handle, QStringView text);
bool mmsm_read_string(int handle, QString *text);

// The same, except that an empty text is its count alone.

bool mmsm_write_char_str(int handle, const char *text);
/// An empty text reads as null.
bool mmsm_read_char_str(int handle, HeapText *text);
bool mmsm_write_text(int handle, std::string_view text);
bool mmsm_read_text(int handle, std::string *text);

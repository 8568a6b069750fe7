// Byte tables of Windows-1250, the library's 8-bit text, and conversions from and to its neighbours: ISO-8859-2,
// UTF-8, Mazovia ("maz", "uascii") and CP852 ("dos"). Only the Polish letters and a few signs are converted.
// Routines that work in place return their argument, and accept null.
#pragma once

#include <array>
#include <cstddef>

using ByteTable = std::array<unsigned char, 256>;

/// The bits of w1250_ctype.
enum : unsigned char {
    CTYPE_SPACE = 0x01, ///< also the no-break space and the middle dot
    CTYPE_DIGIT = 0x02,
    CTYPE_UPPER = 0x04,
    CTYPE_LOWER = 0x08,
    CTYPE_HEX = 0x10,
    CTYPE_CONTROL = 0x20,
    CTYPE_PUNCT = 0x40,
    CTYPE_BLANK = 0x80,
};

extern const ByteTable w1250_ctype;
/// Polish alphabetical order, case folded.
extern const ByteTable polish_sort_key_w1250;
extern const ByteTable polish_sort_key_maz;
extern const ByteTable w1250_upper_map;
extern const ByteTable w1250_lower_map;
/// The upper case of Mazovia text.
extern const ByteTable polish_to_upper_seq;
/// Strips the diacritics of Polish letters.
extern const ByteTable w1250_ascii_map;
extern const ByteTable maz_w1250_map;
extern const ByteTable dos_maz_map;
extern const ByteTable w1250_iso2_map;
extern const ByteTable iso2_w1250_map;

inline unsigned char look_up(const ByteTable &table, char c)
{
    return table[static_cast<unsigned char>(c)];
}

inline bool w1250_is_space(char c)
{
    return look_up(w1250_ctype, c) & CTYPE_SPACE;
}

inline bool w1250_is_digit(char c)
{
    return look_up(w1250_ctype, c) & CTYPE_DIGIT;
}

char *w1250_iso2(char *text);
char *iso2_w1250(char *text);
/// Into `target`, terminator included.
char *w1250_iso2_ds(char *target, const char *source);
char *iso2_w1250_ds(char *target, const char *source);
/// Exactly `count` bytes into `target`.
char *w1250_iso2_dsl(char *target, const char *source, std::size_t count);
char *iso2_w1250_dsl(char *target, const char *source, std::size_t count);

/// Never lengthens the text. A sequence that has no byte becomes '?'; one cut short by the terminator is dropped.
char *utf8_w1250_str(char *text);
char *w1250_ascii(char *text);
/// Mazovia to Windows-1250.
char *maz_ibm(char *text);
char *dos_maz(char *text);

char w1250_to_u(char c);
char w1250_to_l(char c);
char *w1250_to_upper(char *text);
char *w1250_to_lower(char *text);
/// Exactly `count` bytes, in upper case, into `target`.
char *cvtn_w1250_u(char *target, const char *source, std::size_t count);
/// Where the needle first occurs, case ignored; null when it does not.
const char *str_1250_upr_str(const char *hay, const char *needle);

/// Orders two Mazovia texts alphabetically; suits qsort() over an array of fixed-size texts.
int cmp_uascii_uascii(const void *a, const void *b);
/// Writes a key of at most `count` bytes and a terminator. Keys compared bytewise order their texts alphabetically,
/// ignoring case and white space.
char *convert_polish(char *key, const char *text, int count);

// Numbers as display texts: amounts (wartosc), prices (cena), quantities (ilosc) and multiplicities (krotnosc).
// Unless said otherwise they are grouped and have the user's decimal separator. Every result lies in the pool of
// format_pool.h; one too long for its slot takes the exponent form.
#pragma once

#include <QString>

#include <cstdint>

/// Whether zero shows as a number rather than as nothing.
inline bool show_zero_ilosc = false;
inline bool show_zero_cena = false;
inline bool show_zero_norma = false;

/// Rounded half away from zero; empty for exactly 0.
const char *format_wartosc(double value, int decimals);
const char *format_percent(double value);
/// Shows 0 too, without a sign.
const char *format_wartosc_zero(double value, int decimals, bool group, bool use_ds);
/// Without the trailing zeros beyond `min_decimals`.
const char *format_wartosc_ex(double value, int decimals, int min_decimals);
const char16_t *format_wartosc_exw(double value, int decimals, int min_decimals);
/// Two decimals; below 0.001 it counts as zero.
const char *format_cena(double value);
/// Up to six decimals; empty when that rounds to 0.
const char *format_ilosc(double value);
const char *format_ilosc(double value, int decimals);
/// Empty for exactly 1.
const char *format_krotnosc(double value, int decimals);
/// Empty for 0.
const char *format_int_with_delimiter(unsigned value);

// Not grouped:

/// Empty for 0.
const char *format_int_not_zero(int value);
const char *int_to_str(int value);
const char16_t *int_to_wstr(int value);
const char *int64_to_hex_str(const std::uint64_t *value);
/// Two decimals behind a point.
const char *cena_to_str(double value);
/// 15 significant digits.
const char *double_to_str(double value, bool use_ds);
const char *double_to_str_dokl(double value, int decimals, bool use_ds);
/// Six decimals.
const char *value_to_str(double value);

/// A kind of rounding, numbered by its decimals.
enum SRV_RND_type : int { SRV_RND_0, SRV_RND_1, SRV_RND_2, SRV_RND_3, SRV_RND_4, SRV_RND_5, SRV_RND_6 };

/// The cell format for spreadsheets; an unknown kind has three decimals.
QString get_excel_number_format(SRV_RND_type kind);

/// Replaces the horizontal alignment (0 left, 1 centre, 2 right) in a word of text-drawing flags.
inline void set_text_left_right_flags(unsigned *flags, unsigned alignment)
{
    *flags = (*flags & ~3u) | alignment;
}

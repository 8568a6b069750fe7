/*
 * Turns numbers into display texts, mostly through a Digits object. It prints the value with a
 * point into its own array, where digits are grouped and zeros cut, then copies the text to a pool
 * slot and only there puts in the user's decimal separator. That order matters, since grouping and
 * cutting both look for a point. The public functions choose the rounding and the notation, and
 * which values show as nothing.
 */
#include "foundation/text/number_format.h"

#include "foundation/text/code_pages.h"
#include "foundation/text/format_pool.h"
#include "foundation/text/number_text.h"
#include "foundation/text/rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// The characters of a slot without its terminator.
constexpr int maxLength = FORMAT_BUFFER_SIZE - 1;

/// A number on its way into the pool, written with a point.
class Digits {
public:
    Digits(double value, int decimals, std::chars_format notation = std::chars_format::fixed)
        : m_value(value)
    {
        // With 100 decimals the largest double takes a sign, 309 digits, a point and the decimals:
        // 411 characters, which m_text can hold.
        print(notation, std::clamp(decimals, 0, maxLength));
    }

    /// In the exponent form from where the decimals of an amount mean nothing.
    static Digits amount(double value, int decimals)
    {
        // Near 1e18 neighbouring doubles already lie 128 apart.
        return std::fabs(value) > 1e18 ? Digits(value, 18, std::chars_format::scientific) : Digits(value, decimals);
    }

    Digits &group(bool wanted = true)
    {
        // put_commas() leaves the sign out of its count, so a minus takes one character off the
        // limit.
        if (wanted)
            put_commas(m_text, m_text[0] == '-' ? maxLength - 1 : maxLength);
        return *this;
    }

    /// Of the fixed notation; a point left bare goes too.
    Digits &dropZeros(int most)
    {
        std::string_view digits = text();
        // Without a point the zeros belong to the whole number: 100 would shrink to 1.
        if (digits.find('.') == digits.npos)
            return *this;
        // At most `most` zeros go: "2.5000" with 2 becomes "2.50". With 6, "3.000000" shrinks to
        // "3.", and the next line takes the point as well.
        for (; most > 0 && digits.back() == '0'; --most)
            digits.remove_suffix(1);
        m_text[digits.size() - (digits.back() == '.' ? 1 : 0)] = '\0';
        return *this;
    }

    const char *pooled(bool useSeparator = true) { return copyTo(get_format_buffer(), useSeparator); }
    const char16_t *pooledWide() { return copyTo(get_wide_format_buffer(), true); }

private:
    std::string_view text() const { return m_text.data(); }

    void print(std::chars_format notation, int precision)
    {
        *std::to_chars(m_text.data(), &m_text.back(), m_value, notation, precision).ptr = '\0';
    }

    template <class Char>
    Char *copyTo(Char *slot, bool useSeparator)
    {
        // Starts again from m_value, so grouping and cut zeros are gone. The new text has at most
        // 26 characters, as in a negative number with the exponent e+308.
        if (std::ssize(text()) > maxLength)
            print(std::chars_format::scientific, 18);
        *std::ranges::transform(text(), slot, [](unsigned char c) { return static_cast<Char>(c); }).out = 0;
        return useSeparator ? change_dot_to_DS(slot) : slot;
    }

    double m_value;
    std::array<char, 320 + maxLength> m_text; ///< the largest double has 309 digits
};

// An empty result takes a slot of its own too, so callers get a text and not null.
const char *pooledEmpty()
{
    char *slot = get_format_buffer();
    *slot = '\0';
    return slot;
}

} // namespace

const char *format_wartosc(double value, int decimals)
{
    // The test looks at the value before rounding: 0.001 with two decimals still gives a row of
    // zeros, not an empty text.
    return value == 0 ? pooledEmpty() : Digits::amount(round_double(value, decimals), decimals).group().pooled();
}

const char *format_percent(double value)
{
    return format_wartosc(value, 2);
}

const char *format_wartosc_zero(double value, int decimals, bool group, bool use_ds)
{
    // What rounds to zero is replaced by a plain 0.0; otherwise -0.004 with two decimals would
    // print as "-0.00".
    const bool isZero = round_double(value, std::pow(10.0, -decimals)) == 0;
    return Digits(isZero ? 0.0 : value, decimals).group(group).pooled(use_ds);
}

const char *format_wartosc_ex(double value, int decimals, int min_decimals)
{
    return Digits(value, decimals).group().dropZeros(decimals - min_decimals).pooled();
}

const char16_t *format_wartosc_exw(double value, int decimals, int min_decimals)
{
    return Digits(value, decimals).group().dropZeros(decimals - min_decimals).pooledWide();
}

const char *format_cena(double value)
{
    if (std::fabs(value) < 0.001)
        return show_zero_cena ? format_wartosc_zero(0, 2, true, true) : pooledEmpty();
    return Digits::amount(value, 2).group().pooled();
}

const char *format_ilosc(double value)
{
    const double rounded = round_double(value, 6);
    return rounded == 0 ? pooledEmpty() : Digits(rounded, 6).dropZeros(6).group().pooled();
}

const char *format_ilosc(double value, int decimals)
{
    return show_zero_ilosc ? format_wartosc_zero(value, decimals, true, true) : format_wartosc(value, decimals);
}

const char *format_krotnosc(double value, int decimals)
{
    return value == 1 ? pooledEmpty() : Digits(value, decimals).group().pooled();
}

const char *format_int_with_delimiter(unsigned value)
{
    // A double holds every 32-bit integer exactly, so the way through Digits loses nothing.
    return value == 0 ? pooledEmpty() : Digits(value, 0).group().pooled();
}

const char *format_int_not_zero(int value)
{
    return value == 0 ? pooledEmpty() : int_to_str(value);
}

const char *int_to_str(int value)
{
    return Digits(value, 0).pooled();
}

const char16_t *int_to_wstr(int value)
{
    return Digits(value, 0).pooledWide();
}

const char *int64_to_hex_str(const std::uint64_t *value)
{
    char *slot = get_format_buffer();
    *std::to_chars(slot, slot + maxLength, *value, 16).ptr = '\0';
    // std::to_chars() writes small letters and no leading zeros: 255 is "ff" before this line.
    return w1250_to_upper(slot);
}

const char *cena_to_str(double value)
{
    return double_to_str_dokl(value, 2, false);
}

const char *double_to_str(double value, bool use_ds)
{
    // At 15 digits 0.1 prints as 0.1; 17 would show 0.10000000000000001.
    return Digits(value, 15, std::chars_format::general).pooled(use_ds);
}

const char *double_to_str_dokl(double value, int decimals, bool use_ds)
{
    return Digits(value, decimals).pooled(use_ds);
}

const char *value_to_str(double value)
{
    return double_to_str_dokl(value, 6, true);
}

QString get_excel_number_format(SRV_RND_type kind)
{
    // The enum values serve as the counts: SRV_RND_2 gives "# ### ### ##0.00".
    const int decimals = kind >= SRV_RND_0 && kind <= SRV_RND_6 ? kind : SRV_RND_3;
    const QString whole = "# ### ### ##0";
    return decimals == 0 ? whole : whole + u'.' + QString(decimals, u'0');
}

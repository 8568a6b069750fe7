/*
 * Converts between numbers as the user sees them, with group marks and the decimal separator of
 * the format settings, and the plain form with a point that the parsers take. The grouping and
 * separator functions edit text in place, in buffers the caller owns. The scan functions skip
 * leading blanks and a plus, read as far as the number goes and return nothing if there is none;
 * double_from_str() builds on them and falls back to 0. Hexadecimal, Roman and letter numbering
 * stand apart at the end.
 */
#include "foundation/text/number_text.h"

#include "foundation/text/code_pages.h"
#include "foundation/text/text_edit.h"
#include "platform/core/format_settings.h"
#include "platform/core/windows1250.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr char narrowGroupMark = static_cast<char>(GROUP_MARK);

char16_t decimalSeparator()
{
    return platform::formatSettings().DecimalSeparator;
}

template <class Char>
bool isDigit(Char c)
{
    return c >= '0' && c <= '9';
}

/// Groups the digits that end at `point`, all of them or, for lack of room, none.
template <class Char>
void groupBefore(std::span<Char> buffer, std::size_t point)
{
    std::size_t first = point;
    while (first > 0 && isDigit(buffer[first - 1]))
        --first;
    // The first digit needs no mark before it: 7 digits take 2 marks, 6 take 1. Without the test
    // an empty run would wrap below zero.
    const std::size_t marks = point > first ? (point - first - 1) / 3 : 0;
    // The terminator needs a place too, so a text that would fill the whole buffer stays
    // ungrouped.
    if (std::char_traits<Char>::length(buffer.data()) + marks >= buffer.size())
        return;
    // Goes from right to left, so an insertion does not shift the places still to come:
    // "1234567.5" is marked at 4, then at 1.
    for (std::size_t mark = 1; mark <= marks; ++mark)
        insert_char(buffer, static_cast<Char>(GROUP_MARK), point - 3 * mark);
}

template <class Char>
Char *putCommas(std::span<Char> buffer, int limit)
{
    // A view of the buffer itself, so the search for the point below also finds a comma just
    // replaced.
    const std::basic_string_view<Char> text = buffer.data();
    if (const std::size_t comma = text.find(','); comma != text.npos)
        buffer[comma] = '.';

    const std::size_t point = std::min(text.find('.'), text.size());
    const std::ptrdiff_t digits = std::ranges::count_if(text.substr(0, point), isDigit<Char>);
    const std::ptrdiff_t fraction = std::ssize(text.substr(point));
    // A limit of 0 or less means none. Otherwise "1234.50" counts as 4 digits, 1 mark and 3 for
    // the fraction, 8 in all; a sign is not counted.
    if (limit <= 0 || digits + (digits - 1) / 3 + fraction <= limit)
        groupBefore(buffer, point);
    return buffer.data();
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
}

/// Past the blanks and the plus sign, which std::from_chars() does not take.
std::string_view numberStart(std::string_view text)
{
    text = withoutLeadingBlanks(text);
    // In "+-5" the plus stays, so that the parser rejects the text instead of reading -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

} // namespace

char *put_commas(std::span<char> buffer, int limit)
{
    return putCommas(buffer, limit);
}

char16_t *put_commas(std::span<char16_t> buffer, int limit)
{
    return putCommas(buffer, limit);
}

int edit_commas(std::span<char> buffer, int *cursor)
{
    const auto length = [&] { return static_cast<int>(std::strlen(buffer.data())); };
    // The cursor is kept by its distance from the end: behind "1234" that is 0, so it goes from 4
    // to 5 when the text grows to "1 234".
    const int distanceFromEnd = length() - *cursor;

    const std::string_view plain = clear_all_commas(buffer.data(), buffer.data());
    groupBefore(buffer, std::min(plain.rfind('.'), plain.size()));
    if (*cursor == 0)
        return length();
    *cursor = std::max(length() - distanceFromEnd, 0);
    return *cursor;
}

char *clear_all_commas(char *target, const char *source)
{
    char *out = target;
    // Writing never gets ahead of reading, so target and source may be the same buffer, as in
    // edit_commas().
    for (; *source; ++source) {
        if (*source != narrowGroupMark)
            *out++ = *source;
    }
    *out = '\0';
    return target;
}

char *change_dot_to_DS(char *text)
{
    return replace_chars(text, '.', static_cast<char>(decimalSeparator()));
}

char16_t *change_dot_to_DS(char16_t *text)
{
    if (text)
        std::replace(text, text + std::char_traits<char16_t>::length(text), u'.', decimalSeparator());
    return text;
}

char *change_DS_to_dot(char *text)
{
    return replace_chars(text, static_cast<char>(decimalSeparator()), '.');
}

void change_dot_to_DS(std::string &target, const char *source)
{
    target = source ? source : "";
    change_dot_to_DS(target.data());
}

void change_DS_to_dot(std::string &target, const char *source)
{
    target = source ? source : "";
    change_DS_to_dot(target.data());
}

void change_ds_separator_to_DS(QString *text)
{
    // Only one character changes: the first point or, in a text without points, the first comma.
    const qsizetype at = text->indexOf(text->contains(u'.') ? u'.' : u',');
    if (at >= 0)
        (*text)[at] = decimalSeparator();
}

int find_value_round(const char *text)
{
    return find_value_round(platform::fromWindows1250(text));
}

int find_value_round(QStringView text)
{
    const qsizetype separator = text.indexOf(text.contains(decimalSeparator()) ? decimalSeparator() : u'.');
    if (separator < 0)
        return 0;
    // Looks at six characters at most, so the result lies between 0 and 6. Trailing zeros count:
    // "12.50" gives 2.
    const QStringView decimals = text.mid(separator + 1, 6);
    int count = 0;
    while (count < decimals.size() && isDigit(decimals[count].unicode()))
        ++count;
    return count;
}

std::optional<double> scan_double(std::string_view text)
{
    text = numberStart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars() reports too large and too small alike and leaves the value alone, so the
    // sign of the exponent decides: 1e-400 gives 0, -1e400 gives -HUGE_VAL.
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(text.data(), end);
        const bool tiny = number.find("e-") != number.npos || number.find("E-") != number.npos;
        return std::copysign(tiny ? 0.0 : HUGE_VAL, text.starts_with('-') ? -1.0 : 1.0);
    }
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

std::optional<std::int64_t> scan_int64(std::string_view text)
{
    text = numberStart(text);
    std::int64_t value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // A number beyond 64 bits gives nothing here, where scan_double() returns an infinity or zero.
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

std::optional<int> scan_int(std::string_view text)
{
    return scan_int64(text);
}

double double_from_str(QStringView text)
{
    std::string plain;
    for (const QChar c : text) {
        // The decimal separator is tested first, so it wins if the thousands separator is the same
        // character.
        if (c == decimalSeparator())
            plain += '.';
        else if (c != platform::formatSettings().ThousandSeparator && c != GROUP_MARK)
            plain += c.toLatin1();
    }
    return scan_double(plain).value_or(0);
}

std::uint64_t hex_str_to_int64(const char *text)
{
    // std::strtoull() also takes leading blanks, a sign and "0x", and stops at the first other
    // character.
    return text ? std::strtoull(text, nullptr, 16) : 0;
}

// The target needs two characters for each byte and one for the terminator.
char *str_to_hex(char *target, const void *bytes, std::size_t count)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    char *out = target;
    for (const unsigned char byte : std::span(static_cast<const unsigned char *>(bytes), count)) {
        *out++ = digits[byte >> 4];
        *out++ = digits[byte & 0xF];
    }
    *out = '\0';
    return target;
}

std::size_t hex_to_str(void *bytes, const char *text)
{
    const auto isHex = [](char c) { return look_up(w1250_ctype, c) & CTYPE_HEX; };
    std::size_t count = 0;
    // Stops at the first pair that is not complete, so "1F2" gives the one byte 0x1F. text[1] is
    // read only after text[0] has proved to be a digit, which keeps the loop from passing the
    // terminator.
    for (; isHex(text[0]) && isHex(text[1]); text += 2)
        std::from_chars(text, text + 2, static_cast<unsigned char *>(bytes)[count++], 16);
    return count;
}

int roman2arabic(const char *text)
{
    struct Digit {
        char letter;
        int value;
        std::string_view pair; ///< the subtractive pair that ends in the letter
        int pairValue;
    };
    constexpr Digit digits[] = {{'M', 1000, "CM", 900}, {'D', 500, "CD", 400}, {'C', 100, "XC", 90},
                                {'L', 50, "XL", 40},    {'X', 10, "IX", 9},    {'V', 5, "IV", 4},
                                {'I', 1, "", 0}};
    std::string_view rest = text;
    std::int64_t sum = 0;
    // Goes once through the letters from large to small, so their order is enforced: "MCMXCIV"
    // adds 1000, 900, 90 and 4 to 1994, while "IC" leaves "C" unread and gives -1. Repeats are not
    // limited: "IIII" is 4.
    for (const Digit &digit : digits) {
        for (; rest.starts_with(digit.letter); rest.remove_prefix(1))
            sum += digit.value;
        if (rest.starts_with(digit.pair)) {
            sum += digit.pairValue;
            rest.remove_prefix(digit.pair.size());
        }
    }
    // The 64-bit sum lets a total beyond int be noticed before the cast.
    return rest.empty() && sum <= std::numeric_limits<int>::max() ? static_cast<int>(sum) : -1;
}

QString number_to_letters(int number)
{
    QString letters;
    // Letters count from 1, with no zero digit, hence the - 1: 26 is "Z", and 28 gives "B", then 1
    // is left for "A", so "AB". Zero and negative numbers give an empty text.
    for (; number > 0; number = (number - 1) / 26)
        letters.prepend(QChar(u'A' + (number - 1) % 26));
    return letters;
}

// Numbers inside texts: grouping, separators, reading, and other notations.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Thousands are grouped by a no-break space, whatever the locale.
inline constexpr char16_t GROUP_MARK = u'\u00A0';

/// Turns the first comma into a point and groups the digits before the point. They stay ungrouped when the buffer is
/// too small, or when the number without its sign would be longer than a positive `limit`.
char *put_commas(std::span<char> buffer, int limit);
char16_t *put_commas(std::span<char16_t> buffer, int limit);
/// Groups anew a number being edited. A cursor other than 0 keeps its distance from the end, and is returned;
/// otherwise the result is the new length.
int edit_commas(std::span<char> buffer, int *cursor);
/// Copies without group marks; the target may be the source.
char *clear_all_commas(char *target, const char *source);

// "DS" is the decimal separator of platform::formatSettings().

char *change_dot_to_DS(char *text);
char16_t *change_dot_to_DS(char16_t *text);
char *change_DS_to_dot(char *text);
void change_dot_to_DS(std::string &target, const char *source);
void change_DS_to_dot(std::string &target, const char *source);
/// Changes only the first point or, when there is none, the first comma.
void change_ds_separator_to_DS(QString *text);
/// The number of digits, at most 6, behind the decimal separator or, when there is none, the point.
int find_value_round(const char *text);
int find_value_round(QStringView text);

/// The number at the start of the text, as scanf("%lf") reads it in the C locale.
std::optional<double> scan_double(std::string_view text);
/// The same for "%lld" and "%d"; a number beyond 32 bits wraps in the second.
std::optional<std::int64_t> scan_int64(std::string_view text);
std::optional<int> scan_int(std::string_view text);
/// The number at the start of a text in the user's notation, grouped or not; 0 when there is none.
double double_from_str(QStringView text);

/// The hexadecimal number at the start of the text; 0 when there is none.
std::uint64_t hex_str_to_int64(const char *text);
/// Writes two upper-case digits for each byte, and a terminator.
char *str_to_hex(char *target, const void *bytes, std::size_t count);
/// Reads pairs of digits of either case while there are any, and returns how many bytes they gave.
std::size_t hex_to_str(void *bytes, const char *text);

/// -1 for anything but upper-case Roman digits in falling order; 0 for an empty text.
int roman2arabic(const char *text);
/// A spreadsheet's column name: 1 is "A", 27 is "AA"; empty below 1.
QString number_to_letters(int number);

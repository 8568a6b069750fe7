/*
 * Packs several values into one line of text and takes them apart again. The get_ini functions
 * consume the line from the front, so values must be read in the order in which the add_ini
 * functions appended them. The extract_tab functions leave the text alone and pick a field by its
 * index.
 */
#include "controls/util/value_list.h"

#include "foundation/text/number_text.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"

std::string get_ini_string(std::string &line, std::string_view separator)
{
    // The work is done in UTF-16, and both the value and the shortened line are converted back to
    // Windows-1250.
    QString wideLine = platform::fromWindows1250(line);
    const QString value = get_ini_string(wideLine, platform::fromWindows1250(separator));
    line = platform::toWindows1250(wideLine);
    return platform::toWindows1250(value);
}

QString get_ini_string(QString &line, const QString &separator)
{
    const QString mark = separator.isEmpty() ? "," : separator;
    // "Arial, 9, 3" gives "Arial" and leaves " 9, 3"; the space goes when the next value is
    // trimmed. Without a separator end is -1, so the whole line is the value and nothing remains.
    const qsizetype end = line.indexOf(mark);
    const QString value = line.left(end);
    line = end < 0 ? QString() : line.sliced(end + mark.size());
    return platform::trim(value).toString();
}

int get_ini_number(std::string &line, int defaultValue)
{
    return line.empty() ? defaultValue : scan_int(get_ini_string(line)).value_or(0);
}

TFontStyles get_ini_font_style(std::string &line)
{
    return int_to_font_style(get_ini_number(line, 0));
}

void add_ini_string(std::string &line, std::string_view value, std::string_view separator)
{
    if (value.empty())
        return;
    if (!line.empty())
        line.append(separator.empty() ? "," : separator).append(" ");
    line += value;
}

void add_ini_number(std::string &line, int number)
{
    add_ini_string(line, std::to_string(number));
}

void add_ini_font_style(std::string &line, TFontStyles styles)
{
    add_ini_number(line, font_style_to_int(styles));
}

int font_style_to_int(TFontStyles styles)
{
    // Only the lowest four bits are stored, and int_to_font_style() masks the same ones on the way
    // back.
    return static_cast<int>(styles.toInt() & 0xF);
}

TFontStyles int_to_font_style(int bits)
{
    return TFontStyles::fromInt(bits & 0xF);
}

std::string extract_tab_string(std::string_view text, int index, char separator)
{
    // Each round drops one field with its separator: for index 1, "a;b;c" becomes "b;c", and the
    // cut below leaves "b". An index below 0 acts as 0.
    for (; index > 0; --index) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos)
            return {};
        text.remove_prefix(end + 1);
    }
    return std::string(text.substr(0, text.find(separator)));
}

int extract_tab_int(std::string_view text, int index, char separator)
{
    return scan_int(extract_tab_string(text, index, separator)).value_or(0);
}

platform::DateTime convert_to_date_time(std::string_view text, bool *error)
{
    const auto field = [text](std::size_t at) {
        // A text under six characters gives 0 for each field and so fails the month and day test.
        return text.size() < 6 ? 0 : scan_int(text.substr(at, 2)).value_or(0);
    };
    const int year = field(0);
    const int month = field(2);
    const int day = field(4);
    const bool plausible = day >= 1 && day <= 31 && month >= 1 && month <= 12;
    if (error)
        *error = !plausible;
    if (!plausible)
        return platform::now();

    // "591231" falls in 2059 and "600101" in 1960. "230230" passes the rough test above but is no
    // real date, so it throws, with `error` already set to false.
    const QDate date(year + (year < 60 ? 2000 : 1900), month, day);
    if (!date.isValid())
        throw platform::Error(platform::format(u"%s is not a valid date", text.substr(0, 6)));
    return platform::toDayNumber(date);
}

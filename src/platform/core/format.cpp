/*
 * Expands printf patterns. formatList() copies the text between placeholders, has
 * parsePlaceholder() split each one into its parts, and passes them with the next argument to the
 * render() overload for that argument's type. A render() that does not know the conversion answers
 * nullopt; the percent sign then becomes text and the argument waits for the next placeholder.
 */
#include "platform/core/format.h"

#include "platform/core/text.h"
#include "platform/core/windows1250.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace platform {
namespace {

/// Keeps "%999999999d" from allocating a gigabyte.
constexpr int maxFieldSize = 4096;

// A precision of -1 means that none was given. A conversion of 0, left when the pattern ends early
// or the letter is outside Latin-1, fits no render(). The length counts from the percent sign.
struct Placeholder {
    QStringView flags;
    int width = 0;
    int precision = -1;
    char conversion = 0;
    qsizetype length = 0;

    bool has(char16_t flag) const { return flags.contains(flag); }
    bool isOneOf(std::string_view conversions) const { return conversions.find(conversion) != std::string_view::npos; }
};

/// The text starts with '%'.
Placeholder parsePlaceholder(QStringView text)
{
    qsizetype at = 1;
    const auto take = [&](QStringView allowed) {
        const qsizetype start = at;
        while (at < text.size() && allowed.contains(text[at]))
            ++at;
        return text.sliced(start, at - start);
    };
    const auto takeNumber = [&] {
        int number = 0;
        // Capping after each digit also keeps the int from overflowing, however many digits
        // follow.
        for (const QChar digit : take(u"0123456789"))
            number = std::min(number * 10 + digit.digitValue(), maxFieldSize);
        return number;
    };

    Placeholder result;
    // Leading zeros of the width go here: "%05d" has the flag 0 and the width 5.
    result.flags = take(u"-+ 0");
    result.width = takeNumber();
    if (text.sliced(at).startsWith(u'.')) {
        ++at;
        // A point without digits gives precision 0, not -1.
        result.precision = takeNumber();
    }
    if (text.sliced(at).startsWith(u"I64"))
        at += 3;
    take(u"hlLjzt");
    if (at < text.size())
        result.conversion = text[at++].toLatin1();
    result.length = at;
    return result;
}

QString padded(const Placeholder &field, const QString &text)
{
    return field.has(u'-') ? text.leftJustified(field.width) : text.rightJustified(field.width);
}

QString signedAndPadded(const Placeholder &field, bool negative, QString digits)
{
    const QString sign = negative ? "-" : field.has(u'+') ? "+" : field.has(u' ') ? " " : "";
    if (field.isOneOf("XEG"))
        digits = digits.toUpper();
    // The zeros go between sign and digits, so the sign's place is taken off the width: -42 under
    // "%05d" becomes "-0042". With the flag '-' they are dropped and spaces follow instead.
    if (field.has(u'0') && !field.has(u'-'))
        digits = digits.rightJustified(std::max<qsizetype>(field.width - sign.size(), 0), u'0');
    return padded(field, sign + digits);
}

std::optional<QString> render(const Placeholder &field, const QString &text)
{
    if (!field.isOneOf("sS"))
        return std::nullopt;
    return padded(field, field.precision < 0 ? text : text.left(field.precision));
}

std::optional<QString> render(const Placeholder &field, double number)
{
    if (!field.isOneOf("eEfgG"))
        return std::nullopt;
    const auto notation = field.isOneOf("f")    ? std::chars_format::fixed
                          : field.isOneOf("eE") ? std::chars_format::scientific
                                                : std::chars_format::general;
    // Room for the longest fixed result: 309 whole digits, the point and maxFieldSize decimals.
    std::array<char, maxFieldSize + 320> buffer;
    const int precision = field.precision < 0 ? 6 : field.precision;
    const char *end = std::to_chars(buffer.begin(), buffer.end(), std::fabs(number), notation, precision).ptr;
    // The sign comes from the sign bit, so negative zero keeps its minus.
    return signedAndPadded(field, std::signbit(number), QString::fromLatin1(buffer.data(), end - buffer.data()));
}

std::optional<QString> render(const Placeholder &field, FormatArgument::Integer number)
{
    if (field.isOneOf("c")) {
        const bool narrow = number.bytes == 1;
        return padded(field, QChar(narrow ? decodeWindows1250(char(number.bits)) : char16_t(number.bits)));
    }
    if (!field.isOneOf("diuoxX"))
        return std::nullopt;

    const bool negative = field.isOneOf("di") && number.isSigned && static_cast<std::int64_t>(number.bits) < 0;
    // Subtracting as unsigned gives the right magnitude even for the smallest 64-bit number, which
    // has no positive counterpart.
    std::uint64_t magnitude = negative ? 0 - number.bits : number.bits;
    // Drops the sign extension of shorter types: an int of -1 under "%x" gives ffffffff, not
    // sixteen f's.
    if (number.bytes < 8)
        magnitude &= 0xFFFFFFFF;
    const QString digits = QString::number(magnitude, field.isOneOf("xX") ? 16 : field.isOneOf("o") ? 8 : 10);
    // For integers the precision is the least number of digits: 7 under "%.3d" becomes "007".
    return signedAndPadded(field, negative, digits.rightJustified(std::max(field.precision, 0), u'0'));
}

} // namespace

FormatArgument::FormatArgument(const QString &text)
    : value(text)
{
}
FormatArgument::FormatArgument(QStringView text)
    : value(text.toString())
{
}
FormatArgument::FormatArgument(const char16_t *text)
    : value(fromWide(text))
{
}
FormatArgument::FormatArgument(std::string_view text)
    : value(fromWindows1250(text))
{
}
FormatArgument::FormatArgument(const char *text)
    : value(fromWindows1250(text))
{
}
FormatArgument::FormatArgument(double number)
    : value(number)
{
}

QString formatList(QStringView pattern, std::span<const FormatArgument> arguments)
{
    QString result;
    for (qsizetype percent = pattern.indexOf(u'%'); percent >= 0; percent = pattern.indexOf(u'%')) {
        result += pattern.first(percent);
        pattern = pattern.sliced(percent);
        if (pattern.startsWith(u"%%")) {
            result += u'%';
            pattern = pattern.sliced(2);
            continue;
        }

        const Placeholder field = parsePlaceholder(pattern);
        std::optional<QString> text;
        if (!arguments.empty())
            text = std::visit([&](const auto &value) { return render(field, value); }, arguments.front().value);
        if (text)
            arguments = arguments.subspan(1);
        result += text.value_or("%");
        // After a failure only the percent sign is skipped, so a placeholder right behind is still
        // found: "%5%d" with 7 gives "%57".
        pattern = pattern.sliced(text ? field.length : 1);
    }
    return result += pattern;
}

} // namespace platform

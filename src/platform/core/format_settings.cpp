/*
 * Converts numbers to and from the user's notation, through one shared set of separators that is
 * read at each call, so an assignment to it takes effect at once. Both directions work on a form
 * with a plain point and exchange only the decimal separator.
 */
#include "platform/core/format_settings.h"

#include "platform/core/format.h"
#include "platform/core/text.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace platform {

FormatSettings FormatSettings::of(const QLocale &locale)
{
    const auto firstOr = [](const QString &text, char16_t fallback) {
        return text.isEmpty() ? fallback : text.front().unicode();
    };
    return {firstOr(locale.decimalPoint(), u'.'), firstOr(locale.groupSeparator(), u'\u00A0')};
}

FormatSettings &formatSettings()
{
    static FormatSettings settings = FormatSettings::of(QLocale::system());
    return settings;
}

QString FloatToStr(double value)
{
    QString text = format(u"%.15G", value == 0 ? 0.0 : value);
    // The number round trip drops the plus sign and leading zeros of the exponent: "1E+20" becomes
    // "1E20" and "1E-07" becomes "1E-7".
    if (const qsizetype mark = text.indexOf(u'E'); mark >= 0)
        text = text.first(mark + 1) + QString::number(text.sliced(mark + 1).toInt());
    return text.replace(u'.', formatSettings().DecimalSeparator);
}

std::optional<double> StrToFloat(QStringView text)
{
    text = trim(text);
    // std::from_chars takes no leading plus; "+-5" keeps its own and so fails.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);

    std::string plain;
    for (const QChar c : text) {
        if (c == formatSettings().DecimalSeparator)
            plain += '.';
        else if (c == u'.')
            return std::nullopt;
        else
            plain += c.toLatin1();
    }

    double value = 0;
    const char *last = plain.data() + plain.size();
    const auto [end, error] = std::from_chars(plain.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace platform

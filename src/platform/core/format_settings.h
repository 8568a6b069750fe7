// Numbers as the user writes them. The C library's locale is never consulted: it belongs to the host.
#pragma once

#include <QString>

#include <optional>

class QLocale;

namespace platform {

struct FormatSettings {
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';

    static FormatSettings of(const QLocale &locale);
};

/// The one set in force; it starts as the system locale's and may be assigned.
FormatSettings &formatSettings();

/// At most 15 significant digits, without grouping or trailing zeros: "0.5", "1E20", "1E-7".
QString FloatToStr(double value);

/// The whole trimmed text as a finite number with optional sign and exponent, or nothing.
std::optional<double> StrToFloat(QStringView text);

} // namespace platform

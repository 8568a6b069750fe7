/*
 * Narrows wide text to Windows-1250 and parses numbers. Parsing of 8-bit text widens it first, and
 * platform::StrToFloat() decides what counts as a number.
 */
#include "foundation/text/text_convert.h"

#include "foundation/text/qv_str.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"

const char *char_from_string(QStringView text)
{
    // Both narrowing functions share this buffer, so two results cannot be used in one expression;
    // copy the first.
    static std::string result;
    result = platform::toWindows1250(text);
    return result.c_str();
}

const char *char_from_wchar(const char16_t *text)
{
    return char_from_string(platform::viewOf(text));
}

bool str_to_double(const char *text, double *value)
{
    return str_to_double(platform::fromWindows1250(text), value);
}

bool str_to_double(QStringView text, double *value)
{
    const std::optional<double> number = platform::StrToFloat(text);
    if (number)
        *value = *number;
    return number.has_value();
}

double str_to_double_def(const QvStr &text, double fallback)
{
    return platform::StrToFloat(platform::fromWindows1250(text.c_str())).value_or(fallback);
}

bool str_to_double_ex(const char *text, double *value)
{
    return str_to_double_ex(platform::fromWindows1250(text), value);
}

bool str_to_double_ex(QStringView text, double *value)
{
    *value = 0;
    // With a comma as separator "1.5" is parsed as "1,5". The zero stored above remains on
    // failure, because str_to_double() then writes nothing.
    return str_to_double(text.toString().replace(u'.', platform::formatSettings().DecimalSeparator), value);
}

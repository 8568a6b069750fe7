// Wide text to 8-bit text, and whole texts to numbers.
#pragma once

#include "platform/core/format.h"

class QvStr;

/// In Windows-1250; valid until the next call of either.
const char *char_from_string(QStringView text);
const char *char_from_wchar(const char16_t *text);

/// The whole text as a finite number with the user's decimal separator. On failure the value is left alone.
bool str_to_double(const char *text, double *value);
bool str_to_double(QStringView text, double *value);
double str_to_double_def(const QvStr &text, double fallback);
/// Also accepts a point. On failure the value is 0.
bool str_to_double_ex(const char *text, double *value);
bool str_to_double_ex(QStringView text, double *value);

template <class... Arguments>
QString string_printf(QStringView format, const Arguments &...arguments)
{
    return platform::format(format, arguments...);
}

// The one printf. Formats come from language files, so nothing about them is trusted.
#pragma once

#include "platform/core/windows1250.h"

#include <QString>

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace platform {

/// A text (8-bit ones are Windows-1250), an integer or a real number.
struct FormatArgument {
    struct Integer {
        std::uint64_t bits; ///< sign-extended
        bool isSigned;
        int bytes;
    };

    FormatArgument(const QString &text);
    FormatArgument(QStringView text);
    FormatArgument(const char16_t *text);
    FormatArgument(std::string_view text);
    FormatArgument(const char *text);
    FormatArgument(double number);
    template <std::integral T>
    FormatArgument(T number)
        : value(Integer{static_cast<std::uint64_t>(number), std::is_signed_v<T>, sizeof(T)})
    {
    }

    std::variant<QString, Integer, double> value;
};

QString formatList(QStringView pattern, std::span<const FormatArgument> arguments);

/// Knows %s %S %c, %d %i %u %o %x %X, %e %E %f %g %G and %%, with flags, width and precision; length modifiers are
/// accepted and ignored. Reals are written with a point in every locale. A placeholder that is unknown, has no
/// argument left or does not fit its argument stays as text; surplus arguments are ignored.
template <class... Arguments>
QString format(QStringView pattern, const Arguments &...arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return formatList(pattern, list);
}

/// The same with a Windows-1250 pattern and result.
template <class... Arguments>
std::string format8(const char *pattern, const Arguments &...arguments)
{
    return toWindows1250(format(fromWindows1250(pattern), arguments...));
}

} // namespace platform

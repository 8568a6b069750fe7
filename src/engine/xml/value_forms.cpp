/*
 * Converts attribute texts to values and back. The number readers share parseNumber(), which
 * answers bad text with an empty optional, and required(), which turns that into the exception.
 * tryToId() leaves out the second step, so its caller decides what a bad text means.
 */
#include "engine/xml/value_forms.h"

#include "engine/text/letter_case.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

#include <charconv>
#include <cmath>

namespace xml {
namespace {

template <class Number>
std::optional<Number> parseNumber(QStringView text)
{
    const QByteArray digits = platform::trim(text).toLatin1();
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole trimmed text must be used up, so "12px" fails, as do an empty text and a number
    // outside the type's range. For a double, "inf" and "nan" parse but are refused here.
    if (error != std::errc() || end != digits.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class Value>
Value required(const std::optional<Value> &value, QStringView text, const char *form)
{
    if (!value)
        throw platform::Error(platform::format(u"\"%.80s\" is not a valid %s.", text, form));
    return *value;
}

} // namespace

QString fromBool(bool value)
{
    return value ? "true" : "false";
}

bool toBool(QStringView text)
{
    if (utils::equalIgnoringCase(text, u"true"))
        return true;
    if (utils::equalIgnoringCase(text, u"false"))
        return false;
    // Parsed as a double, so "0.5" is true like "2", and "0.0" is false.
    return required(parseNumber<double>(text), text, "boolean value") != 0;
}

QString fromColor(objects::Argb color)
{
    return QString::number(objects::swapRedAndBlue(color));
}

// Both spellings of a colour give the same bits: "-16776961" and "4278190335" are each 0xFF0000FF
// before the swap.
objects::Argb toColor(QStringView text)
{
    // An opaque colour is negative to a writer that has only signed numbers.
    if (const auto asSigned = parseNumber<std::int32_t>(text))
        return objects::swapRedAndBlue(static_cast<std::uint32_t>(*asSigned));
    return objects::swapRedAndBlue(required(parseNumber<std::uint32_t>(text), text, "colour"));
}

std::int32_t toInt(QStringView text)
{
    return required(parseNumber<std::int32_t>(text), text, "number");
}

std::uint32_t toUInt(QStringView text)
{
    // A minus sign is refused, not wrapped round to a large value.
    return required(parseNumber<std::uint32_t>(text), text, "number");
}

std::uint64_t toId(QStringView text)
{
    return required(tryToId(text), text, "number");
}

std::optional<std::uint64_t> tryToId(QStringView text)
{
    return parseNumber<std::uint64_t>(text);
}

qv::Guid toGuid(QStringView text)
{
    return required(qv::Guid::fromString(text), text, "GUID");
}

} // namespace xml

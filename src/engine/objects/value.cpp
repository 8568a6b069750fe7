#include "engine/objects/value.h"

#include "engine/objects/string_pool.h"
#include "engine/objects/value_converter.h"
#include "foundation/text/number_format.h"
#include "foundation/text/rounding.h"
#include "platform/core/text.h"

#include <cmath>

namespace objects {
namespace {

constexpr int Decimals = 6;
constexpr double CompareTolerance = 1e-7;

} // namespace

void Value::setValue(const viewer::PropertySetData &row)
{
    const ValueView value(row);
    internalSetValue(value.type, value.number, value.text);
}

void Value::setValue(double number)
{
    internalSetValue(Type::Real, number, {});
}

void Value::setValue(int number)
{
    internalSetValue(Type::Integer, number, {});
}

void Value::setValue(QStringView text)
{
    internalSetValue(Type::Text, 0, text);
}

void Value::internalSetValue(Type type, double number, QStringView text)
{
    m_type = type;
    switch (type) {
    case Type::None:
        m_text = EmptyString;
        break;
    case Type::Text:
        m_text = StringPool.alloc(platform::trim(text));
        break;
    case Type::Real:
        m_number = number;
        m_text = StringPool.alloc(format_wartosc_exw(round_double(number, Decimals), Decimals, 0));
        break;
    case Type::Integer:
        m_number = number;
        m_text = StringPool.alloc(property::truncatedToString(number));
        break;
    case Type::Boolean:
        m_number = number;
        m_text = number != 0 ? YesString : NoString;
        break;
    }
}

int Value::compare(const Value &other) const
{
    if (m_text == other.m_text)
        return 0;
    if (m_type != other.m_type || m_type == Type::Text)
        return std::u16string_view(m_text).compare(other.m_text);
    if (std::abs(m_number - other.m_number) < CompareTolerance)
        return 0;
    return m_number < other.m_number ? -1 : 1;
}

ValueView::ValueView(const Value &value)
    : type(value.type())
    , number(value.number())
    , text(type == Value::Type::Text ? value.getStringValue() : u"")
{
}

ValueView::ValueView(const viewer::PropertySetData &row)
    : type(static_cast<Value::Type>(row.valueType))
    , number(row.number)
    , text(type == Value::Type::Text ? platform::trim(platform::viewOf(row.text)) : u"")
{
}

} // namespace objects

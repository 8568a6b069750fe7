#include "engine/objects/values.h"

#include "platform/core/windows1250.h"

#include <cmath>
#include <utility>

namespace objects {
namespace {

bool sortsByNumber(const Value &value)
{
    return value.isNumeric() && !std::isnan(value.number());
}

Value scaled(Value value, double multiplier)
{
    if (multiplier != 1.0)
        value.setValue(value.number() * multiplier);
    return value;
}

} // namespace

const Value Values::emptyValue;

bool Values::Less::operator()(const Value &a, const Value &b) const
{
    if (sortsByNumber(a) != sortsByNumber(b))
        return sortsByNumber(a);
    if (sortsByNumber(a) && a.number() != b.number())
        return a.number() < b.number();
    return std::u16string_view(a.getStringValue()) < b.getStringValue();
}

Values::Values(units::Type unit)
    : m_unit(unit)
{
}

void Values::setUnit(units::Type unit)
{
    const double multiplier = units::conversion::getMultiplier(std::exchange(m_unit, unit), unit);
    if (multiplier == 1.0)
        return;
    m_texts.clear();
    for (const Value &value : std::exchange(m_values, {}))
        insert(scaled(value, multiplier));
}

void Values::addValue(const viewer::PropertySetData &row)
{
    Value value;
    value.setValue(row);
    if (m_unit != units::Type::Unknown) {
        const units::Type rowUnit = units::conversion::getUnitType(platform::fromWindows1250(row.unit));
        value = scaled(value, units::conversion::getMultiplier(rowUnit, m_unit));
    }
    insert(value);
}

void Values::addValue(QStringView text)
{
    Value value;
    value.setValue(text);
    insert(value);
}

void Values::insert(const Value &value)
{
    if (m_texts.insert(value.getStringValue()).second)
        m_values.insert(value);
}

void Values::clear()
{
    m_values.clear();
    m_texts.clear();
}

const Value &Values::getFirstValue() const
{
    return m_values.empty() ? emptyValue : *m_values.begin();
}

const Value &Values::getLastValue() const
{
    return m_values.empty() ? emptyValue : *m_values.rbegin();
}

} // namespace objects

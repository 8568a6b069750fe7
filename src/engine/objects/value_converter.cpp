#include "engine/objects/value_converter.h"

#include "platform/core/format_settings.h"
#include "platform/core/text.h"

#include <cmath>

namespace property {
namespace {

QString grouped(QString integer)
{
    const qsizetype firstDigit = integer.startsWith(u'-') ? 1 : 0;
    for (qsizetype position = integer.size() - 3; position > firstDigit; position -= 3)
        integer.insert(position, u' ');
    return integer;
}

} // namespace

QString truncatedToString(double number)
{
    // Adding 0 turns the -0 that a small negative number leaves into 0.
    return QString::number(std::trunc(number) + 0.0, 'f', 0);
}

QString ValueConverter::toString(int number) const
{
    return grouped(QString::number(number));
}

QString ValueConverter::toString(double number) const
{
    if (decimals < 0)
        return platform::FloatToStr(number);

    QString text = QString::number(number, 'f', decimals);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    QString fraction = text.sliced(point + 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return grouped(text.first(point)) + (fraction.isEmpty() ? "" : ",") + fraction;
}

QString ValueConverter::toString(const viewer::Property2 &property) const
{
    return property.valueType == viewer::ValueType::Text ? platform::fromWide(property.text)
                                                         : numberToString(property.valueType, property.number);
}

QString ValueConverter::toString(const viewer::PropertySetData &row) const
{
    if (row.kind != viewer::RowKind::Property)
        return {};
    return row.valueType == viewer::ValueType::Text ? platform::fromWide(row.text)
                                                    : numberToString(row.valueType, row.number);
}

QString ValueConverter::numberToString(viewer::ValueType type, double number) const
{
    switch (type) {
    case viewer::ValueType::Real:
        return toString(number);
    case viewer::ValueType::Integer:
        return grouped(truncatedToString(number));
    case viewer::ValueType::Boolean:
        return number == 0 ? noText : yesText;
    default:
        return {};
    }
}

} // namespace property

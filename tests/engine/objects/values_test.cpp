/*
 * Checks how host rows become single values, display texts and sorted lists without duplicates. A
 * row passes through Value::setValue or Values::addValue, and the text that comes out is what most
 * checks compare. ValueConverter turns the same rows into texts by rules of its own. The decimal
 * separator is a global setting, so tests that show fractions through Value set it first.
 */
#include "engine/objects/values.h"

#include "engine/objects/value_converter.h"
#include "engine/objects/value_texts.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"
#include "support/test.h"

#include <QStringList>

#include <cmath>

namespace objects {
namespace {

using Row = viewer::PropertySetData;
using enum viewer::ValueType;
using testing::ElementsAre;

Row number(viewer::ValueType type, double value, const char *unit = nullptr)
{
    return {.valueType = type, .number = value, .unit = unit};
}

Row text(viewer::WideText value)
{
    return {.text = value};
}

Value valueOf(const Row &row)
{
    Value value;
    value.setValue(row);
    return value;
}

TEST(Value, DisplayTextsOfTheEngineAndOfTheConverter)
{
    platform::formatSettings().DecimalSeparator = u'.';
    // Each case holds a row, the text from Value and the text from the converter. Value trims
    // blanks and follows the separator set above; the converter keeps blanks and writes a comma.
    // Integers lose their fraction, so -0.5 becomes 0 without a sign, and NAN counts as yes
    // because it is not zero.
    const std::tuple<Row, QString, QString> cases[] = {
        {text(u" \tabc "), "abc", " \tabc "},
        {text(nullptr), "", ""},
        {number(Real, 2), "2", "2"},
        {number(Real, 0.1234567), "0.123457", "0,123457"},
        {number(Real, -123456.5), "-123\u00A0456.5", "-123 456,5"},
        {number(Integer, -123456), "-123456", "-123 456"},
        {number(Integer, 5000000000.9), "5000000000", "5 000 000 000"},
        {number(Integer, -0.5), "0", "0"},
        {number(Boolean, 0), "no", "no"},
        {number(Boolean, NAN), "yes", "yes"},
        {number(viewer::ValueType(9), 1), "", ""},
    };
    const property::ValueConverter converter;
    for (const auto &[row, shown, converted] : cases) {
        EXPECT_EQ(platform::fromWide(valueOf(row).getStringValue()), shown);
        EXPECT_EQ(converter.toString(row), converted);
    }
    EXPECT_EQ(converter.toString(Row{.kind = viewer::RowKind::Set, .text = u"x"}), "");
    EXPECT_EQ(converter.toString(viewer::Property2{.valueType = Real, .number = 1000}), "1 000");
}

TEST(Value, ComparesNumbersOnlyWithinOneType)
{
    EXPECT_LT(valueOf(number(Real, 9)).compare(valueOf(number(Real, 10))), 0);
    // Across types the texts decide: "9.5" comes after "10" because 9 is greater than 1.
    EXPECT_GT(valueOf(number(Real, 9.5)).compare(valueOf(number(Integer, 10))), 0);
    EXPECT_EQ(valueOf(number(Real, 2)).compare(valueOf(text(u"2"))), 0);
}

TEST(Values, TheOrderOfMixedTypesDoesNotDependOnTheOrderOfArrival)
{
    platform::formatSettings().DecimalSeparator = u'.';
    const Row rows[] = {number(Integer, 10), number(Real, 9.5), number(Real, 10.5),
                        number(Integer, 2),  text(u"1a"),       number(Boolean, 1)};
    // Has to start ascending: next_permutation then runs through all 720 orders before it reports
    // the end.
    std::array order{0, 1, 2, 3, 4, 5};
    do {
        Values values;
        for (const int index : order)
            values.addValue(rows[index]);
        // Unlike a plain compare, the list puts integers and reals in one numeric order, 9.5
        // before 10. Other texts follow the numbers.
        ASSERT_THAT(textsOf(values), ElementsAre("2", "9.5", "10", "10.5", "1a", "yes"));
    } while (std::ranges::next_permutation(order).found);
}

TEST(Values, EqualTextsAreOneValue)
{
    Values values;
    EXPECT_FALSE(values.getFirstValue().hasValue());
    for (const Row &row : {number(Integer, 2), number(Real, 2), number(Real, 2.0000001), text(u" 2 "), text(u"abc"),
                           number(Boolean, 1), text(u"yes"), text(u"abc ")})
        values.addValue(row);
    // 2.0000001 is shown as "2" and " 2 " is trimmed to it, so four rows merge. The first to
    // arrive decides the type, here Integer for "2" and Boolean for "yes".
    EXPECT_THAT(textsOf(values), ElementsAre("2", "abc", "yes"));
    EXPECT_EQ(values.getFirstValue().type(), Value::Type::Integer);
    EXPECT_EQ(values.getLastValue().type(), Value::Type::Boolean);
}

TEST(Values, ConvertIntoTheirUnit)
{
    Values values(units::Type::m);
    for (const Row &row : {number(Integer, 3000, "mm"), number(Real, 5, "kg"), number(Real, 7), number(Real, 3, "m")})
        values.addValue(row);
    // 3000 mm and 3 m merge into 3, kilograms can't become metres and give 0, and a number without
    // a unit counts as metres already.
    EXPECT_THAT(textsOf(values), ElementsAre("0", "3", "7"));

    values.setUnit(units::Type::cm);
    EXPECT_THAT(textsOf(values), ElementsAre("0", "300", "700"));
    values.setUnit(units::Type::t);
    // No length converts to tonnes, so all values become 0 and merge into one.
    EXPECT_THAT(textsOf(values), ElementsAre("0"));
}

} // namespace
} // namespace objects

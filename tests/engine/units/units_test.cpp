/*
 * Checks that unit names map to types by exact spelling and that the factor between two units is
 * right, also where no conversion exists.
 */
#include "engine/units/units.h"

#include "support/test.h"

namespace {

using namespace units::conversion;
using units::Type;

TEST(Units, NamesMustBeExact)
{
    EXPECT_EQ(getUnitType(u"m"), Type::m);
    EXPECT_EQ(getUnitType(u"in3"), Type::in3);
    for (const QStringView name : {u"M", u"m ", u""})
        EXPECT_EQ(getUnitType(name), Type::Unknown);
    EXPECT_EQ(getUnitString(Type::t), "t");
    EXPECT_EQ(getUnitString(Type::Unknown), "");
}

TEST(Units, Multipliers)
{
    // Units of different kinds give 0, but an unknown or empty name gives 1, which leaves a value
    // as it was. The factor from ft to m is the reciprocal of 3.280839895, hence not exactly
    // 0.3048.
    const std::tuple<QString, QString, double> cases[] = {
        {"m", "mm", 1000},
        {"m", "ft", 3.280839895},
        {"ft", "m", 0.3048000000012192},
        {"in", "km", 2.5400000000101597e-05},
        {"m2", "ft2", 10.763910416623613},
        {"ft2", "in2", 144},
        {"km2", "dm2", 1e8},
        {"m3", "in3", 61023.744094000016},
        {"in3", "ft3", 1.0 / 1728},
        {"t", "lb", 2204.622622},
        {"lb", "kg", 0.4535923699688862},
        {"m", "kg", 0},
        {"m2", "m3", 0},
        {"?", "m", 1},
        {"m", "", 1},
    };
    // The comparison tolerates a few units in the last place, so rounding may differ slightly.
    for (const auto &[from, to, factor] : cases)
        EXPECT_DOUBLE_EQ(getMultiplier(from, to), factor) << qPrintable(from + " to " + to);

    // Exactly, because any other factor turns an integer into a real.
    for (const QStringView name : Strings)
        EXPECT_EQ(getMultiplier(name, name), 1.0);
}

} // namespace

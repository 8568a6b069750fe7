/*
 * Converts between units by treating the numeric value of a Type as an index, both into the names
 * and into the factor tables. Length, area and volume repeat the same seven units in the same
 * order, so one table of lengths serves all three, and mass follows them. The order of Type,
 * Strings and the tables must therefore change together.
 */
#include "engine/units/units.h"

#include <algorithm>

namespace units::conversion {
namespace {

constexpr std::size_t LengthUnits = 7; // and as many of area and of volume
constexpr std::size_t FirstMassUnit = 3 * LengthUnits;
constexpr std::array<double, LengthUnits> PerMetre{1000, 100, 10, 1, 0.001, 3.280839895, 39.370078740000004};
constexpr std::array<double, 3> PerKilogram{1, 0.001, 2.204622622};

double lengthFactor(std::size_t from, std::size_t to)
{
    // Exact, which the way through the rounded metre constants is not.
    if (Type(from) == Type::ft && Type(to) == Type::in)
        return 12;
    if (Type(from) == Type::in && Type(to) == Type::ft)
        return 1.0 / 12;
    return PerMetre[to] / PerMetre[from];
}

bool isKnown(Type unit)
{
    return static_cast<std::size_t>(unit) < Strings.size();
}

} // namespace

Type getUnitType(QStringView name)
{
    const auto found = std::ranges::find(Strings, name);
    return found == Strings.end() ? Type::Unknown : Type(found - Strings.begin());
}

QString getUnitString(Type unit)
{
    return isKnown(unit) ? Strings[static_cast<std::size_t>(unit)].toString() : QString();
}

double getMultiplier(Type from, Type to)
{
    // This must come first: Unknown is 25, which would pass for a mass below and index past the
    // end of PerKilogram.
    if (!isKnown(from) || !isKnown(to))
        return 1;
    const auto source = static_cast<std::size_t>(from);
    const auto target = static_cast<std::size_t>(to);
    const std::size_t dimension = source / LengthUnits;
    if (dimension != target / LengthUnits)
        return 0;
    if (source >= FirstMassUnit)
        return PerKilogram[target - FirstMassUnit] / PerKilogram[source - FirstMassUnit];

    // The remainder gives the matching length unit, and the loop raises its factor to the
    // dimension. From m2 to cm2 the length factor is 100 and the result 100 * 100 = 10000.
    const double length = lengthFactor(source % LengthUnits, target % LengthUnits);
    double factor = length;
    for (std::size_t power = 0; power < dimension; ++power)
        factor *= length;
    return factor;
}

double getMultiplier(QStringView from, QStringView to)
{
    return getMultiplier(getUnitType(from), getUnitType(to));
}

} // namespace units::conversion

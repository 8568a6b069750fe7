/*
 * Builds short unit names from the unit instances of a file. The constructor names each unit of
 * the project once and keeps it by unit type; nameFor() prefers a unit given explicitly and
 * otherwise turns the measure into such a type to look it up. Units keeps a reference to the file
 * and reads it again later, so the file must outlive it.
 */
#include "host/ifc/units.h"

#include "platform/core/windows1250.h"

#include <algorithm>
#include <cmath>

namespace host::ifc {
namespace {

using Symbols = std::map<std::string_view, std::string_view>;

const Symbols prefixes = {{"GIGA", "G"}, {"MEGA", "M"},  {"KILO", "k"},  {"HECTO", "h"}, {"DECA", "da"},
                          {"DECI", "d"}, {"CENTI", "c"}, {"MILLI", "m"}, {"MICRO", "u"}, {"NANO", "n"}};

// clang-format off
const Symbols symbols = {
    {"METRE", "m"}, {"SQUARE_METRE", "m2"}, {"CUBIC_METRE", "m3"}, {"GRAM", "g"}, {"SECOND", "s"}, {"AMPERE", "A"},
    {"KELVIN", "K"}, {"DEGREE_CELSIUS", "\xB0" "C"}, {"RADIAN", "rad"}, {"HERTZ", "Hz"}, {"NEWTON", "N"},
    {"PASCAL", "Pa"}, {"JOULE", "J"}, {"WATT", "W"}, {"VOLT", "V"}, {"OHM", "ohm"}, {"LUMEN", "lm"}, {"LUX", "lx"},
    {"CANDELA", "cd"}, {"FOOT", "ft"}, {"FEET", "ft"}, {"SQUARE_FOOT", "ft2"}, {"CUBIC_FOOT", "ft3"}, {"INCH", "in"},
    {"SQUARE_INCH", "in2"}, {"CUBIC_INCH", "in3"}, {"POUND", "lb"}, {"TONNE", "t"}, {"DEGREE", "deg"}, {"LITRE", "l"}};
// clang-format on

std::string symbolOf(const Symbols &table, std::string_view name)
{
    // Names are matched in upper case with underscores, so "square foot" finds SQUARE_FOOT and
    // gives "ft2". A name that is not in the table comes back as written, and an absent prefix
    // stays empty.
    std::string key = upperCase(name);
    std::ranges::replace(key, ' ', '_');
    const auto found = table.find(key);
    return std::string(found != table.end() ? found->second : name);
}

std::string namedUnit(const Value &unit)
{
    // Other units carry their name as a text. It becomes Windows-1250, where the table's degree
    // sign is the single byte 0xB0 too.
    if (unit.token != "IFCSIUNIT")
        return symbolOf(symbols, platform::toWindows1250(unit[2].text()));
    // MILLI and SQUARE_METRE give "mm2". MEGA and GRAM would give "Mg", which is shown as a tonne.
    const std::string name = symbolOf(prefixes, unit[2].token) + symbolOf(symbols, unit[3].token);
    return name == "Mg" ? "t" : name;
}

/// "IFCPOSITIVELENGTHMEASURE" gives "LENGTHUNIT".
std::string unitTypeOf(std::string_view measure)
{
    constexpr std::string_view ending = "MEASURE";
    if (!measure.ends_with(ending))
        return {};
    measure.remove_suffix(ending.size());
    // The order matters: "POSITIVE" is at the front only once "IFC" is gone.
    for (const std::string_view prefix : {"IFC", "POSITIVE", "NONNEGATIVE"}) {
        if (measure.starts_with(prefix))
            measure.remove_prefix(prefix.size());
    }
    return std::string(measure) + "UNIT";
}

} // namespace

Units::Units(const StepFile &file)
    : m_file(file)
{
    for (const InstanceId project : file.idsOf("IFCPROJECT")) {
        // Attribute 8 of the project refers to its unit assignment. A dangling reference there
        // gives a Null value, hence no units.
        for (const InstanceId id : file[file[project][8].reference()].references()) {
            const Value unit = file[id];
            // A monetary unit has no type attribute, so it gets the key that unitTypeOf() makes of
            // "IFCMONETARYMEASURE". emplace keeps the first unit of a type and ignores later ones.
            m_projectUnits.emplace(unit.token == "IFCMONETARYUNIT" ? "MONETARYUNIT" : unit[1].token, nameOf(unit));
        }
    }
}

std::string Units::nameOf(const Value &unit) const
{
    if (unit.token == "IFCMONETARYUNIT")
        return std::string(unit[0].token);
    if (unit.token != "IFCDERIVEDUNIT")
        return namedUnit(unit);

    std::string numerator;
    std::string denominator;
    // Each element is a unit with an exponent: kg with 1 and m with -3 give "kg/m3". Every
    // negative exponent adds its own slash, and with no numerator a second with -1 gives "1/s".
    for (const InstanceId id : unit[0].references()) {
        const Value element = m_file[id];
        const double exponent = element[1].number();
        std::string factor = namedUnit(m_file[element[0].reference()]);
        if (std::abs(exponent) != 1)
            factor += QByteArray::number(std::abs(exponent)).toStdString();
        if (exponent < 0)
            denominator += '/' + factor;
        else
            numerator += (numerator.empty() ? "" : "*") + factor;
    }
    return (numerator.empty() ? "1" : numerator) + denominator;
}

std::string Units::nameFor(std::string_view measure, InstanceId unit) const
{
    if (m_file.find(unit))
        return nameOf(m_file[unit]);
    const auto found = m_projectUnits.find(unitTypeOf(measure));
    return found != m_projectUnits.end() ? found->second : std::string();
}

} // namespace host::ifc

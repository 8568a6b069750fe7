// Units of length, area, volume and mass, and the factors between them.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace units {

// clang-format off
enum class Type : std::uint32_t {
    mm, cm, dm, m, km, ft, in,
    mm2, cm2, dm2, m2, km2, ft2, in2,
    mm3, cm3, dm3, m3, km3, ft3, in3,
    kg, t, lb,
    Unknown = 25
};
// clang-format on

namespace conversion {

// clang-format off
inline constexpr std::array<QStringView, 24> Strings{
    u"mm", u"cm", u"dm", u"m", u"km", u"ft", u"in",
    u"mm2", u"cm2", u"dm2", u"m2", u"km2", u"ft2", u"in2",
    u"mm3", u"cm3", u"dm3", u"m3", u"km3", u"ft3", u"in3",
    u"kg", u"t", u"lb"};
// clang-format on

/// The name must be exact.
Type getUnitType(QStringView name);
QString getUnitString(Type unit);

/// 1 when either unit is unknown, 0 between different dimensions.
double getMultiplier(Type from, Type to);
double getMultiplier(QStringView from, QStringView to);

} // namespace conversion
} // namespace units

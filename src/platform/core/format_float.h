// Numbers written after a picture such as "#,##0.00".
#pragma once

#include <QString>

namespace platform {

/// In the picture, '0' is a digit that is always written and '#' one that is written when significant. The first '.'
/// is the decimal separator and any ',' asks for grouping, both as in formatSettings(). "E+0" or "E-0" gives an
/// exponent of at least as many digits as there are zeros, with or without its plus sign. Everything else, and
/// whatever stands in single or double quotes, is copied.
///
/// Up to three sections, parted by ';', serve positive values, negative ones and zero; the first stands in for one
/// that is missing or empty. An empty first section, and a value that is not finite, give FloatToStr().
/// Halves are rounded away from zero.
QString FormatFloat(QStringView picture, double value);

} // namespace platform

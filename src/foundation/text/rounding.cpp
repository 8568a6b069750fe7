/*
 * Rounds the magnitude to a multiple of a step and then restores the sign; the forms for decimals
 * and prices only choose the step.
 */
#include "foundation/text/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

double round_double(double value, double step)
{
    // A little more than a half, because a decimal half often lies just below it in binary.
    constexpr double half = 0.5000001;
    // For 2.345 and 0.01 the quotient of about 234.5 becomes 235, hence 2.35. A zero step ends in
    // NaN or infinity, so the value comes back unchanged.
    const double rounded = std::floor(std::fabs(value) / step + half) * step;
    if (!std::isfinite(rounded))
        return value;
    return rounded == 0 ? 0.0 : std::copysign(rounded, value);
}

double round_double(double value, int decimals)
{
    constexpr double steps[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
    return round_double(value, steps[std::clamp(decimals, 0, 6)]);
}

void round_double(double *value, int decimals)
{
    *value = round_double(*value, decimals);
}

void round_double(double *value, double step)
{
    *value = round_double(*value, step);
}

double round_cena(double value)
{
    return round_double(value, 2);
}

void round_cena(double *value)
{
    *value = round_cena(*value);
}

int round_up_to_int(double value)
{
    if (std::isnan(value))
        return 0;
    // 2.1 becomes 3.0999999999 and is cut to 3, while 2.0 stays 2. Clamping comes first because
    // converting a double beyond int is undefined.
    return static_cast<int>(std::clamp<double>(value + std::copysign(0.9999999999, value), INT_MIN, INT_MAX));
}

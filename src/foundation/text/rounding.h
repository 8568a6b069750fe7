// Rounding half away from zero. A zero result is never negative; what cannot be rounded is returned as it is.
#pragma once

/// To 0 to 6 decimals; other counts are clamped.
double round_double(double value, int decimals);
void round_double(double *value, int decimals);
/// To a multiple of the step.
double round_double(double value, double step);
void round_double(double *value, double step);
/// A price, to 0.01.
double round_cena(double value);
void round_cena(double *value);

/// Away from zero, overlooking an excess below 1e-10. Saturates at the ends of int; NaN gives 0.
int round_up_to_int(double value);

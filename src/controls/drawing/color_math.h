// Lighter, darker and mixed shades. System colours are resolved first; every result is a plain colour.
#pragma once

#include "platform/gui/color.h"

/// Adds the amount to each channel, within 0 to 255.
TColor OffsetColor(TColor color, int amount);
/// Moves each channel by a percentage of its distance from white; a negative one darkens.
TColor OffsetColorPrct(TColor color, int percent);
/// The mean of two colours, offset by the amount.
TColor MixColors(TColor a, TColor b, int amount);
/// As 0x00RRGGBB.
std::uint32_t BgrToRgb(TColor color);

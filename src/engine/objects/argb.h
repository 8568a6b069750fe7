// The engine's colour values. The host and the files have red and blue the other way round.
#pragma once

#include <cstdint>

namespace objects {

/// 0xAARRGGBB.
using Argb = std::uint32_t;
inline constexpr Argb NoColor = 0x010203;

/// 0x00BBGGRR; its alpha travels apart.
using DisplayColor = std::uint32_t;
inline constexpr DisplayColor NoDisplayColor = 0x1FFFFFFF;

/// Between 0xAARRGGBB and 0xAABBGGRR, either way.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t color)
{
    return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}

/// 0 counts as no colour too.
constexpr DisplayColor toDisplayColor(Argb color)
{
    return color == NoColor || color == 0 ? NoDisplayColor : swapRedAndBlue(color) & 0xFFFFFF;
}

constexpr std::uint8_t alphaOf(Argb color)
{
    return static_cast<std::uint8_t>(color >> 24);
}

} // namespace objects

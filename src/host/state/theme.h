#pragma once

#include <cstdint>

namespace host {

/// The values are get_gui_theme's codes.
enum class Theme : std::int32_t { White = 0, Blue = 1, Dark = 2 };

/// The indexes of get_gui_color.
enum class GuiColor : std::int32_t {
    Form,
    Window,
    Panel,
    AccentPanel,
    BorderHi,
    BorderLo,
    GridBackground,
    GridLine,
    HeaderBorderHi,
    HeaderBorderLo,
    HeaderText,
    HeaderHi,
    HeaderLo,
    FocusHi,
    FocusMid,
    FocusLo,
    SelectionHi,
    SelectionMid,
    SelectionLo,
};

/// 0x00BBGGRR; black for an index that names no colour.
std::uint32_t guiColor(Theme theme, GuiColor index);

} // namespace host

#include "host/state/theme.h"

#include <iterator>

namespace host {
namespace {

// 0xRRGGBB. Plug-ins write black on the panels, on unavailable cells (Window) and on selected rows whatever the theme,
// so the dark theme is dark only where the text colour is ours to choose.
constexpr std::uint32_t colors[][3] = {
    // White    Blue      Dark
    {0xFFFFFF, 0xE3EFFF, 0xC4C4C4}, // Form
    {0xF3F3F3, 0xD3E4FA, 0xB4B4B4}, // Window
    {0xFAFAFA, 0xDCEAFC, 0xBCBCBC}, // Panel
    {0xE6E6E6, 0xBFD7F5, 0xA4A4A4}, // AccentPanel
    {0xFFFFFF, 0xF4F9FF, 0xD6D6D6}, // BorderHi
    {0xC6C6C6, 0x8DB2E3, 0x5E5E5E}, // BorderLo
    {0xFFFFFF, 0xF7FAFF, 0xD9D9D9}, // GridBackground
    {0xE1E1E1, 0xD0DDEE, 0xC2C2C2}, // GridLine
    {0xFFFFFF, 0xF9FCFF, 0x6A6A6A}, // HeaderBorderHi
    {0xC6C6C6, 0x9EB6CE, 0x333333}, // HeaderBorderLo
    {0x262626, 0x15428B, 0xF5F5F5}, // HeaderText
    {0xF8F8F8, 0xF1F6FD, 0x585858}, // HeaderHi
    {0xEDEDED, 0xD0E0F4, 0x464646}, // HeaderLo
    {0xBBDCF8, 0xFFE3B0, 0xB4D3F0}, // FocusHi
    {0xA5CFF5, 0xFFC773, 0x9CC3E8}, // FocusMid
    {0xB1D6F7, 0xFFD591, 0xA8CBEC}, // FocusLo
    {0xE5F1FB, 0xFFFBE6, 0xDFE9F3}, // SelectionHi
    {0xD5E8F9, 0xFFEBA3, 0xCCDCEC}, // SelectionMid
    {0xDDEDFA, 0xFFF3C4, 0xD6E3F0}, // SelectionLo
};
static_assert(std::size(colors) == static_cast<std::size_t>(GuiColor::SelectionLo) + 1);

} // namespace

std::uint32_t guiColor(Theme theme, GuiColor index)
{
    const auto row = static_cast<std::size_t>(index);
    if (row >= std::size(colors))
        return 0;
    const std::uint32_t rgb = colors[row][theme == Theme::Blue ? 1 : theme == Theme::Dark ? 2 : 0];
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16;
}

} // namespace host

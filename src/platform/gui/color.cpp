#include "platform/gui/color.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>

namespace gui {
namespace {

struct SystemColor {
    TColor color;
    QPalette::ColorRole role;
    TColor light;
};

constexpr std::array systemColors = std::to_array<SystemColor>({
    {clActiveCaption, QPalette::Highlight, 0xD1B499},
    {clWindow, QPalette::Base, clWhite},
    {clWindowFrame, QPalette::Shadow, 0x646464},
    {clWindowText, QPalette::Text, clBlack},
    {clHighlight, QPalette::Highlight, 0xD77800},
    {clHighlightText, QPalette::HighlightedText, clWhite},
    {clBtnFace, QPalette::Button, 0xF0F0F0},
    {clBtnShadow, QPalette::Dark, 0xA0A0A0},
    // The palette's disabled text is too pale to read on a button face.
    {clGrayText, QPalette::Shadow, 0x6D6D6D},
    {clBtnText, QPalette::ButtonText, clBlack},
    {clBtnHighlight, QPalette::Light, clWhite},
    {cl3DDkShadow, QPalette::Shadow, 0x696969},
    {cl3DLight, QPalette::Midlight, 0xE3E3E3},
    {clInfoText, QPalette::ToolTipText, clBlack},
    {clInfoBk, QPalette::ToolTipBase, 0xE1FFFF},
});

} // namespace

TColor ColorToRGB(TColor color)
{
    if (color >> 24 != 0xFF)
        return color & 0xFFFFFF;
    const auto *found = std::ranges::find(systemColors, color, &SystemColor::color);
    if (found == systemColors.end())
        return clBlack;

    const QPalette palette = QGuiApplication::palette();
    const bool isDark = qGray(palette.color(QPalette::Base).rgb()) < qGray(palette.color(QPalette::Text).rgb());
    return isDark ? found->light : toTColor(palette.color(QPalette::Active, found->role));
}

QColor toQColor(TColor color)
{
    const TColor plain = ColorToRGB(color);
    return {redOf(plain), greenOf(plain), blueOf(plain)};
}

TColor toTColor(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}

} // namespace gui

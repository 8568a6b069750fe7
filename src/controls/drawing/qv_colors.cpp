/*
 * Changes the colours of a palette and tells listeners through OnChange. Assign() and
 * SetGlassEffect() write their whole batch before raising it, so listeners are called once and see
 * the finished set.
 */
#include "controls/drawing/qv_colors.h"

#include "controls/drawing/color_math.h"

#include <algorithm>
#include <typeinfo>

void QV_Colors::set_colors(int index, TColor color)
{
    // An index outside the slots throws here, before listeners are told. Setting the same colour
    // again still raises the event.
    m_colors.at(index) = color;
    platform::fire(OnChange, this);
}

void QV_Colors::Assign(const QObject *source)
{
    if (source && typeid(*source) == typeid(QV_Colors))
        m_colors = static_cast<const QV_Colors *>(source)->m_colors;
    platform::fire(OnChange, this);
}

void QV_Colors::SetGlassEffect(TColor selection, TColor focus)
{
    const auto derive = [this](TColor base, Slot mid, Slot low, Slot high) {
        // Writes the slots directly, as set_colors() would raise an event for each of the six.
        m_colors[mid] = OffsetColorPrct(base, 10);
        m_colors[low] = OffsetColorPrct(base, 40);
        m_colors[high] = OffsetColorPrct(base, 80);
    };
    derive(selection, SlotSelGradientMid, SlotSelGradientLo, SlotSelGradientHi);
    derive(focus, SlotFocusGradientMid, SlotFocusGradientLo, SlotFocusGradientHi);
    platform::fire(OnChange, this);
}

void QV_Colors::AdjustGradientColors(TColor &upper, TColor &lower) const
{
    upper = gui::ColorToRGB(GradientHi());
    lower = gui::ColorToRGB(GradientLo());
    // The slots are compared unresolved, so a plain colour that merely looks like the button face
    // is left as it is.
    if (GradientHi() != clBtnFace || GradientLo() != clBtnFace)
        return;

    const TColor face = upper;
    const auto [darkest, lightest] = std::minmax({gui::redOf(face), gui::greenOf(face), gui::blueOf(face)});
    // Near black only the upper colour moves, near white only the lower: a face of 240, 240, 240
    // keeps its upper colour and offsets the lower by -40.
    if (lightest < 25) {
        upper = OffsetColor(face, 70);
    } else if (darkest > 225) {
        lower = OffsetColor(face, -40);
    } else {
        upper = OffsetColor(face, 18);
        lower = OffsetColor(face, -18);
    }
}

/*
 * Paints the panel from the outside in: bevels and border, then a plain or gradient body, then the
 * caption at mid-height.
 */
#include "controls/panels/qv_panel.h"

#include "controls/drawing/primitives.h"

void QV_Panel::set_transparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void QV_Panel::setPairColor(ColorPair &pair, int index, TColor color)
{
    if (index != 0 && index != 1)
        return;
    pair[index] = color;
    update();
}

void QV_Panel::Paint(gui::Canvas &canvas)
{
    gui::Rect body = drawFrame(canvas, ColorBorderLo(), ColorBorderHi());
    if (m_transparent && BevelOuter() == bvNone && BevelInner() == bvNone)
        return;

    if (m_gradient == ColorPair{})
        FastFillRect(canvas, body, Color());
    else
        DrawGradient(canvas, body, ColorGradientHi(), ColorGradientLo());

    // In a body from 0 to 40, text 16 high runs from 12 to 28.
    body.top = (body.top + body.bottom - canvas.textHeight()) / 2;
    body.bottom = body.top + canvas.textHeight();
    // DT_LEFT is 0, so toggling DT_RIGHT swaps left and right; centred text has to be left out.
    const bool mirrored = isRightToLeft() && Alignment() != taCenter;
    canvas.drawText(Caption(), body, DT_EXPANDTABS | (gui::textFlagsOf(Alignment()) ^ (mirrored ? DT_RIGHT : 0)));
}

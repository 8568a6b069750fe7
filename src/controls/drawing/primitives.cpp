/*
 * Paints lines, frames, gradients, arrow heads and column buttons. Straight lines are fills one
 * pixel thick, frames are built from such lines, and both gradient directions share forEachBand().
 * The fills get their colour as an argument, while the diamond, the arrow head and the column
 * glyph use what is set on the canvas. DrawColumnButton() therefore sets the pen before it calls
 * DrawColumnGlyph().
 */
#include "controls/drawing/primitives.h"

#include "controls/drawing/qv_colors.h"

#include <cmath>

using gui::Canvas;
using gui::Rect;

namespace {

/// Calls fill(start, end, colour) for each band between two edges. The colour steps have the precision of Real.
template <class Real, class Fill>
void forEachBand(int start, int end, TColor from, TColor to, Fill fill)
{
    // Equal colours need a single fill, and the colour is passed on unresolved.
    if (from == to) {
        fill(start, end, from);
        return;
    }
    constexpr int bands = 14;
    // The channel functions need plain colours, so a system colour such as clBtnFace is resolved
    // first.
    from = gui::ColorToRGB(from);
    to = gui::ColorToRGB(to);
    // The final edge is returned as given, because the rounded steps could miss it. Colours never
    // reach that step: a channel from 0 to 140 goes 0, 10, 20 and so on up to 130.
    const auto at = [](int step, int first, int last) {
        return step == bands ? last : static_cast<int>(first + step * (Real(last - first) / bands));
    };
    for (int band = 0; band < bands; ++band) {
        const auto channel = [&](int (*of)(TColor)) { return at(band, of(from), of(to)); };
        // A band ends where the next begins, both computed by the same call, so there are no gaps
        // or overlaps. A span of fewer than 14 pixels makes some bands empty.
        fill(at(band, start, end), at(band + 1, start, end),
             gui::rgb(channel(gui::redOf), channel(gui::greenOf), channel(gui::blueOf)));
    }
}

} // namespace

void FastFillRect(Canvas &canvas, const Rect &rect, TColor color)
{
    canvas.fillRect(rect, color);
}

void FastFillRect(Canvas &canvas, int left, int top, int right, int bottom, TColor color)
{
    canvas.fillRect({left, top, right, bottom}, color);
}

// The ends may come in either order and the greater one is left out: from 9 to 4 paints pixels 4
// to 8.
void FastHorzLine(Canvas &canvas, int x1, int y, int x2, TColor color)
{
    canvas.fillRect({std::min(x1, x2), y, std::max(x1, x2), y + 1}, color);
}

void FastVertLine(Canvas &canvas, int x, int y1, int y2, TColor color)
{
    canvas.fillRect({x, std::min(y1, y2), x + 1, std::max(y1, y2)}, color);
}

void DrawRectangle(Canvas &canvas, const Rect &rect, TColor color)
{
    // Frame3D() shrinks the rectangle it is given, so it gets a copy.
    Rect inside = rect;
    Frame3D(canvas, inside, color, color, 1);
}

void Frame3D(Canvas &canvas, Rect &rect, TColor topLeft, TColor bottomRight, int width)
{
    // One ring per turn, until the width is reached or nothing is left inside. The bottom and
    // right lines come last and so own the top right and bottom left corners. A width of 2 leaves
    // 6 by 6 of a 10 by 10 rectangle.
    for (int ring = 0; ring < width && !rect.isEmpty(); ++ring) {
        FastHorzLine(canvas, rect.left, rect.top, rect.right, topLeft);
        FastVertLine(canvas, rect.left, rect.top, rect.bottom, topLeft);
        FastHorzLine(canvas, rect.left, rect.bottom - 1, rect.right, bottomRight);
        FastVertLine(canvas, rect.right - 1, rect.top, rect.bottom, bottomRight);
        rect = rect.inflated(-1, -1);
    }
}

void DrawDiamond(Canvas &canvas, int x, int y, int radius)
{
    canvas.polygon({{x - radius, y}, {x, y - radius}, {x + radius, y}, {x, y + radius}});
}

void DrawArrowHead(Canvas &canvas, int x1, int y1, int x2, int y2, int size)
{
    // Coinciding points have no direction, and the length below would be a zero divisor.
    if (x1 == x2 && y1 == y2)
        return;
    const double length = std::hypot(x1 - x2, y1 - y2);
    // This vector points from the tip back to the start and is `size` long. The corners lie a
    // third of it back and a sixth to either side: from (0, 0) to (30, 0) with size 12 they are
    // (26, -2) and (26, 2).
    const double ux = double(x1 - x2) * size / length;
    const double uy = double(y1 - y2) * size / length;
    const auto corner = [&](double dx, double dy) { return QPoint(int(x2 + dx / 3), int(y2 + dy / 3)); };
    canvas.polygon({{x2, y2}, corner(ux - uy / 2, uy + ux / 2), corner(ux + uy / 2, uy - ux / 2)});
}

void DrawGradient(Canvas &canvas, const Rect &rect, TColor upper, TColor lower)
{
    forEachBand<double>(rect.top, rect.bottom, upper, lower, [&](int top, int bottom, TColor color) {
        canvas.fillRect({rect.left, top, rect.right, bottom}, color);
    });
}

void DrawGradientVert(Canvas &canvas, const Rect &rect, TColor left, TColor right)
{
    // Edges and channels are truncated to whole numbers, so float steps can land one off from the
    // double steps of DrawGradient().
    forEachBand<float>(rect.left, rect.right, left, right, [&](int start, int end, TColor color) {
        canvas.fillRect({start, rect.top, end, rect.bottom}, color);
    });
}

void DrawGlass(Canvas &canvas, const Rect &rect, TColor high, TColor mid, TColor low)
{
    // With an odd height the lower half gets the extra row.
    const int middle = (rect.top + rect.bottom) / 2;
    DrawGradient(canvas, {rect.left, rect.top, rect.right, middle}, high, low);
    DrawGradient(canvas, {rect.left, middle, rect.right, rect.bottom}, mid, low);
}

void DrawBorders(Canvas &canvas, const Rect &rect, const QV_Colors &colors, bool header)
{
    if (header) {
        Rect inside = rect;
        Frame3D(canvas, inside, colors.HeaderBorderHi(), colors.HeaderBorderLo(), 1);
        return;
    }
    // The end is left out, so this line covers the pixel at rect.right too, one beyond the
    // rectangle.
    FastHorzLine(canvas, rect.left, rect.bottom - 1, rect.right + 1, colors.LineColor());
    FastVertLine(canvas, rect.right - 1, rect.top, rect.bottom, colors.LineColor());
}

void DrawColumnButton(Canvas &canvas, const Rect &rect, bool pressed, const QV_Colors &colors)
{
    DrawGradient(canvas, rect, pressed ? colors.GradientLo() : colors.GradientHi(),
                 pressed ? colors.GradientHi() : colors.GradientLo());
    // Black, except on a dark header such as that of the host's dark theme: there black stands out by less than
    // three to one, and the header texts are light.
    const bool isOnDarkHeader = gui::toQColor(colors.GradientHi()).value() < 128;
    // value() is the greatest of the three channels, so a pure blue header counts as light.
    // GradientHi decides even while pressed, when it is the lower colour.
    canvas.pen.color = isOnDarkHeader ? clWhite : clBlack;
    DrawColumnGlyph(canvas, rect, pressed);
    DrawBorders(canvas, rect, colors, true);
    canvas.pen.color = clSilver;
}

void DrawColumnGlyph(Canvas &canvas, const Rect &rect, bool pressed)
{
    const int shift = pressed ? 1 : 0;
    // The glyph reaches from -4 to 5 across, so its origin sits one pixel left of the centre.
    // Pressing moves it one pixel right and down.
    const QPoint origin((rect.left + rect.right) / 2 - 1 + shift, (rect.top + rect.bottom) / 2 + shift);
    const auto at = [&](int x, int y) { return origin + QPoint(x, y); };
    // The outline stays open at the bottom right, where the arrow goes.
    canvas.polyline({at(-1, 3), at(-4, 3), at(-4, -4), at(4, -4), at(4, 1)});
    canvas.line(at(0, -4), at(0, 1));
    canvas.line(at(-4, -2), at(4, -2));
    // One stroke runs along the arrow's edge and back through its middle row, which fills it
    // without a brush.
    canvas.polyline({at(1, 2), at(5, 2), at(3, 4), at(2, 3), at(4, 3)});
}

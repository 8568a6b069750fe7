/*
 * Paints a tree's expand box from filled rectangles, each laid over the ones before.
 */
#include "controls/drawing/static_objects.h"

void Static::DrawTreeSign(gui::Canvas &canvas, const gui::Rect &rect, bool expanded)
{
    const auto fill = [&](int x, int y, int width, int height, TColor color) {
        canvas.fillRect(gui::Rect::bounds(rect.left + x, rect.top + y, width, height), color);
    };
    fill(0, 0, treeSignSize, treeSignSize, clSilver);
    fill(1, 1, treeSignSize - 2, treeSignSize - 2, clWhite);
    // Both bars are centred in the 9 pixel box and cross at (4, 4).
    fill(2, 4, 5, 1, clGray);
    if (!expanded)
        fill(4, 2, 1, 5, clGray);
}

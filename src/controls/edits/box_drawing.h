// The frame and block characters of the DOS code page, drawn as lines and fills.
#pragma once

#include "platform/gui/canvas.h"

/// How a half-line, which runs from an edge of the character's cell to its centre, meets the others there: it ends at
/// the centre, or a pen width before it (left, above) or after it. Of a pair of lines that turns a corner, the name
/// tells where the upper or the left one ends; the other ends opposite.
enum COOPERANT_type {
    CT_HORZ_BEFORE,
    CT_HORZ,
    CT_HORZ_AFTER,
    CT_VERT_BEFORE,
    CT_VERT,
    CT_VERT_AFTER,
    CT_HORZ_PAIR_BEFORE,
    CT_HORZ_NONE,
    CT_HORZ_PAIR_AFTER,
    CT_HORZ_CORNER_BEFORE,
    CT_HORZ_PAIR,
    CT_HORZ_CORNER_AFTER,
    CT_VERT_PAIR_BEFORE,
    CT_VERT_NONE,
    CT_VERT_PAIR_AFTER,
    CT_VERT_CORNER_BEFORE,
    CT_VERT_PAIR,
    CT_VERT_CORNER_AFTER,
};

enum DRAW_RECT_type { DRT_LEFT, DRT_RIGHT, DRT_TOP, DRT_BOTTOM, DRT_WHOLE };

namespace box_drawing {

/// Lines with the canvas's pen, blocks with its brush. Any other byte draws nothing.
void drawCharacter(gui::Canvas &canvas, const gui::Rect &cell, char byte);

void draw_rect(gui::Canvas &canvas, gui::Rect cell, DRAW_RECT_type part);

} // namespace box_drawing

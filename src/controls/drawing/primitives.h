// Fills, lines, gradients and borders that the controls are painted with.
#pragma once

#include "platform/gui/canvas.h"

class QV_Colors;

/// True while the user moves or resizes a TSizeForm.
inline bool is_window_sizing = false;

void FastFillRect(gui::Canvas &canvas, const gui::Rect &rect, TColor color);
void FastFillRect(gui::Canvas &canvas, int left, int top, int right, int bottom, TColor color);
/// Neither line includes its end.
void FastHorzLine(gui::Canvas &canvas, int x1, int y, int x2, TColor color);
void FastVertLine(gui::Canvas &canvas, int x, int y1, int y2, TColor color);
/// One pixel wide, inside the rectangle.
void DrawRectangle(gui::Canvas &canvas, const gui::Rect &rect, TColor color);
/// A two-coloured frame inside the rectangle, which shrinks to what the frame leaves.
void Frame3D(gui::Canvas &canvas, gui::Rect &rect, TColor topLeft, TColor bottomRight, int width);

// With the canvas's pen and brush.
void DrawDiamond(gui::Canvas &canvas, int x, int y, int radius);
/// The tip is at the second point; the head is a third of `size` long.
void DrawArrowHead(gui::Canvas &canvas, int x1, int y1, int x2, int y2, int size);

/// Fourteen bands from top to bottom; the last stops one step short of the lower colour.
void DrawGradient(gui::Canvas &canvas, const gui::Rect &rect, TColor upper, TColor lower);
/// The same from left to right.
void DrawGradientVert(gui::Canvas &canvas, const gui::Rect &rect, TColor left, TColor right);
/// Two gradients, each half as high, that both run towards `low`.
void DrawGlass(gui::Canvas &canvas, const gui::Rect &rect, TColor high, TColor mid, TColor low);

/// The raised edge of a header cell, or the bottom and right line of any other.
void DrawBorders(gui::Canvas &canvas, const gui::Rect &rect, const QV_Colors &colors, bool header);
/// The button of a grid's column menu. Leaves the pen silver.
void DrawColumnButton(gui::Canvas &canvas, const gui::Rect &rect, bool pressed, const QV_Colors &colors);
/// A small table with a drop-down arrow, in the canvas's pen.
void DrawColumnGlyph(gui::Canvas &canvas, const gui::Rect &rect, bool pressed);

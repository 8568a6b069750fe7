#pragma once

#include "platform/gui/canvas.h"

/// Draws, or with DT_CALCRECT measures, a text with these tags, in the canvas's font and text colour:
///
///     b strong  i em  u  sub sup  font color="#RRGGBB"  hl sl mk (highlights)  br p
///
/// `count` is the text's length; a negative one means up to its terminating zero. Without a rectangle the text starts
/// at the canvas's position and wraps at the edge of its device.
///
/// Answers the offset of the last line from the top. With DT_CALCRECT and a rectangle, it fits the rectangle to the
/// text and answers its height plus 2.
int DrawHTML(gui::Canvas &canvas, const char16_t *text, int count, gui::Rect *rect, TextFlags format);

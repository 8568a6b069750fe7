// A classic button face, and other small services on a canvas.
#pragma once

#include "platform/gui/canvas.h"

/// From the top left corner towards the bottom right one.
void draw_c_line(gui::Canvas canvas, TColor color, const gui::Rect &rect);
void draw_button(gui::Canvas &canvas, bool pressed, gui::Rect rect);

inline void resize_rect(gui::Rect &out, const gui::Rect &in, int dx, int dy)
{
    out = in.inflated(dx, dy);
}

/// The PNG file of what the rectangle shows; of a widget, as it is on the screen. Null when it cannot be copied.
QByteArray take_png_from_canvas(const gui::Canvas &canvas, const gui::Rect &rect);

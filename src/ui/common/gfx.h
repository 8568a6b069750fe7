// Colour swatches, in which transparency shows as a chequered pattern.
#pragma once

#include "engine/objects/argb.h"
#include "platform/gui/canvas.h"

#include <QIcon>

namespace gui {
class ImageList;
}

namespace gfx {

/// The border lies inside the rectangle.
void drawRectangle(gui::Canvas &canvas, const gui::Rect &rect, TColor borderColor, TColor fillColor, int borderWidth,
                   int borderAlpha, int fillAlpha);

/// Of that size, in the middle of the cell.
gui::Rect centredIn(const gui::Rect &cell, int width, int height);
/// The square that a grid cell's colour takes.
gui::Rect swatchIn(const gui::Rect &cell);

void drawColorRectangle(gui::Canvas &canvas, const gui::Rect &rect, objects::Argb color, bool enabled);
/// One upright strip for each colour; the first strips take the pixels that are left over.
void drawColorsRectangle(gui::Canvas &canvas, const gui::Rect &rect, std::span<const objects::Argb> colors,
                         bool enabled);

/// The picture under the colour, as far as that is opaque, in a frame.
QIcon coloredImage(const QIcon &picture, QSize size, objects::Argb color, objects::Argb frameColor);
/// Replaces an image of the list by the coloured picture; nothing for a missing list, index or picture.
void colorImageAtIndex(gui::ImageList *list, int index, const QIcon &picture, objects::Argb color,
                       objects::Argb frameColor);

} // namespace gfx

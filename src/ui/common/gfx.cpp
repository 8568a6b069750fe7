/*
 * Paints colour swatches on a canvas and builds tinted icons for image lists. A swatch is layered:
 * drawColorRectangle puts a hatch under a colour that is not opaque, then drawRectangle adds the
 * fill and the border with their own alphas. drawColorsRectangle splits a rectangle into strips
 * and hands each to drawColorRectangle. The icon functions work on pixmaps and need no canvas.
 */
#include "ui/common/gfx.h"

#include "controls/drawing/color_math.h"
#include "platform/gui/image_list.h"

#include <QPainter>

namespace gfx {
namespace {

constexpr TColor hatchGrey = 0xBFBFBF;
constexpr int hatchStep = 3;
constexpr int opaque = 255;
constexpr int faint = 127;

QColor withAlpha(TColor color, int alpha)
{
    QColor result = gui::toQColor(color);
    result.setAlpha(alpha);
    return result;
}

void drawHatch(QPainter &painter, const gui::Rect &rect, int alpha)
{
    // Cells start at the rectangle's corner and the last ones are clipped to it: a width of 10
    // gives three cells of 3 pixels and one of 1.
    for (int row = 0; row * hatchStep < rect.height(); ++row) {
        for (int column = 0; column * hatchStep < rect.width(); ++column) {
            const auto cell =
                gui::Rect::bounds(rect.left + column * hatchStep, rect.top + row * hatchStep, hatchStep, hatchStep);
            // Neighbours differ in the parity of row plus column, which makes the chequered
            // pattern.
            painter.fillRect(cell.intersected(rect).toQRect(),
                             withAlpha((row + column) % 2 ? clWhite : hatchGrey, alpha));
        }
    }
}

} // namespace

void drawRectangle(gui::Canvas &canvas, const gui::Rect &rect, TColor borderColor, TColor fillColor, int borderWidth,
                   int borderAlpha, int fillAlpha)
{
    QPainter *painter = canvas.painter();
    if (!painter)
        return;
    const QRect inner = rect.inflated(-borderWidth, -borderWidth).toQRect();
    painter->fillRect(inner, withAlpha(fillColor, fillAlpha));
    // The border is painted as the region around the fill, so the two do not overlap and a
    // translucent border does not mix with the fill colour. For 16 by 16 pixels and a width of 1,
    // the fill takes the inner 14 by 14.
    for (const QRect &side : QRegion(rect.toQRect()) - inner)
        painter->fillRect(side, withAlpha(borderColor, borderAlpha));
}

gui::Rect centredIn(const gui::Rect &cell, int width, int height)
{
    return gui::Rect::bounds((cell.left + cell.right) / 2 - width / 2, (cell.top + cell.bottom) / 2 - height / 2, width,
                             height);
}

gui::Rect swatchIn(const gui::Rect &cell)
{
    // Two pixels stay free above and below, up to a side of 16: a height of 18 gives 14, heights
    // of 20 and 24 both give 16.
    const int side = cell.height() > 20 ? 16 : cell.height() - 4;
    return centredIn(cell, side, side);
}

void drawColorRectangle(gui::Canvas &canvas, const gui::Rect &rect, objects::Argb color, bool enabled)
{
    const int alpha = qAlpha(color);
    const TColor fill = gui::rgb(qRed(color), qGreen(color), qBlue(color));
    const int strength = enabled ? opaque : faint;
    if (alpha < opaque && canvas.painter())
        drawHatch(*canvas.painter(), rect, strength);
    // A fully transparent colour takes its border from the hatch, as its red, green and blue
    // cannot be seen. When disabled, the fill's alpha is halved, so an opaque colour (255) is
    // painted with 127 straight over the canvas, without a hatch.
    drawRectangle(canvas, rect, OffsetColor(alpha == 0 ? hatchGrey : fill, -60), fill, 1, strength,
                  enabled ? alpha : alpha / 2);
}

void drawColorsRectangle(gui::Canvas &canvas, const gui::Rect &rect, std::span<const objects::Argb> colors,
                         bool enabled)
{
    const int count = static_cast<int>(colors.size());
    gui::Rect strip = rect;
    // With more colours than pixels, the strips are one pixel wide and the loop stops at the right
    // edge. Without colours it does not run, so nothing is divided by zero.
    for (int index = 0; index < count && strip.left < rect.right; ++index) {
        // A width of 10 for three colours gives strips of 4, 3 and 3.
        strip.right = strip.left + rect.width() / count + (index < rect.width() % count ? 1 : 0);
        drawColorRectangle(canvas, strip, colors[index], enabled);
        strip.left = strip.right;
    }
}

QIcon coloredImage(const QIcon &picture, QSize size, objects::Argb color, objects::Argb frameColor)
{
    QIcon result;
    // The icon holds the picture in single and double size, the latter for high-density screens;
    // the frame is 1 or 2 pixels wide to match.
    for (const int scale : {1, 2}) {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.paint(&painter, pixmap.rect());
        // Blended over the picture: an opaque colour hides it, a transparent one leaves it as it
        // is.
        painter.fillRect(pixmap.rect(), QColor::fromRgba(color));
        for (const QRect &side : QRegion(pixmap.rect()) - pixmap.rect().adjusted(scale, scale, -scale, -scale))
            painter.fillRect(side, QColor(frameColor));
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

void colorImageAtIndex(gui::ImageList *list, int index, const QIcon &picture, objects::Argb color,
                       objects::Argb frameColor)
{
    if (list && !picture.isNull())
        list->replace(index, coloredImage(picture, list->size(), color, frameColor));
}

} // namespace gfx

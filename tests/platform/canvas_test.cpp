/*
 * Draws on small white images and compares the pixels that changed with the expected rectangle,
 * and measures text on a canvas made from a font alone. Drawing goes through one helper that sets
 * up image, painter and canvas, and another reduces the result to the bounds of its ink.
 * Rectangles handed to the canvas are left, top, right and bottom, while the expected ones are
 * Qt's x, y, width and height.
 */
#include "platform/gui/canvas.h"
#include "support/test.h"

#include <QImage>
#include <QPainter>

using gui::Canvas;
using gui::Rect;

namespace {

// The image has size times ratio real pixels, but its device pixel ratio lets draw keep using
// logical coordinates.
QImage paint(QSize size, int ratio, const std::function<void(Canvas &)> &draw)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter);
    draw(canvas);
    return image;
}

// Bounds of everything not pure white, in real pixels; a blank image gives a null rectangle.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != Qt::white)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A wide pen covers its end point as well, as its cap would, and spreads about the line as evenly as it can.
TEST(Canvas, ThinLinesOmitTheirEndAndRectanglesTheirFarEdgesAtEveryPixelRatio)
{
    const std::vector<std::pair<std::function<void(Canvas &)>, QRect>> cases = {
        {[](Canvas &c) {
             // Covers x 2 to 6: the end point at 7 stays blank.
             c.line({2, 3}, {7, 3});
         },
         {2, 3, 5, 1}},
        {[](Canvas &c) {
             // Drawn upwards, it covers y 8 down to 4, so the omitted end is now the top one.
             c.line({2, 8}, {2, 3});
         },
         {2, 4, 1, 5}},
        {[](Canvas &c) {
             c.line({1, 1}, {5, 5});
         },
         {1, 1, 4, 4}},
        {[](Canvas &c) {
             // A pen of 3 reaches one pixel past both ends, x 1 to 8, and one to each side, y 4 to
             // 6.
             c.pen.width = 3;
             c.line({2, 5}, {7, 5});
         },
         {1, 4, 8, 3}},
        {[](Canvas &c) {
             // An even width cannot be centred: the extra column goes to the left, x 4 and 5.
             c.pen.width = 2;
             c.line({5, 7}, {5, 2});
         },
         {4, 1, 2, 7}},
        {[](Canvas &c) {
             c.frameRect({1, 2, 6, 9}, clRed);
         },
         {1, 2, 5, 7}},
        {[](Canvas &c) {
             c.drawFocusRect({1, 1, 10, 10});
         },
         {1, 1, 9, 9}},
        {[](Canvas &c) {
             // The right edge lies left of the left edge, so nothing is painted.
             c.fillRect({6, 2, 1, 9}, clRed);
         },
         {}},
    };
    for (const int ratio : {1, 2}) {
        // Expected ink scales with the ratio: {2, 3, 5, 1} becomes {4, 6, 10, 2} at ratio 2.
        for (const auto &[draw, ink] : cases)
            EXPECT_EQ(inkOf(paint({10, 10}, ratio, draw)), QRect(ink.topLeft() * ratio, ink.size() * ratio));
    }
}

TEST(Canvas, MeasuresTextByItsFlagsWithoutAPainter)
{
    Canvas canvas{QFont()};
    // The room given to each text is just wide enough for two short words, so a third one wraps. A
    // long word overflows on one line unless DT_EDITCONTROL lets it break inside, after six
    // letters.
    const int width = canvas.textWidth("mmm mmm");
    const struct {
        QString text;
        TextFlags flags;
        int lines;
        QString widest;
    } cases[] = {
        {"mmm mmm", DT_WORDBREAK, 1, "mmm mmm"},
        {"mmm mmm mmm", DT_WORDBREAK, 2, "mmm mmm"},
        {"mmmmmmmmm", DT_WORDBREAK, 1, "mmmmmmmmm"},
        {"mmmmmmmmm", DT_WORDBREAK | DT_EDITCONTROL, 2, "mmmmmm"},
        {"a\r\n\nmm", 0, 3, "mm"},
        {"a\nb", DT_SINGLELINE, 1, "a b"},
        {"&a&&b", 0, 1, "a&b"},
        {"&a", DT_NOPREFIX, 1, "&a"},
    };
    for (const auto &c : cases) {
        Rect rect{0, 0, width, 0};
        // With DT_CALCRECT the call returns the height of all lines and sets the rectangle's width
        // to that of the widest one.
        EXPECT_EQ(canvas.drawText(c.text, rect, c.flags | DT_CALCRECT), c.lines * canvas.textHeight())
            << qPrintable(c.text);
        EXPECT_EQ(rect.width(), canvas.textWidth(c.widest)) << qPrintable(c.text);
    }
}

TEST(Canvas, AlignsAndClipsText)
{
    const auto ink = [](const QString &text, TextFlags flags) {
        return inkOf(paint({120, 120}, 1, [&](Canvas &c) { c.drawText(text, {10, 10, 110, 110}, flags); }));
    };
    EXPECT_TRUE(ink("H", DT_CENTER | DT_VCENTER | DT_SINGLELINE).contains(60, 60));
    // The box ends at 110, so the letter has to lie within its last 25 pixels both ways.
    EXPECT_TRUE(QRect(85, 85, 25, 25).contains(ink("H", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE)));
    // Forty letters are wider than the box; without a flag to the contrary they are cut at its
    // right edge.
    EXPECT_LT(ink(QString(40, u'H'), 0).right(), 110);
}

} // namespace

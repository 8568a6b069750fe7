/*
 * Draws swatches and tinted icons into small off-screen images and checks single pixels, so the
 * exact shading is fixed here.
 */
#include "platform/gui/image_list.h"
#include "support/test.h"
#include "ui/common/gfx.h"

#include <QPainter>

namespace {

QImage swatch(const std::vector<objects::Argb> &colors, bool enabled = true)
{
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    gui::Canvas canvas(painter);
    gfx::drawColorsRectangle(canvas, {0, 0, 10, 10}, colors, enabled);
    return image;
}

TEST(Swatches, ShowColourTransparencyAndStrips)
{
    const QImage strips = swatch({0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
    std::vector<QRgb> row;
    for (int x = 0; x < 11; ++x)
        row.push_back(strips.pixel(x, 5) & 0xFFFFFF);
    // The 10 pixels split into strips of 4, 3 and 3, each with a darker pixel (0xC3 for 0xFF) at
    // either end; x = 10 is outside the rectangle and keeps the black fill.
    EXPECT_EQ(row,
              (std::vector<QRgb>{0xC30000, 0xFF0000, 0xFF0000, 0xC30000, 0xC300, 0xFF00, 0xC300, 0xC3, 0xFF, 0xC3, 0}));

    const QImage none = swatch({objects::NoColor});
    EXPECT_EQ(none.pixel(0, 0), 0xFF838383);
    EXPECT_EQ(none.pixel(2, 2), 0xFFBFBFBF);
    EXPECT_EQ(none.pixel(3, 2), 0xFFFFFFFF);
    // Alpha 0x80 covers 128 parts of 255, so 255 - 128 = 127 of the white below is left in the
    // green channel.
    EXPECT_NEAR(qGreen(swatch({0x80FF0000}).pixel(3, 2)), 127, 1);
    EXPECT_NEAR(qRed(swatch({0xFFFF0000}, false).pixel(3, 2)), 127, 1);
    EXPECT_EQ(swatch({}).pixel(3, 2), 0xFF000000);
}

TEST(Swatches, TintAnImageOfAList)
{
    QPixmap white(16, 16);
    white.fill(Qt::white);
    gui::ImageList list;
    list.add({});
    // Index 1 is past the single image; the count of 1 below shows that nothing is added.
    gfx::colorImageAtIndex(&list, 1, white, 0, 0);
    gfx::colorImageAtIndex(&list, 0, white, 0x800000FF, 0xFF808080);
    const QImage image = list.icon(0).pixmap(16).toImage();
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(image.pixel(15, 8), 0xFF808080);
    EXPECT_NEAR(qRed(image.pixel(1, 8)), 127, 1);
    EXPECT_EQ(qBlue(image.pixel(1, 8)), 255);
}

} // namespace

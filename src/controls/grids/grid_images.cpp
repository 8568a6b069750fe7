/*
 * Draws the sort arrows and check boxes of the grids. The arrows are built from a bit pattern on
 * first use and kept, while check boxes come from the application's image list.
 */
#include "controls/grids/grid_images.h"

#include <QPainter>

namespace {

constexpr int paper = 0;
constexpr int ink = 1;

QImage upArrow()
{
    // A set bit is ink. Bit 0 is the leftmost pixel, and a row of 7 pixels fits in one byte.
    static constexpr std::array<std::uint8_t, 8> rows{0b0001000, 0b0011100, 0b0111110, 0b1111111,
                                                      0b0011100, 0b0011100, 0b0011100, 0b0000000};
    QImage image(7, rows.size(), QImage::Format_MonoLSB);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < image.height(); ++y)
        *image.scanLine(y) = rows[y];
    return image;
}

} // namespace

const QImage &SortArrows::GetBitmapArrowUp()
{
    if (m_up.isNull())
        m_up = upArrow();
    return m_up;
}

const QImage &SortArrows::GetBitmapArrowDown()
{
    // Flipped top to bottom, which is what mirrored() does by default.
    if (m_down.isNull())
        m_down = upArrow().mirrored();
    return m_down;
}

void SortArrows::draw(gui::Canvas &canvas, int x, int y, bool up, TColor color)
{
    if (!canvas.painter())
        return;
    // A copy, so that recolouring it leaves the kept image black on white.
    QImage arrow = up ? GetBitmapArrowUp() : GetBitmapArrowDown();
    arrow.setColor(paper, qRgba(0, 0, 0, 0));
    // The highlight goes first, one pixel down and right, so that the arrow itself covers it.
    for (const auto &[shift, shade] : {std::pair{1, clBtnHighlight}, {0, color}}) {
        arrow.setColor(ink, gui::toQColor(shade).rgba());
        canvas.painter()->drawImage(x + shift, y + shift, arrow);
    }
}

void GridCheckboxImages::DrawCheckbox(gui::Canvas &canvas, int x, int y, GridCheckboxState state, bool enabled) const
{
    // In the order of GridCheckboxState. NoBox is 3, beyond the end, and so draws nothing.
    const std::array indices{uncheckedIndex, checkedIndex, mixedIndex};
    if (const auto slot = static_cast<std::size_t>(state); images && slot < indices.size())
        images->draw(canvas, x, y, indices[slot], enabled);
}

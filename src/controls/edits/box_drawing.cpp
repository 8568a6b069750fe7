/*
 * Draws the box characters of a one-byte character set as lines and fills that meet across
 * neighbouring cells. drawCharacter() looks the byte up in a table that splits a character into up
 * to four half-lines, from the edges of the cell to its centre. The number stored for a half-line
 * tells draw_line() whether it is single or double and where it stops near the centre. Block
 * characters bypass the table and go to draw_rect().
 */
#include "controls/edits/box_drawing.h"

#include <array>

namespace box_drawing {
namespace {

constexpr unsigned char fullBlock = 0xDB;
constexpr unsigned char leftHalfBlock = 0xDD;

/// The COOPERANT_type of each half-line.
struct Glyph {
    unsigned char byte;
    int left;
    int right;
    int top;
    int bottom;
};

// Stands for an absent half-line in the vertical columns too, as draw_line() checks for it before
// it looks at the direction.
constexpr int no = CT_HORZ_NONE;

// clang-format off
constexpr auto glyphs = std::to_array<Glyph>({
    {0xB3, no, no,  4,  4}, // │
    {0xEE, no, no,  4,  4}, // │ where B3 is a letter
    {0xC4,  1,  1, no, no}, // ─
    {0xDA, no,  1, no,  4}, // ┌
    {0xBF,  1, no, no,  4}, // ┐
    {0xE9,  1, no, no,  4}, // ┐ where BF is a letter
    {0xC0, no,  1,  4, no}, // └
    {0xD9,  1, no,  4, no}, // ┘
    {0xC3, no,  1,  4,  4}, // ├
    {0xB4,  1, no,  4,  4}, // ┤
    {0xC2,  1,  1, no,  4}, // ┬
    {0xC1,  1,  1,  4, no}, // ┴
    {0xC5,  1,  1,  4,  4}, // ┼
    {0xBA, no, no, 16, 16}, // ║
    {0xCD, 10, 10, no, no}, // ═
    {0xC9, no,  9, no, 15}, // ╔
    {0xBB, 11, no, no, 17}, // ╗
    {0xC8, no, 11, 17, no}, // ╚
    {0xBC,  9, no, 15, no}, // ╝
    {0xCC, no,  8, 17, 15}, // ╠
    {0xB9,  6, no, 15, 17}, // ╣
    {0xCB, 11,  9, no, 14}, // ╦
    {0xCA,  9, 11, 12, no}, // ╩
    {0xCE,  6,  8, 12, 14}, // ╬
    {0xD5, no, 10, no,  3}, // ╒
    {0xB8, 10, no, no,  3}, // ╕
    {0xD4, no, 10,  5, no}, // ╘
    {0xBE, 10, no,  5, no}, // ╛
    {0xD6, no,  0, no, 16}, // ╓
    {0xB7,  2, no, no, 16}, // ╖
    {0xD3, no,  0, 16, no}, // ╙
    {0xBD,  2, no, 16, no}, // ╜
    {0xC6, no,  8,  4,  4}, // ╞
    {0xB5,  6, no,  4,  4}, // ╡
    {0xC7, no,  2, 16, 16}, // ╟
    {0xB6,  0, no, 16, 16}, // ╢
    {0xD1, 10, 10, no,  5}, // ╤
    {0xCF, 10, 10,  3, no}, // ╧
    {0xD2,  1,  1, no, 16}, // ╥
    {0xD0,  1,  1, 16, no}, // ╨
    {0xD8, 10, 10,  3,  5}, // ╪
    {0xD7,  0,  2, 16, 16}, // ╫
});
// clang-format on

QPoint centerOf(const gui::Rect &cell)
{
    // The halves are rounded down, so a cell 8 wide has its centre at left + 4.
    return {cell.left + cell.width() / 2, cell.top + cell.height() / 2};
}

/// From a point on the edge of the cell to its centre.
void draw_line(gui::Canvas &canvas, QPoint edge, QPoint center, int join)
{
    if (join == CT_HORZ_NONE || join == CT_VERT_NONE)
        return;
    // These comparisons depend on the numeric order of COOPERANT_type, as does the remainder
    // below. Renumbering it would change both the table's meaning and these tests.
    const bool single = join <= CT_VERT_AFTER;
    const bool vertical = single ? join >= CT_VERT_BEFORE : join >= CT_VERT_PAIR_BEFORE;
    const bool corner = join >= (vertical ? CT_VERT_CORNER_BEFORE : CT_HORZ_CORNER_BEFORE);
    // So 15, 16 and 17 give -1, 0 and 1, in pen widths along the line.
    const int shift = join % 3 - 1; // the joins come in threes: before, at and after the centre

    const int width = canvas.pen.width;
    const QPoint along = vertical ? QPoint(0, 1) : QPoint(1, 0);
    // The lines of a pair run one pen width to either side of the centre line, which leaves a gap
    // of one width between them.
    const QPoint across = along.transposed() * width;
    // A thin line leaves out its end point, so it is lengthened by a pixel to reach the centre; a wide one covers it.
    const int overshoot = width > 1 ? 0 : QPoint::dotProduct(center - edge, along) > 0 ? 1 : -1;
    const auto stroke = [&](QPoint offset, int endShift) {
        canvas.line(edge + offset, center + offset + along * (endShift * width + overshoot));
    };
    if (single) {
        stroke({}, shift);
    } else {
        stroke(-across, shift);
        // At a corner the two lines end at opposite shifts. For ╔ the right half is 9, a shift of
        // -1: the upper line runs past the centre to the outer corner, and the lower one stops
        // short of it at the inner corner.
        stroke(across, corner ? -shift : shift);
    }
}

} // namespace

void drawCharacter(gui::Canvas &canvas, const gui::Rect &cell, char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    if (code == fullBlock || code == leftHalfBlock) {
        draw_rect(canvas, cell, code == fullBlock ? DRT_WHOLE : DRT_LEFT);
        return;
    }
    const auto glyph = std::ranges::find(glyphs, code, &Glyph::byte);
    // Bytes that are not in the table, such as letters, draw nothing.
    if (glyph == glyphs.end())
        return;
    const QPoint center = centerOf(cell);
    draw_line(canvas, {cell.left, center.y()}, center, glyph->left);
    // The right and bottom edges are exclusive, so the last pixel inside is one less.
    draw_line(canvas, {cell.right - 1, center.y()}, center, glyph->right);
    draw_line(canvas, {center.x(), cell.top}, center, glyph->top);
    draw_line(canvas, {center.x(), cell.bottom - 1}, center, glyph->bottom);
}

void draw_rect(gui::Canvas &canvas, gui::Rect cell, DRAW_RECT_type part)
{
    // Taken before the cell is cut. Opposite halves share this edge, so they meet without overlap:
    // a cell 9 wide splits into 4 and 5.
    const QPoint center = centerOf(cell);
    if (part == DRT_LEFT)
        cell.right = center.x();
    else if (part == DRT_RIGHT)
        cell.left = center.x();
    else if (part == DRT_TOP)
        cell.bottom = center.y();
    else if (part == DRT_BOTTOM)
        cell.top = center.y();
    canvas.fillRect(cell);
}

} // namespace box_drawing

// Painting, colours and keys.
#include "controls/edits/qv_browse.h"

#include "controls/edits/box_drawing.h"

#include <QRegion>

namespace {

// Half of the padding in the row height, which leaves the same space above and below the text.
constexpr int textInset = 2;

} // namespace

void QV_browse::Paint(gui::Canvas &canvas, const QRegion &region)
{
    canvas.font = m_textFont;
    canvas.textColor = gui::toTColor(palette().color(QPalette::Text));
    canvas.pen = {.color = canvas.textColor, .width = m_penWidth};
    canvas.brush = {.color = Color()};
    // Covers the area beside and below the rows too, which drawRow() does not reach.
    canvas.fillRect(gui::Rect::of(region.boundingRect()));

    for (int row = TopRow(); rowAxis().isInSight(row); ++row) {
        // Comes before the row's rectangle is computed, because adding a line can change the
        // column width and count.
        read_line_data(row);
        if (region.intersects(prepare_row_rect(row).toQRect()))
            drawRow(canvas, row);
    }
}

gui::Rect QV_browse::prepare_row_rect(int row) const
{
    // Runs from the leftmost visible column to the right edge of the window, since a line is drawn
    // across all columns at once.
    gui::Rect rect = CellRect(LeftCol(), row);
    rect.right = ClientWidth();
    return rect;
}

// The canvas is a copy, because draw_graphics() sets the brush to the line colour, which would
// otherwise fill the next row's background.
void QV_browse::drawRow(gui::Canvas canvas, int row)
{
    const gui::Rect rect = prepare_row_rect(row);
    const gui::ClipScope clip(canvas, rect);
    const QString text = Cells(0, row);
    prepare_draw(canvas, text, rect, LeftCol(), row);
    draw_text(canvas, text, rect, LeftCol(), row);
    if (m_drawFrames)
        draw_graphics(canvas, lineAt(row).graphics, rect, LeftCol());
}

void QV_browse::prepare_draw(gui::Canvas &canvas, const QString & /*line*/, const gui::Rect &rect, int /*col*/,
                             int /*row*/)
{
    canvas.fillRect(rect);
}

void QV_browse::draw_text(gui::Canvas &canvas, const QString &line, const gui::Rect &rect, int col, int /*row*/)
{
    // With columns 20 pixels wide and column 3 leftmost, the text starts 60 pixels further left
    // and the clip cuts off the rest.
    canvas.textOut(rect.left + textInset - left_move(col), rect.top + textInset, line);
}

void QV_browse::draw_graphics(gui::Canvas &canvas, std::string_view graphics, const gui::Rect &rect, int col) const
{
    canvas.brush = {.color = canvas.pen.color};
    // A cell is as high as the row, so that vertical lines meet those of the rows above and below.
    auto cell = gui::Rect::bounds(rect.left - left_move(col), rect.top, m_letter.width(), rect.height());
    for (const char byte : graphics) {
        if (byte != ' ' && !cell.intersected(rect).isEmpty())
            box_drawing::drawCharacter(canvas, cell, byte);
        cell = cell.translated(m_letter.width(), 0);
    }
}

void QV_browse::showFocusColors()
{
    FocusColors::showFocusColors();
    // Paint() takes its colours from the palette and Color(), so the rows must be redrawn.
    Invalidate();
}

void QV_browse::DoEnter()
{
    setLookActive(true);
    BaseGrid::DoEnter();
}

bool QV_browse::DoExit()
{
    setLookActive(false);
    return BaseGrid::DoExit();
}

void QV_browse::KeyDown(int &key, gui::ShiftState shift)
{
    // No current cell is shown, so every key starts from what is in sight.
    MoveCurrent(LeftCol(), TopRow());
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        shift.setFlag(Qt::ControlModifier);
    else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        shift.setFlag(Qt::ControlModifier, false);
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        scrollSideways(std::exchange(key, 0) == Qt::Key_Left ? -1 : 1);
    // Left and Right arrive here as 0, so that the grid does not move a second time.
    BaseGrid::KeyDown(key, shift);
}

void QV_browse::scrollSideways(int step)
{
    // The grid stops at both ends of the text.
    setLeftCol(LeftCol() + step);
    // Read back instead of computed, because the scroll may have stopped at an end.
    setCol(LeftCol());
}

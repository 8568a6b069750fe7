/*
 * Paints the cells in sight and the border of the grid. Paint() makes sure that the view is on,
 * lends its canvas to m_canvas and passes the cells that meet the region to drawCell(). That fills
 * the shared record through getCellData() and then lays background, text, lines, checkbox and
 * finish over one another. These steps read m_cell and its local rectangles, so they need a
 * freshly filled record and an origin at the cell's corner. drawBorder() stands apart, with a
 * painter of its own on the grid widget.
 */
#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "controls/drawing/utf_text.h"
#include "controls/grids/qv_standard_grid.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace {

/// A cell with the grid lines at its right and bottom.
gui::Rect withLines(const gui::Rect &cell)
{
    return {cell.left, cell.top, cell.right + 1, cell.bottom + 1};
}

} // namespace

void QV_standard_grid::Paint(gui::Canvas &canvas, const QRegion &region)
{
    if (!CanRepaint())
        return;
    // Switching the view on fits the sizes, which must happen before the spans of rows and columns
    // are walked.
    if (!m_viewUpdating)
        UpdateView();
    if (m_paintSuppressed)
        return;

    // m_canvas gets its measuring canvas back on leaving the scope, so it does not keep the one
    // that belongs to this paint.
    const QScopedValueRollback painting(m_canvas, canvas);
    FastFillRect(canvas, gui::Rect::of(viewport()->rect()), m_colors.Background());
    const TGridRect selection = Selection();
    rowAxis().forEachInSight([&](const gui::GridAxis::Span &row) {
        columnAxis().forEachInSight([&](const gui::GridAxis::Span &col) {
            const gui::Rect rect = inViewport({col.begin, row.begin, col.end, row.end});
            // The lines count in this test: if just the line at the right of a cell is to be
            // repainted, the fill above has wiped it and the cell must draw it again.
            if (rect.width() < 0 || rect.height() < 0 || !region.intersects(withLines(rect).toQRect()))
                return;
            TGridDrawState state;
            state.setFlag(gdFixed, !isDataCell({col.index, row.index}));
            state.setFlag(gdFocused, hasFocus() && col.index == Col() && row.index == Row());
            state.setFlag(gdSelected, PointInGridRect(col.index, row.index, selection));
            drawCell(col.index, row.index, rect, state);
        });
    });
}

void QV_standard_grid::drawCell(int col, int row, const gui::Rect &rect, TGridDrawState state)
{
    if (!getCellData(col, row, rect, &state))
        return;
    // From here on (0, 0) is the corner of m_cell.rect, which may differ from the rectangle passed
    // in. If a subclass moved the left edge from 100 to 116, the clip below starts at -16 and
    // leaves those 16 pixels drawable.
    const gui::OriginScope origin(m_canvas, {m_cell.rect.left, m_cell.rect.top});
    // What a subclass took off the cell's rectangle is its own to draw in.
    const gui::ClipScope whole(
        m_canvas, withLines({std::min(rect.left - m_cell.rect.left, 0), 0, m_localRect.right, m_localRect.bottom}));
    if (m_cell.IsDrawFlag(CellPart::Background))
        drawCellBackground();
    // The sort arrow does not depend on there being text, so a header with an empty caption shows
    // it too.
    if (m_cell.IsDrawFlag(CellPart::Text)) {
        if (m_cell.cellType == ctHeader && m_cell.col == m_sortCol)
            drawSortArrow();
        if (!m_cell.text.isEmpty() || !m_cell.subText.isEmpty()) {
            platform::fire(OnCellTextRect, this, m_textRect, m_cell);
            internalDrawCellText();
        }
    }
    if (!m_localRect.isEmpty())
        drawCellFrame();
    if (m_cell.IsStateFlag(CellState::Checkbox))
        drawCellCheckbox();
    finishCellDrawing();
}

// The first matching look wins: focused, selected, highlighted, header gradient, plain fill. A
// handler that clears the flag replaces them all.
void QV_standard_grid::drawCellBackground()
{
    bool drawDefault = true;
    platform::fire(OnCellDrawBackground, this, m_canvas, m_localRect, m_cell, drawDefault);
    if (!drawDefault)
        return;

    const QV_Colors &colors = m_colors;
    const TColor back = m_cell.textElem.backColor;
    if (m_cell.IsStateFlag(CellState::Focused)) {
        DrawGlass(m_canvas, m_localRect, colors.FocusGradientHi(), colors.FocusGradientMid(), colors.FocusGradientLo());
    } else if (m_cell.IsStateFlag(CellState::Selected)) {
        DrawGlass(m_canvas, m_localRect, colors.SelGradientHi(), colors.SelGradientMid(), colors.SelGradientLo());
    } else if (m_cell.IsStateFlag(CellState::Highlighted)) {
        const auto faint = [back](TColor color) { return MixColors(color, back, 25); };
        DrawGlass(m_canvas, m_localRect, faint(colors.FocusGradientHi()), faint(colors.FocusGradientMid()),
                  faint(colors.FocusGradientLo()));
    } else if (m_cell.isHeaderLike() && m_cell.backColor == clNone) {
        TColor upper = clNone;
        TColor lower = clNone;
        colors.AdjustGradientColors(upper, lower);
        if (m_cell.cellType == ctHeaderReversed)
            std::swap(upper, lower);
        DrawGradient(m_canvas, m_localRect, upper, lower);
    } else {
        // The fill takes in the strips of the grid lines, because drawCellFrame() leaves out a
        // line whose draw flag is off.
        FastFillRect(m_canvas, withLines(m_localRect), back);
    }
}

// In a header 100 wide with a text of 40, the arrow starts at 46 for left-aligned text, at 76 for
// centered text and at 48, before the text, for right-aligned text. Longer texts are capped at 92,
// which keeps the arrow in the cell.
void QV_standard_grid::drawSortArrow()
{
    const int textWidth = m_canvas.textWidth(shownText(m_cell.text));
    const int width = m_localRect.width();
    int x = textWidth + 6;
    if (m_cell.IsTextFlag(DT_CENTER))
        x = (textWidth + width) / 2 + 6;
    else if (m_cell.IsTextFlag(DT_RIGHT))
        x = width - 12 - textWidth;
    const bool up = m_sortType == sctUp;
    sortArrows.draw(m_canvas, std::min(x, width - 8), (m_localRect.height() - 6) / 2 + (up ? 1 : 0), up,
                    m_cell.textElem.textColor);
}

void QV_standard_grid::internalDrawCellText()
{
    const gui::ClipScope clip(m_canvas, m_localRect);
    const TextFlags flags = m_cell.textFlags | (m_cell.IsTextFlag(DT_RIGHT) ? DT_NOCLIP : 0);
    if (!m_cell.text.isEmpty()) {
        const int margin = getQvFont(m_cell.textElem.font).averageWidth;
        // The top moves down by the value returned for the main text, so the subtext starts below
        // it.
        m_textRect.top += DrawTextDC(m_canvas, margin, m_cell.GetTextColor(), m_textRect, m_cell.text, flags);
    }
    if (!m_cell.subText.isEmpty()) {
        const TEXT_ELEM &style = m_textElems[TextStyle::SubText];
        const QV_FONT &font = getQvFont(style.font);
        // The subtext's font is set on a copy, which leaves the cell's font in m_canvas for the
        // steps that follow.
        gui::Canvas canvas = m_canvas;
        canvas.font = font.font;
        DrawTextDC(canvas, font.averageWidth, style.textColor, m_textRect, m_cell.subText, flags);
    }
}

void QV_standard_grid::drawCellFrame()
{
    gui::Rect frame = withLines(m_localRect);
    if (m_cell.isHeaderLike()) {
        Frame3D(m_canvas, frame, m_cell.GetBorderColor(m_colors.HeaderBorderHi()),
                m_cell.GetBorderColor(m_colors.HeaderBorderLo()), 1);
        return;
    }
    const TColor color = m_cell.GetBorderColor(m_colors.LineColor());
    // The lines lie just past the cell: at 80 by 20, the bottom one runs at y = 20 and the right
    // one at x = 80. Both extend by one pixel, so either alone still fills the corner.
    if (m_cell.IsDrawFlag(CellPart::BottomLine))
        FastHorzLine(m_canvas, 0, m_localRect.bottom, frame.right, color);
    if (m_cell.IsDrawFlag(CellPart::RightLine))
        FastVertLine(m_canvas, m_localRect.right, 0, frame.bottom, color);
}

void QV_standard_grid::drawCellCheckbox()
{
    const int x = (m_localRect.width() - CheckboxImages.getImageWidth()) / 2;
    const int y = (m_localRect.height() - CheckboxImages.getImageHeight()) / 2;
    bool drawDefault = true;
    // The handler gets the record itself, so it can change the check state and still leave the
    // drawing to the default.
    platform::fire(OnDrawCheckbox, this, m_canvas, x, y, m_cell, drawDefault);
    if (drawDefault)
        CheckboxImages.DrawCheckbox(m_canvas, x, y, m_cell.checkState, m_cell.checkEnabled);
}

// Runs last, so the check mark and whatever OnCellFinish draws lie on top of the other layers.
void QV_standard_grid::finishCellDrawing()
{
    if (m_cell.col == 0 && m_checksOptions.testFlag(ucDrawCheck) && getChecks(m_cell.row)) {
        DrawTextDC(m_canvas, getQvFont(m_cell.textElem.font).averageWidth, m_cell.textElem.textColor, m_localRect,
                   QChar(0x221A), DT_SINGLELINE);
    }
    platform::fire(OnCellFinish, this, m_canvas, m_localRect, m_cell);
}

void QV_standard_grid::drawBorder()
{
    if (!ShowBorder())
        return;
    QPainter painter(this);
    gui::Canvas canvas(painter);
    // The rectangle goes first, since the line after it recolors its bottom edge.
    DrawRectangle(canvas, gui::Rect::of(rect()), m_colors.BorderLo());
    FastHorzLine(canvas, 0, height() - 1, width(), m_colors.BorderHi());
}

// The order in which the picture is drawn, and its left part: the grid.
#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "controls/drawing/tree_lines.h"
#include "controls/drawing/utf_text.h"
#include "foundation/trees/smp_node_ex.h"
#include "plan/plan.h"

#include <QPainter>

namespace QV {

using gui::Canvas;
using gui::Rect;

void TPlan::Draw()
{
    // Rows and links may be incomplete during a rebuild, so the buffer keeps what it holds.
    if (m_rebuilding)
        return;
    QPainter painter(&m_buffer);
    painter.setFont(font());
    Canvas canvas(painter);
    // Emptied before anything is drawn, so that no button of an earlier picture remains when links
    // are switched off or the chart has no width.
    m_links.Buttons().Clear();

    DrawHeader(canvas);
    IterateVisibleRows([&](TRow *row) { DrawRow(canvas, row); });
    // Otherwise rows reach the lower edge and there is nothing left to fill.
    if (m_rows.endInView())
        FastFillRect(canvas, 0, rowsBottom(), ClientWidth(), ClientHeight(), m_color);

    const Rect chart = chartRect();
    if (chart.width() <= 0)
        return;
    // This clip includes the header above the chart, because the background is drawn there too.
    // The second one narrows it to the chart for all that follows. Later steps cover earlier ones,
    // so the handles of the selected work end up on top.
    const gui::ClipScope besideGrid(canvas, {chart.left, 0, chart.right, chart.bottom});
    DrawGanttBackground(canvas);

    const gui::ClipScope belowHeader(canvas, chart);
    if (m_options & opDrawWorks)
        IterateVisibleRows([&](TRow *row) { DrawWorks(canvas, row); });
    DrawSelectedDay(canvas);
    if (m_options & opDrawLinks)
        DrawLinks(canvas);
    if (SelectedWork())
        DrawHandles(canvas, *SelectedWork());
}

/// Of the last row that is wholly in view.
int TPlan::rowsBottom() const
{
    // With a header of 40 pixels and 5 whole rows of 24, this is 160.
    return m_columns.Height() + m_rows.wholeInView() * m_rows.Height();
}

void TPlan::DrawHeader(Canvas &canvas)
{
    // Stays empty when no column is visible, so no old corner remains.
    m_cornerRect = {};
    const TColumn *first = m_columns.First(true);
    for (const TColumn *column = first; column; column = column->Next())
        DrawColumn(canvas, column, column == first);
}

void TPlan::DrawColumn(Canvas &canvas, const TColumn *column, bool first)
{
    constexpr int cornerWidth = 16;
    Rect rect{column->Left(), 0, column->Right(), m_columns.Height()};
    if (first) {
        // The button takes the first 16 pixels of the first visible column; border, gradient and
        // caption get the rest. A column from 0 to 100 has its caption area from 16 on.
        m_cornerRect = Rect::bounds(rect.left, 0, cornerWidth, rect.height());
        DrawColumnButton(canvas, m_cornerRect, m_cornerPressed, m_colors);
        rect.left = m_cornerRect.right;
    }
    DrawBorders(canvas, rect, m_colors, true);
    DrawGradient(canvas, rect.inflated(-1, -1), m_headerUpper, m_headerLower);
    DrawTextDC(canvas, 0, clBlack, rect.inflated(-2, -2), column->Caption(), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

void TPlan::DrawRow(Canvas &canvas, TRow *row)
{
    for (TColumn *column = m_columns.First(true); column; column = column->Next()) {
        // White stands for a column with an editor; DrawCell() relies on this when it looks for
        // read-only cells.
        TCell cell(row, column, column->Editor() == etNone ? m_colors.Background() : clWhite);
        if (row == SelectedRow())
            cell.drawFlags |= TCell::InSelectedRow | (column == SelectedColumn() ? TCell::Focused : 0);
        DrawCell(canvas, cell);
    }
}

// The canvas is a copy, so the font set here does not carry over to the next cell.
void TPlan::DrawCell(Canvas canvas, TCell &cell)
{
    // Fired before any field is read, since the handler may change flags, colours, text and font.
    platform::fire(OnCellSetData, this, cell);
    const bool readOnly = cell.state & TCell::ReadOnly;
    // Only a background that is still white is replaced, so a colour chosen by the handler
    // survives on a read-only cell.
    if (readOnly && cell.background == clWhite)
        cell.background = m_colors.Background();

    Rect rect = cell.rect;
    if (cell.drawFlags & TCell::Borders) {
        const bool raised = cell.drawFlags & TCell::Header;
        DrawBorders(canvas, rect, m_colors, raised);
        // Raised borders take a pixel on each side, flat ones only at the right and bottom.
        rect = raised ? rect.inflated(-1, -1) : Rect{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    }
    if (cell.drawFlags & TCell::Background)
        fillCell(canvas, rect, cell);
    if (cell.drawFlags & TCell::OwnerBackground)
        platform::fire(OnDrawBackground, this, canvas, rect, cell);
    if (!(cell.drawFlags & TCell::Text))
        return;

    // Keeps long text and tree lines out of the neighbouring cells.
    const gui::ClipScope clip(canvas, cell.rect);
    if (cell.column->DrawTree()) {
        DrawTreeStructure(canvas, rect, cell.row->Node(), getNode(cell.row->Index() + 1), Root(), false,
                          m_rows.Margin(), false);
        // ActivateHint() adds the same offset, so its hint lies over the text drawn here.
        rect.left += treeOffset(cell.row);
    }
    rect.top += m_rows.Margin();
    canvas.font = cell.fontStyle.appliedTo(canvas.font);
    // The text's padding is given back below, or a font taller than 15 pixels would lose its descenders.
    const Rect textRect{rect.left, rect.top, rect.right, rect.bottom + (cell.format & DT_VCENTER ? 0 : 2)};
    DrawTextDC(canvas, 6, cell.drawFlags & TCell::Focused ? clBlack : cell.textColor, textRect, cell.value.text,
               cell.format);

    // The check image is centred in what remains of the cell and drawn as disabled when the cell
    // is read-only.
    if (const gui::ImageList *images = Images(); images && cell.column->Editor() == etBool) {
        images->draw(canvas, (rect.left + rect.right - images->width()) / 2,
                     (rect.top + rect.bottom - images->height()) / 2,
                     cell.value.checked ? CheckedImage() : UnCheckedImage(), !readOnly);
    }
}

void TPlan::fillCell(Canvas &canvas, const Rect &rect, const TCell &cell)
{
    // Mixes the selection colours with the cell's own background, so that a coloured cell can
    // still be told apart in the selected row.
    const auto tinted = [&](TColor color) { return MixColors(cell.background, color, 0); };
    if (cell.drawFlags & TCell::Header) {
        DrawGradient(canvas, rect, m_headerUpper, m_headerLower);
    } else if (cell.drawFlags & TCell::Focused) {
        DrawGlass(canvas, rect, m_colors.FocusGradientHi(), m_colors.FocusGradientMid(), m_colors.FocusGradientLo());
    } else if (cell.drawFlags & TCell::InSelectedRow) {
        DrawGlass(canvas, rect, tinted(m_colors.SelGradientHi()), tinted(m_colors.SelGradientMid()),
                  tinted(m_colors.SelGradientLo()));
    } else {
        FastFillRect(canvas, rect, cell.background);
    }
}

} // namespace QV

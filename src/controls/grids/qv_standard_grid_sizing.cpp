// Row heights that follow the text, the align column, and columns fitted to their contents.
#include "controls/grids/qv_standard_grid.h"

#include <QScopedValueRollback>
#include <QScrollBar>

#include <limits>

namespace {

// Measures cell text to set row heights and fitted column widths, and gives the spare client width
// to the align column. Changes of widths, size or visibility go through updateColsRowsSizes(),
// which settles the align column first, because text wraps at the final widths, and then measures
// rows. Measuring works on the shared m_cell, m_textRect and m_canvas, so one cell has to be
// finished before the next is begun. Setting a size can call back into this code, and
// m_viewUpdating, m_checkingAllRows and the metering depth stop such calls from starting over.
constexpr int hiddenSize = gui::GridAxis::hidden;

} // namespace

void QV_standard_grid::setAlignColNumber(int col)
{
    // A number outside the columns, such as -1, means that there is no align column.
    m_alignCol = col;
    ColWidthsChanged();
}

void QV_standard_grid::setAutoSize(bool on)
{
    const bool wasOn = std::exchange(m_autoSize, on);
    if (on) {
        updateColsRowsSizes(-1);
    } else if (wasOn) {
        // Lifts the fixed height that checkAllRowsHeight() had set. This is done only when auto
        // size was on, so that limits set elsewhere survive a repeated call with false.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void QV_standard_grid::updateColsRowsSizes(int clientWidth)
{
    if (!m_viewUpdating)
        return;
    {
        // Setting the column's width can lead back here through ColWidthsChanged(); with the flag
        // off that inner call returns at once.
        const QScopedValueRollback viewOff(m_viewUpdating, false);
        recalcAlignColSize(clientWidth);
    }
    if (m_autoSize)
        checkAllRowsHeight();
    else
        CheckVisibleRowsHeight();
}

void QV_standard_grid::SetDefaultRowHeight()
{
    // A width of 1000 leaves room for the sample on one line, and its capital and descender cover
    // the height of a line.
    setDefaultRowHeight(CalcCellHeight(ctOrdinary, 1000, 0, "Mg"));
}

int QV_standard_grid::CalcCellHeight(int cellType, int width, TextFlags flags, const QString &text)
{
    return CalcCellHeight(GetQvFont(cellType), width, flags, text);
}

int QV_standard_grid::CalcCellHeight(const QV_FONT &font, int width, TextFlags flags, const QString &text)
{
    if (m_oneLineList)
        flags = (flags & ~DT_WORDBREAK) | DT_SINGLELINE;
    return calcCellHeight(gui::Canvas(font.font), width, font.averageWidth, flags, text);
}

int QV_standard_grid::UpdateRowHeight(int row, bool forEditor)
{
    if (!m_viewUpdating || RowHeights(row) == hiddenSize)
        return RowHeights(row);

    // RowHeightsChanged() passes nothing to BaseGrid while a row is being measured. A depth rather
    // than a flag lets measurements nest without the inner one ending the outer.
    const QScopedValueRollback metering(m_meteringDepth, m_meteringDepth + 1);
    // The least height, raised by the tallest cell: with a default of 20 in touch mode the row
    // starts at 28, and a cell that needs 35 makes it 35.
    int height = DefaultRowHeight() + (touchMode ? 8 : 0);
    for (int col = 0; col < ColCount(); ++col) {
        if (ColWidths(col) != hiddenSize)
            height = std::max(height, findRowHeight(col, row, forEditor && col == Col()));
    }
    platform::fire(OnDrawCellSetRowHeight, this, AdjustRowNumber(row), height);
    setRowHeights(row, height);
    return height;
}

int QV_standard_grid::findRowHeight(int col, int row, bool forEditor)
{
    // The height is not known yet, so the rectangle is 1 high; its width is what the text wraps
    // to.
    if (!getCellData(col, row, {0, 0, ColWidths(col) + GridLineWidth() - 1, 1}, nullptr, forEditor))
        return 0;
    platform::fire(OnCellTextRect, this, m_textRect, m_cell);
    if (!m_cell.IsDrawFlag(CellPart::Text))
        return 0;

    int height = m_cell.text.isEmpty() ? 0 : calculateCellHeight(m_cell.text, m_cell.textElem.font);
    if (!m_cell.subText.isEmpty()) {
        const int font = m_textElems[TextStyle::SubText].font;
        // The sub text has a font of its own, so the canvas is switched before measuring. Its
        // height is added, whereas GetCellTextWidth() takes the wider of the two.
        m_canvas.font = getQvFont(font).font;
        height += calculateCellHeight(m_cell.subText, font);
    }
    return height;
}

int QV_standard_grid::calculateCellHeight(const QString &text, int fontIndex)
{
    return calcCellHeight(m_canvas, getQvFont(fontIndex), m_textRect.width(), 1, text, m_cell.textFlags);
}

void QV_standard_grid::checkAllRowsHeight()
{
    // Fixing the widget's height can resize the grid and so call this again.
    if (m_checkingAllRows)
        return;
    const QScopedValueRollback checking(m_checkingAllRows, true);
    if (canCheckRowsHeight()) {
        for (int row = 0; row < RowCount(); ++row)
            UpdateRowHeight(row);
        platform::fire(OnRowSizeChanged, this);
    }
    if (m_autoSize) {
        // Summed in 64 bits, because very many rows could overflow an int before the cap below
        // applies. A pinned align column means that the columns do not fit, so the horizontal
        // scroll bar gets room. Two rows of 20 with a line of 1, and a hidden third, give 2 + 21 +
        // 21 = 44.
        qint64 total = 2 + (m_alignColPinned ? horizontalScrollBar()->sizeHint().height() : 0);
        for (int row = 0; row < RowCount(); ++row)
            total += RowHeights(row) == hiddenSize ? 0 : RowHeights(row) + GridLineWidth();
        setFixedHeight(static_cast<int>(std::min<qint64>(total, QWIDGETSIZE_MAX)));
    }
    updateScrollRange();
    Invalidate();
}

void QV_standard_grid::CheckVisibleRowsHeight()
{
    if (!canCheckRowsHeight())
        return;
    for (int row = 0; row < FixedRows(); ++row)
        UpdateRowHeight(row);
    // Each height decides how many more rows are in sight.
    for (int row = TopRow(); row < RowCount() && row <= TopRow() + VisibleRowCount() + 1; ++row)
        UpdateRowHeight(row);
    updateScrollRange();
    Invalidate();
}

void QV_standard_grid::setColWidths(int col, int width)
{
    width = std::max(width, hiddenSize);
    // A width set for the align column becomes its minimum. recalcAlignColSize() calls BaseGrid
    // directly, so the width it works out does not overwrite that minimum.
    if (col == m_alignCol)
        m_alignColMinWidth = width;
    BaseGrid::setColWidths(col, width);
}

void QV_standard_grid::recalcAlignColSize(int clientWidth)
{
    m_alignColPinned = false;
    if (m_alignCol < 0 || m_alignCol >= ColCount())
        return;
    // For a width of 500, four columns with lines of 1 and other widths totalling 280, 216 is
    // left. With a minimum of 150 the column gets 216; with 250 it gets 250 and counts as pinned.
    int free = (clientWidth == -1 ? ClientWidth() : clientWidth) - GridLineWidth() * ColCount();
    for (int col = 0; col < ColCount(); ++col)
        free -= col == m_alignCol ? 0 : ColWidths(col);
    m_alignColPinned = free < m_alignColMinWidth;
    BaseGrid::setColWidths(m_alignCol, std::max(free, m_alignColMinWidth));
}

int QV_standard_grid::calculateCellWidth(const QString &text, int fontIndex)
{
    // DT_NOPREFIX makes an ampersand count as a character instead of as a mark for underlining.
    return calcCellWidth(m_canvas, getQvFont(fontIndex), shownText(text), false, true, m_cell.textFlags | DT_NOPREFIX);
}

int QV_standard_grid::GetCellTextWidth(int col, int row)
{
    // Leaves handlers room to add to it.
    constexpr int unbounded = std::numeric_limits<int>::max() / 2;
    if (!getCellData(col, row, {0, 0, unbounded, unbounded}))
        return 0;
    platform::fire(OnCellTextRect, this, m_textRect, m_cell);

    int width = 0;
    // Text in a merged cell is not held to this column's width, so it does not widen it.
    if (m_cell.IsDrawFlag(CellPart::Text) && !m_cell.IsStateFlag(CellState::Merged)) {
        width = calculateCellWidth(m_cell.text, m_cell.textElem.font);
        if (!m_cell.subText.isEmpty()) {
            const int font = m_textElems[TextStyle::SubText].font;
            m_canvas.font = getQvFont(font).font;
            width = std::max(width, calculateCellWidth(m_cell.subText, font));
        }
    }
    // The left edge includes any indent, such as that of a tree node, so a fitted column has room
    // for it.
    return m_textRect.left + width;
}

int QV_standard_grid::getCellsMaxWidth(int col, int maxRows)
{
    const int rows = maxRows <= 0 ? RowCount() : std::min(maxRows, RowCount());
    int width = minColumnWidth;
    for (int row = 0; row < rows; ++row)
        width = std::max(width, GetCellTextWidth(col, row));
    return width + GridLineWidth();
}

int QV_standard_grid::getNearestVisibleColumn(int col) const
{
    // Stops at the first column that is not fixed even when that one is hidden, so
    // adjustColumnSize() has to test the result again.
    while (col > FixedCols() && ColWidths(col) == hiddenSize)
        --col;
    return col;
}

void QV_standard_grid::adjustColumnSize(int col, int maxRows)
{
    col = getNearestVisibleColumn(col);
    // The align column is left out, since its width follows from the others.
    if (col >= FixedCols() && col < ColCount() && col != m_alignCol && ColWidths(col) != hiddenSize)
        setColWidths(col, getCellsMaxWidth(col, maxRows));
}

void QV_standard_grid::ColWidthsChanged()
{
    updateColsRowsSizes(-1);
    // The state limits the event to a column being dragged, so widths set by code do not fire it.
    if (m_viewUpdating && GridState() == gsColSizing)
        platform::fire(OnColSizeChanged, this);
    BaseGrid::ColWidthsChanged();
}

void QV_standard_grid::RowHeightsChanged()
{
    if (!isMetering() && !m_paintSuppressed)
        BaseGrid::RowHeightsChanged();
}

void QV_standard_grid::TopLeftChanged()
{
    // Rows that scroll into sight may not have been measured at the present widths.
    CheckVisibleRowsHeight();
    BaseGrid::TopLeftChanged();
}

void QV_standard_grid::SizeChanged(int oldColCount, int oldRowCount)
{
    BaseGrid::SizeChanged(oldColCount, oldRowCount);
    // Even with checks switched off the list is cut, so that none remain for rows that are gone.
    if (m_useChecks || RowCount() < std::ssize(m_checks))
        resizeChecks();
    updateColsRowsSizes(-1);
}

void QV_standard_grid::ClientResized()
{
    if (CanRepaint())
        updateColsRowsSizes(ClientWidth());
}

void QV_standard_grid::showEvent(QShowEvent *event)
{
    BaseGrid::showEvent(event);
    updateColsRowsSizes(-1);
}

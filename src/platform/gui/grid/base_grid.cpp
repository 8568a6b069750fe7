// Counts, sizes, geometry and scrolling.
#include "platform/gui/grid/base_grid.h"

#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace gui {

// Holds the columns and rows on two axes and keeps them in step with the viewport, the scroll bars
// and the current cell. A setter changes an axis, asks for a repaint and then calls a hook; the
// width and height hooks by default run updateScrollRange(), which sends the present top left cell
// through moveTopLeft() again to fit the new limits. Scrolling by bar and by code meet in
// moveTopLeft(). Positions are worked out on the axes and mirrored for right-to-left layouts only
// in inViewport() and onColumnAxis().
BaseGrid::BaseGrid(QWidget *parent)
    : Control(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and MouseMove() could not
    // show the sizing cursor.
    viewport()->setMouseTracking(true);
    // Qt then does not clear the background before a paint, so whatever Paint() misses keeps its
    // old pixels.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_cols.setExtent(ClientWidth());
    m_rows.setExtent(ClientHeight());
    updateScrollBars();
}

void BaseGrid::setColWidths(int col, int width)
{
    if (!m_cols.setSize(col, width))
        return;
    Invalidate();
    ColWidthsChanged();
}

void BaseGrid::setRowHeights(int row, int height)
{
    if (!m_rows.setSize(row, height))
        return;
    Invalidate();
    RowHeightsChanged();
}

void BaseGrid::setDefaultColWidth(int width)
{
    m_cols.setDefaultSize(width);
    Invalidate();
    ColWidthsChanged();
}

void BaseGrid::setDefaultRowHeight(int height)
{
    m_rows.setDefaultSize(height);
    Invalidate();
    RowHeightsChanged();
}

void BaseGrid::setGridLineWidth(int width)
{
    m_gridLineWidth = std::max(width, 0);
    updateLineWidths();
}

void BaseGrid::setOptions(TGridOptions options)
{
    m_options = options;
    if (!hasOption(goEditing) || hasOption(goRowSelect))
        HideEditor();
    // Without range selection the anchor must sit on the current cell, or Selection() would still
    // span the old range.
    if (!selectsRange())
        m_anchor = m_current;
    updateLineWidths();
}

void BaseGrid::updateLineWidths()
{
    // One option of the pair is enough to make room for lines on the whole axis, fixed and
    // scrolling columns alike.
    m_cols.setLineWidth(m_options.testAnyFlags(goFixedVertLine | goVertLine) ? m_gridLineWidth : 0);
    m_rows.setLineWidth(m_options.testAnyFlags(goFixedHorzLine | goHorzLine) ? m_gridLineWidth : 0);
    updateScrollRange();
    Invalidate();
}

void BaseGrid::changeSize(int colCount, int rowCount)
{
    const int oldColCount = ColCount();
    const int oldRowCount = RowCount();
    m_cols.setCount(colCount);
    m_rows.setCount(rowCount);
    // The counts are read back from the axes, so a request that leaves both as they were ends
    // without a repaint or SizeChanged().
    if (ColCount() == oldColCount && RowCount() == oldRowCount)
        return;

    const auto within = [this](TGridCoord cell) {
        return TGridCoord{std::min(cell.col, ColCount() - 1), std::min(cell.row, RowCount() - 1)};
    };
    // Going through MoveCurrent() tells SelectCell() and its handlers of the move. When 10 rows
    // are cut to 4, a current row of 7 becomes 3.
    if (const TGridCoord cell = within(m_current); cell != m_current)
        MoveCurrent(cell.col, cell.row);
    // A refusal cannot keep a cell that is gone.
    m_anchor = m_current = within(m_current);
    updateScrollRange();
    Invalidate();
    SizeChanged(oldColCount, oldRowCount);
}

void BaseGrid::changeFixedCount(GridAxis &axis, int count)
{
    if (count == axis.fixedCount())
        return;
    axis.setFixedCount(count);
    // More fixed cells may swallow the current one. In a grid of five rows, raising the fixed rows
    // from 1 to 3 takes current row 1 to row 3, without asking SelectCell().
    m_anchor = m_current = nearestDataCell(m_current);
    updateScrollRange();
    Invalidate();
}

void BaseGrid::MoveColumn(int from, int to)
{
    if (from == to || std::min(from, to) < 0 || std::max(from, to) >= ColCount())
        return;
    m_cols.moveSize(from, to);
    m_current.col = indexAfterMove(m_current.col, from, to);
    // A selected range need not stay in one piece after a move, so it shrinks to the current cell.
    m_anchor = m_current;
    Invalidate();
    ColumnMoved(from, to);
    ColWidthsChanged();
}

void BaseGrid::MoveRow(int from, int to)
{
    if (from == to || std::min(from, to) < 0 || std::max(from, to) >= RowCount())
        return;
    m_rows.moveSize(from, to);
    m_current.row = indexAfterMove(m_current.row, from, to);
    m_anchor = m_current;
    Invalidate();
    RowMoved(from, to);
    RowHeightsChanged();
}

Rect BaseGrid::BoxRect(int left, int top, int right, int bottom) const
{
    const auto horizontal = m_cols.span(left, right);
    const auto vertical = m_rows.span(top, bottom);
    return horizontal && vertical ? inViewport({horizontal->begin, vertical->begin, horizontal->end, vertical->end})
                                  : Rect{};
}

Rect BaseGrid::inViewport(const Rect &onAxis) const
{
    if (!isRightToLeft())
        return onAxis;
    // Left and right change places: in a viewport 300 wide, 10 to 60 on the axis becomes 240 to
    // 290.
    return {ClientWidth() - onAxis.right, onAxis.top, ClientWidth() - onAxis.left, onAxis.bottom};
}

TGridCoord BaseGrid::MouseCoord(QPoint point) const
{
    const TGridCoord cell{m_cols.indexAt(onColumnAxis(point.x())), m_rows.indexAt(point.y())};
    return cell.isValid() ? cell : TGridCoord{};
}

void BaseGrid::invalidateCells(const TGridRect &cells)
{
    // Several rows may show in part although an end row is out of sight, so this test can dismiss
    // only a single row.
    if (!isVisible() || (cells.top == cells.bottom && !m_rows.isInSight(cells.top)))
        return;
    // Whole rows, because a cell may be merged with its neighbours.
    if (const auto rows = m_rows.span(cells.top, cells.bottom); rows && m_cols.span(cells.left, cells.right))
        viewport()->update(0, rows->begin, ClientWidth(), rows->end - rows->begin + m_rows.lineWidth());
}

void BaseGrid::moveTopLeft(int col, int row)
{
    const TGridCoord old{LeftCol(), TopRow()};
    m_cols.setFirst(std::min(col, m_cols.maxFirst()));
    m_rows.setFirst(std::min(row, m_rows.maxFirst()));
    // The bars are updated even if the top left cell stays, because counts, sizes or the extent
    // may have changed their range. The repaint and TopLeftChanged() follow only a real change.
    updateScrollBars();
    if (old == TGridCoord{LeftCol(), TopRow()})
        return;
    Invalidate();
    TopLeftChanged();
}

void BaseGrid::scrollIntoView(TGridCoord cell)
{
    // Rows may get their real heights only once they are in sight, and push the cell out again.
    constexpr int attempts = 4;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // With goRowSelect the whole row is selected, so there is no one column to bring into
        // view.
        const TGridCoord wanted{hasOption(goRowSelect) ? LeftCol() : m_cols.firstShowing(cell.col),
                                m_rows.firstShowing(cell.row)};
        // Nothing is left to scroll with the sizes now in force. If they keep changing, the loop
        // gives up after its last attempt.
        if (wanted == TGridCoord{LeftCol(), TopRow()})
            return;
        moveTopLeft(wanted.col, wanted.row);
    }
}

void BaseGrid::updateScrollRange()
{
    moveTopLeft(LeftCol(), TopRow());
}

void BaseGrid::updateScrollBars()
{
    // Changing a bar may make Qt call scrollContentsBy() at once. The flag stops it from passing
    // half-updated bar values to moveTopLeft().
    const QScopedValueRollback updating(m_updatingScrollBars, true);
    for (const auto &[bar, axis] : {std::pair{horizontalScrollBar(), &m_cols}, {verticalScrollBar(), &m_rows}}) {
        // The bars count cells, not pixels: with one fixed row and a maxFirst() of 6, the vertical
        // bar runs from 1 to 6.
        bar->setRange(axis->fixedCount(), axis->maxFirst());
        bar->setPageStep(std::max(axis->visibleCount(), 1));
        bar->setTracking(hasOption(goThumbTracking));
        if (bar->value() != axis->first())
            bar->setValue(axis->first());
    }
}

void BaseGrid::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The pixel distances are ignored, since the bars' values already are the wanted first column
    // and row.
    if (!m_updatingScrollBars)
        platform::guarded([this] { moveTopLeft(horizontalScrollBar()->value(), verticalScrollBar()->value()); });
}

bool BaseGrid::viewportEvent(QEvent *event)
{
    // Stored before the hooks run, because MouseMove() and continueDrag() read it, and a timer
    // tick brings no position of its own.
    if (const auto *mouse = dynamic_cast<QMouseEvent *>(event))
        m_pointer = mouse->position().toPoint();
    return platform::guarded([&] { return Control::viewportEvent(event); });
}

void BaseGrid::resizeEvent(QResizeEvent * /*event*/)
{
    m_cols.setExtent(ClientWidth());
    m_rows.setExtent(ClientHeight());
    // Called between the new extents and the new scroll range, so a subclass can fit its column
    // widths to the size and still have the range come out right.
    ClientResized();
    updateScrollRange();
}

void BaseGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    Canvas canvas(painter);
    Paint(canvas, event->region());
    // Drawn last, or the cells would cover it.
    drawDragMarker(canvas);
}

QMenu *BaseGrid::contextMenu() const
{
    // The cast holds because setContextMenu() stores nothing but a QMenu. The pointer turns null
    // when the menu is destroyed elsewhere.
    return static_cast<QMenu *>(m_contextMenu.data());
}

void BaseGrid::setContextMenu(QMenu *menu)
{
    m_contextMenu = menu;
}

void BaseGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (!contextMenu()) {
        event->ignore();
        return;
    }
    const Rect cell = CellRect(Col(), Row());
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    // The menu key points at no place of its own, so the menu opens below the current cell.
    contextMenu()->popup(byKey ? viewport()->mapToGlobal(QPoint(cell.left, cell.bottom)) : event->globalPos());
}

} // namespace gui

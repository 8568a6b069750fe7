// Selecting, sizing and moving with the mouse.
#include "platform/gui/grid/base_grid.h"

namespace gui {
namespace {

// Turns the left button's press, moves and release into one drag, whose kind is kept in m_state.
// beginDrag() chooses sizing, moving or selecting by where the press fell, MouseMove() and the
// timer both feed continueDrag(), and finishDrag() applies the result before cancelDrag() resets
// the state. Selecting moves the current cell at once, while sizing and moving leave the columns
// and rows as they are until the release. The timer keeps the grid scrolling while the mouse rests
// outside the cells.
constexpr int dragScrollMilliseconds = 60;
constexpr int moveMarkerWidth = 5;

/// The scrolling cell under a dragged pointer. Beyond the cells it is the next one out of sight, if that is wanted.
int dragTarget(const GridAxis &axis, int position, bool mayScroll)
{
    // With first() 4 and 6 whole cells showing, a pointer past the last cell gives 10 if it may
    // scroll, else 9; one over the fixed cells gives 3, else 4.
    int index = axis.indexAt(position);
    if (position < axis.fixedExtent())
        index = axis.first() - (mayScroll ? 1 : 0);
    else if (index < 0)
        index = axis.first() + std::max(axis.visibleCount(), 1) - (mayScroll ? 0 : 1);
    return std::clamp(index, axis.fixedCount(), axis.count() - 1);
}

} // namespace

// Column borders are found in the fixed rows and row borders in the fixed columns; the corner
// where both meet offers neither. The offset keeps the border from jumping to the pointer: a
// border at 120 caught at 117 has offset 3.
BaseGrid::SizingInfo BaseGrid::sizingAt(QPoint point, int zone) const
{
    const int x = onColumnAxis(point.x());
    const bool inFixedCols = x < m_cols.fixedExtent();
    const bool inFixedRows = point.y() < m_rows.fixedExtent();
    if (inFixedRows && !inFixedCols && hasOption(goColSizing)) {
        if (const auto border = m_cols.borderAt(x, zone))
            return {gsColSizing, border->index, border->end, border->end - x};
    } else if (inFixedCols && !inFixedRows && hasOption(goRowSizing)) {
        if (const auto border = m_rows.borderAt(point.y(), zone))
            return {gsRowSizing, border->index, border->end, border->end - point.y()};
    }
    return {};
}

void BaseGrid::MouseDown(const QMouseEvent &event)
{
    cancelDrag();
    // If the grid cannot become the active control, the press does nothing, and OnMouseDown is not
    // raised either.
    if (activeControl(this) != this && !setActiveControl(this))
        return;
    if (event.button() == Qt::LeftButton && event.type() != QEvent::MouseButtonDblClick)
        beginDrag(event);
    Control::MouseDown(event);
}

void BaseGrid::beginDrag(const QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    m_sizing = CalcSizingState(point);
    m_state = m_sizing.state;
    const TGridCoord cell = MouseCoord(point);
    // A border wins over the header cell beneath it, which could otherwise start a move.
    if (m_state != gsNormal || !cell.isValid())
        return;

    // A header cell beside the data stands for its row, one above for its column. The corner
    // passes neither test.
    if (!isDataCell(cell)) {
        if (hasOption(goRowMoving) && cell.row >= FixedRows() && BeginRowDrag(cell.row, cell.row, point))
            startMoving(gsRowMoving, cell.row, clBlack);
        else if (hasOption(goColMoving) && cell.col >= FixedCols())
            startMoving(gsColMoving, cell.col, clBlack);
    } else if (!hasOption(goEditing)) {
        // Set before MoveCurrent(), whose handlers may end the drag; set afterwards, the state
        // would bring it back.
        m_state = gsSelecting;
        m_dragTimer.start(dragScrollMilliseconds, this);
        MoveCurrent(cell.col, cell.row, !event.modifiers().testFlag(Qt::ShiftModifier));
    } else if (cell == m_current) {
        // In an editing grid the first click selects a cell and a click on the current one opens
        // the editor.
        ShowEditor();
    } else {
        MoveCurrent(cell.col, cell.row);
    }
}

void BaseGrid::startMoving(TGridState state, int index, TColor markerColor)
{
    m_state = state;
    // Both ends start equal, so a release without movement moves nothing.
    m_move = {index, index, markerColor};
    m_dragTimer.start(dragScrollMilliseconds, this);
    Invalidate();
}

void BaseGrid::MouseMove(const QMouseEvent &event)
{
    // The release may have gone to a message box.
    if (!event.buttons().testFlag(Qt::LeftButton))
        cancelDrag();

    // Moves do not scroll beyond the cells; the timer does, at a steady pace that does not depend
    // on how much the mouse moves.
    if (m_state != gsNormal)
        continueDrag(false);
    else if (const TGridState sizing = CalcSizingState(m_pointer).state; sizing != gsNormal)
        viewport()->setCursor(sizing == gsColSizing ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
    Control::MouseMove(event);
}

void BaseGrid::timerEvent(QTimerEvent *event)
{
    // A tick matters only while the pointer is over the fixed cells or outside the viewport;
    // elsewhere MouseMove() does the work. When the window is no longer active, the release may
    // never arrive, so the drag ends.
    if (event->timerId() != m_dragTimer.timerId())
        Control::timerEvent(event);
    else if (!isActiveWindow())
        cancelDrag();
    else if (onColumnAxis(m_pointer.x()) < m_cols.fixedExtent() || m_pointer.y() < m_rows.fixedExtent() ||
             !viewport()->rect().contains(m_pointer))
        continueDrag(true);
}

void BaseGrid::continueDrag(bool mayScroll)
{
    const TGridCoord cell{dragTarget(m_cols, onColumnAxis(m_pointer.x()), mayScroll),
                          dragTarget(m_rows, m_pointer.y(), mayScroll)};
    switch (m_state) {
    case gsNormal:
        return;
    case gsSelecting:
        // Without this test each tick would ask SelectCell() again about the cell that is already
        // current.
        if (cell != m_current)
            MoveCurrent(cell.col, cell.row, false);
        return;
    case gsColSizing:
        m_sizing.position = onColumnAxis(m_pointer.x()) + m_sizing.offset;
        break;
    case gsRowSizing:
        m_sizing.position = m_pointer.y() + m_sizing.offset;
        break;
    case gsColMoving:
        m_move.to = cell.col;
        // Scrolls as far as the target needs to show. On a timer tick that target can be the next
        // column out of sight, so the grid creeps along.
        setLeftCol(m_cols.firstShowing(cell.col));
        break;
    case gsRowMoving:
        m_move.to = cell.row;
        setTopRow(m_rows.firstShowing(cell.row));
        break;
    }
    Invalidate();
}

void BaseGrid::MouseUp(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton) {
        m_dragTimer.stop();
        // Must run before cancelDrag(), which resets the state that tells it what to apply.
        finishDrag();
        cancelDrag();
    }
    Control::MouseUp(event);
}

void BaseGrid::finishDrag()
{
    const auto sizeAt = [this](const GridAxis &axis, int pointer) {
        const auto cell = axis.span(m_sizing.index);
        // Measured from the start of the cell: begin 100, pointer 157 and offset 3 give 60. A
        // result of 1 or less, or a cell out of sight, keeps the old size, so dragging cannot hide
        // a column.
        const int size = cell ? pointer + m_sizing.offset - cell->begin : 0;
        return size > 1 ? size : axis.size(m_sizing.index);
    };
    if (m_state == gsColSizing)
        setColWidths(m_sizing.index, sizeAt(m_cols, onColumnAxis(m_pointer.x())));
    else if (m_state == gsRowSizing)
        setRowHeights(m_sizing.index, sizeAt(m_rows, m_pointer.y()));
    else if (m_state == gsColMoving)
        MoveColumn(m_move.from, m_move.to);
    else if (m_state == gsRowMoving && EndRowDrag(m_move.from, m_move.to, m_pointer))
        MoveRow(m_move.from, m_move.to);
}

void BaseGrid::cancelDrag()
{
    m_dragTimer.stop();
    // The repaint wipes the marker. It is skipped when no drag was on, as this also runs on each
    // mouse move without the left button.
    if (std::exchange(m_state, gsNormal) != gsNormal)
        Invalidate();
}

void BaseGrid::drawDragMarker(Canvas &canvas) const
{
    const bool isVertical = m_state == gsColSizing || m_state == gsColMoving;
    // Positions are on the axes, and inViewport() mirrors the bar for right-to-left layouts.
    const auto drawBar = [&](int position, int width, TColor color) {
        canvas.fillRect(inViewport(isVertical ? Rect::bounds(position, 0, width, m_rows.usedExtent())
                                              : Rect::bounds(0, position, m_cols.usedExtent(), width)),
                        color);
    };
    if (m_state == gsColSizing || m_state == gsRowSizing) {
        drawBar(m_sizing.position, 1, clBlack);
    } else if (m_state == gsColMoving || m_state == gsRowMoving) {
        if (const auto cell = (isVertical ? m_cols : m_rows).span(m_move.to)) {
            // The bar marks the side where the cell will land: from 2 to 5 it stands at the end of
            // 5, from 5 to 2 at the start of 2.
            const int edge = m_move.to > m_move.from ? cell->end : cell->begin;
            drawBar(edge - moveMarkerWidth / 2, moveMarkerWidth, m_move.markerColor);
        }
    }
}

} // namespace gui

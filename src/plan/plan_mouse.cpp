// What a press of the mouse selects or starts, and what hovering shows. The press...() steps answer true when they
// have dealt with the press; after an event that rebuilt the rows they always have.
#include "controls/drawing/tree_lines.h"
#include "foundation/trees/smp_node_ex.h"
#include "plan/plan.h"

namespace QV {

// Turns presses, moves and releases of the mouse into selections, menus, edits and drags.
// MouseDown() first settles an open editor, then press() tries the link button, the column header
// and the row or empty space, and falls back to panning. What a press starts is kept in m_drag:
// MouseMove() passes each position to the follow() for that mode, and MouseUp() hands a copy to
// drop(). Events fired on the way can destroy the plan or rebuild the rows, so both are watched.
void TPlan::MouseDown(const QMouseEvent &event)
{
    const QPointer<TPlan> alive = this;
    m_popupOnDay = false;
    ReleaseHint();
    m_pressPoint = m_lastPoint = event.pos();
    change(m_selectedDay, -1);
    gui::setActiveControl(this);
    // If the editor refuses to close, the press does nothing in the plan, but the base class still
    // hears of it.
    if (alive && confirmEditor())
        press(event.pos(), event.button());
    if (alive)
        Control::MouseDown(event);
}

void TPlan::press(QPoint point, Qt::MouseButton button)
{
    TColumn *column = GetCol(point.x());
    TRow *row = GetRow(point.y());
    const bool left = button == Qt::LeftButton;

    if (pressLinkButton(point))
        return;
    if (left && column && point.y() < m_columns.Height() && pressColumnHeader(point.x()))
        return;
    if (row ? pressRow(point, button, row, column) : pressOutsideRows(point, column))
        return;

    // The row can still be used here, because pressRow() answers true once the rows have been
    // rebuilt. Panning needs a left press beside the columns with no work under it.
    if (left && !column && !(row && row->GetWorkFromCursor(point.x())))
        m_drag = Pan{m_days.First(), point.x()};
    else if (!dragIs<NoDrag>())
        endDrag();
}

const TLink *TPlan::linkButtonAt(QPoint point)
{
    // What reaches under the grid or the header is not seen.
    return chartRect().contains(point) ? m_links.Buttons().GetLinkFromCursor(point.x(), point.y()) : nullptr;
}

bool TPlan::pressLinkButton(QPoint point)
{
    if (!PopupLink())
        return false;
    // A press that misses the buttons passes null and so clears the selected link.
    m_links.setSelected(linkButtonAt(point));
    if (!m_links.Selected())
        return false;
    Popup(ppLink, point.x(), point.y());
    return true;
}

bool TPlan::pressColumnHeader(int x)
{
    TColumn *resized = columnEdgeAt(x);
    // A press away from an edge may become a column move, which hover() starts once the mouse has
    // gone far enough. The press is not used up by that, so the answer is true only for a resize.
    m_columnMovePending = !resized;
    if (resized) {
        const int edgeX = resized->Right() - 1;
        // Keeps the distance between mouse and edge: for a column whose Right() is 120, pressed at
        // 117, the edge is 119 and the distance 2.
        m_drag = ColumnResize{resized, edgeX, edgeX - x};
        Invalidate();
    }
    return resized;
}

bool TPlan::pressOutsideRows(QPoint point, const TColumn *column)
{
    // The menu does not end the press: without the day hint it goes on to the corner and to panning. The menu takes
    // the mouse away from the plan, which ends the hint.
    const bool showsDayHint = dragIs<DayHint>();
    if (m_days.ViewType() == vtDays && !column && inDayStrip(point.y()) && PopupDays()) {
        // Set before the menu opens, so that its commands can find the day.
        m_selectedDay = PixelToDay(point.x());
        Popup(ppDays, point.x(), point.y());
    }
    if (showsDayHint)
        return true;
    if (m_cornerRect.contains(point))
        change(m_cornerPressed, true);
    return false;
}

bool TPlan::pressRow(QPoint point, Qt::MouseButton button, TRow *row, TColumn *column)
{
    const auto rows = watchRows();
    const bool treeClick = button == Qt::LeftButton && isOnTreeSign(point.x(), row, column);
    // Works that are scrolled away to the left lie under the grid.
    TWork *work = column ? nullptr : row->GetWorkFromCursor(point.x());

    // The first click on a cell selects it and a second one opens its editor. A click on the tree
    // sign only expands or collapses.
    if (row != SelectedRow() || column != SelectedColumn())
        SelectCell(row, column);
    else if (column && !treeClick)
        ShowEditor(row, column, 0);
    if (rows.expired())
        return true;

    // Remembers whether this very press selected the work, because grabWork() then treats a handle
    // like the inside of the bar.
    const bool justSelected = work != SelectedWork() && SelectWork(work);
    if (rows.expired())
        return true;

    if (treeClick) {
        const QPointer<TPlan> alive = this;
        // Switched before the event, so the handler sees the new state. The handler may also
        // rebuild the rows, so the row is not touched after it.
        row->Node()->set_expanded(!row->Node()->get_expanded());
        platform::fire(OnTreeSign, this, row->Node());
        if (alive)
            ForceRedraw();
        return true;
    }
    if (button == Qt::RightButton && dragIs<NoDrag>()) {
        openRowPopup(point, column, work);
        return true;
    }
    return button == Qt::LeftButton && !column && grabWork(point, row, justSelected);
}

bool TPlan::isOnTreeSign(int x, const TRow *row, const TColumn *column) const
{
    // The sign counts only in the column that draws the tree, and for a node that has children and
    // is not declared childless. The x is made relative to the column.
    const Smp_Node *node = row->Node();
    return column && column->DrawTree() && node->first_child() && !node->is_childless() &&
           IsTreeClicked(node, Root()->level(), x - column->Left());
}

void TPlan::openRowPopup(QPoint point, const TColumn *column, const TWork *work)
{
    if (column) {
        Popup(ppGrid, point.x(), point.y());
    } else if (work) {
        // A work of another kind opens no menu, and the press does not fall through to the menu
        // for empty days.
        if (work->kind == TWork::Normal)
            Popup(ppWork, point.x(), point.y());
    } else if (const int day = PixelToDay(point.x());
               PopupPlan() && day >= m_days.First() && SelectedRow() && SelectedRow()->HasNormalWork()) {
        m_selectedDay = day;
        m_popupOnDay = true;
        Popup(ppPlan, point.x(), point.y(), true);
    }
}

bool TPlan::grabWork(QPoint point, TRow *row, bool justSelected)
{
    TWork *work = nullptr;
    const TWorkHit hit = row->GetHandlesFromCursor(point.x(), work, TRow::maGrab);
    if (hit == whNone || m_locked)
        return false;

    // A work has to be selected before its ends act as handles. The first press on an end moves
    // the work, a later one starts a link there.
    if (justSelected || hit == whInside) {
        m_drag = WorkMove{point.x() - DayToPixel(work->begin, false), point.x() - DayToPixel(work->begin)};
        row->InvalidateGantt();
    } else {
        const int day = hit == whBegin ? work->begin : work->end;
        // The link begins with its target equal to its source, until the mouse moves.
        m_drag = LinkDrag{hit == whBegin ? ltStart : ltStop, row->Index(), day, row->Index(), day};
        InvalidateRect(point, 10);
    }
    return true;
}

void TPlan::MouseMove(const QMouseEvent &event)
{
    // A menu or a message box that opened during the press has taken the release.
    if (event.buttons() == Qt::NoButton) {
        m_columnMovePending = false;
        if (dragHasFeedback() || dragIs<Pan>())
            endDrag();
    }
    m_lastPoint = event.pos();
    std::visit([this](auto &drag) { follow(drag, m_lastPoint); }, m_drag);
    Control::MouseMove(event);
}

bool TPlan::inDayStrip(int y) const
{
    // Both borders are excluded: with a header 40 high the strip is y 21 to 39.
    return m_columns.Height() / 2 < y && y < m_columns.Height();
}

void TPlan::hover(QPoint point)
{
    constexpr int columnMoveThreshold = 8;
    TColumn *column = GetCol(point.x());
    TRow *row = GetRow(point.y());

    // Small tremors during a click must not move a column. Pressed at x 100, the move starts at
    // 109 or 91, and it takes the column under the press, not the one under the mouse now.
    if (m_columnMovePending && column && std::abs(point.x() - m_pressPoint.x()) > columnMoveThreshold) {
        if (TColumn *moved = GetCol(m_pressPoint.x())) {
            m_drag = ColumnMove{moved, moved->Left()};
            Invalidate();
        }
        return;
    }

    Qt::CursorShape cursor = Qt::ArrowCursor;
    // The link button comes first, as in press(), so that the cursor announces what a click would
    // do.
    if (linkButtonAt(point)) {
        cursor = Qt::PointingHandCursor;
    } else if (row && !column) {
        TWork *work = nullptr;
        if (const TWorkHit hit = row->GetHandlesFromCursor(point.x(), work, TRow::maGrab); hit != whNone)
            cursor = hit == whInside ? Qt::SizeHorCursor : Qt::PointingHandCursor;
    } else if (column && point.y() < m_columns.Height()) {
        if (columnEdgeAt(point.x()))
            cursor = Qt::SplitHCursor;
    } else if (!column && inDayStrip(point.y())) {
        cursor = Qt::PointingHandCursor;
        // The hint is kept as a drag mode, though no button is down. MouseUp() therefore leaves it
        // alone.
        follow(m_drag.emplace<DayHint>(), point);
    }
    viewport()->setCursor(cursor);

    // The row being edited shows no hint, which would get in the way of its editor.
    if (row && column && !(ActiveEditor() && row == m_edit.row))
        ActivateHint(column, row);
    else
        ReleaseHint();
}

void TPlan::MouseUp(const QMouseEvent &event)
{
    const QPointer<TPlan> alive = this;
    if (!dragIs<DayHint>()) {
        // Copied, because endDrag() ends the mode before drop() needs its data.
        const Drag drag = m_drag;
        // A click on the corner needs both press and release inside it. This is worked out before
        // the pressed state is cleared, and the dialog waits until drop() is done and the plan is
        // known to exist.
        const bool cornerClicked = m_cornerPressed && m_cornerRect.contains(event.pos());
        change(m_cornerPressed, false);
        endDrag();
        drop(drag, event.pos());
        if (alive && cornerClicked)
            m_columns.ShowDialog();
    }
    if (alive)
        Control::MouseUp(event);
}

} // namespace QV

// Running drags: how they follow the mouse, what they show and what they end in.
#include "controls/drawing/primitives.h"
#include "plan/drawing/link_painter.h"
#include "plan/plan.h"

#include <QTimer>

namespace QV {

void TPlan::follow(LinkDrag &drag, QPoint point)
{
    if (!SelectedWork())
        return;
    aim(drag, point);

    constexpr int edgeZone = 70;
    const gui::Rect chart = chartRect();
    // At the right and bottom edges scrolling starts within the last 70 pixels inside the chart,
    // at the left and top only outside it. 20 pixels left of the chart the distance is 50. The
    // horizontal tests come first, so in a corner the days scroll and not the rows.
    if (point.x() > chart.right - edgeZone)
        createTimer(chart.right - point.x(), scLineDown, false);
    else if (point.x() < chart.left)
        createTimer(point.x() + edgeZone - chart.left, scLineUp, false);
    else if (point.y() > chart.bottom - edgeZone)
        createTimer(chart.bottom - point.y(), scLineDown, true);
    else if (point.y() < chart.top)
        createTimer(point.y() + edgeZone - chart.top, scLineUp, true);
    else
        deleteTimer();
}

/// Puts the loose end of the link on the nearest day boundary, or on the end of a work near by.
void TPlan::aim(LinkDrag &drag, QPoint point)
{
    const auto invalidate = [&] {
        InvalidateRect(pointOf(drag.fromDay, drag.fromRow), pointOf(drag.toDay, drag.toRow));
    };
    // Called before and after the end moves, so that both the old and the new arrow are repainted;
    // the lambda reads the drag by reference.
    invalidate();
    // Over the grid there is no row to search, so the end cannot snap there.
    TRow *row = GetCol(point.x()) ? nullptr : GetRow(point.y());
    TWork *work = nullptr;
    const TWorkHit hit = row ? row->GetHandlesFromCursor(point.x(), work, TRow::maSnap) : whNone;
    drag.snapped = hit == whBegin || hit == whEnd;
    // Half a day's width is added to reach the nearest boundary: with days of 20 pixels, a point
    // 12 pixels into a day counts as the next day, one at 8 pixels does not.
    drag.toDay =
        drag.snapped ? work->dayAt(hit == whBegin ? htBegin : htEnd) : PixelToDay(point.x() + m_days.Width() / 2);
    drag.toRow = PixelToRow(point.y());
    invalidate();
}

void TPlan::follow(WorkMove &drag, QPoint point)
{
    const TWork *work = SelectedWork();
    if (!work)
        return;
    // Takes off the distance at which the bar was grabbed, so that the bar's left edge is what
    // gets rounded to a day, not the mouse position.
    const int left = point.x() - drag.grabOffset;
    const int halfDay = m_days.Width() / (2 * m_days.Step());
    // Where several days share a pixel, rounding alone would move a work that has only been clicked.
    drag.delta = left == DayToPixel(work->begin, false) ? 0 : PixelToDay(left + halfDay) - work->begin;
    work->row->InvalidateGantt();
}

void TPlan::follow(ColumnResize &drag, QPoint point)
{
    // Repaints the line at its old place as well as the new one, so this must run before edgeX is
    // overwritten.
    for (const int x : {drag.edgeX, point.x() + drag.offset})
        InvalidateRect(x - 1, 0, x + 1, ClientHeight());
    drag.edgeX = point.x() + drag.offset;
}

void TPlan::follow(ColumnMove &drag, QPoint point)
{
    TColumn *target = GetCol(point.x());
    // Off the columns, the last target and marker stay, and drop() still uses that target.
    if (!target || !drag.column)
        return;
    drag.target = target;
    // The dragged column takes over the target's index. Coming from the left it ends up behind the
    // target, so the marker is at the target's right edge; otherwise it is at the left one.
    const int markerX = drag.column->index() < target->index() ? target->Right() : target->Left();
    if (markerX == drag.markerX)
        return;
    for (const int x : {drag.markerX, markerX})
        InvalidateRect(x - 2, 0, x + 2, ClientHeight());
    drag.markerX = markerX;
}

void TPlan::follow(DayHint &drag, QPoint point)
{
    InvalidateRect(QPoint(m_columns.Width(), 0), QPoint(ClientWidth(), m_columns.Height()));
    if (point.x() <= m_columns.Width() + m_days.Padding() || !inDayStrip(point.y())) {
        // Replacing m_drag destroys the hint it held, so `drag` must not be touched after this.
        m_drag = NoDrag();
        return;
    }
    drag.day = PixelToDay(point.x());
    drag.text = WithoutDate() ? DayNumber(drag.day) : WeekName(drag.day);
}

void TPlan::follow(Pan &drag, QPoint point)
{
    // Both positions are converted under the same scroll offset, so the difference does not depend
    // on how far the chart has already moved. Dragging 3 days to the left shows the chart 6 days
    // further on than at the start.
    if (const int days = PixelToDay(drag.x) - PixelToDay(point.x()); days != 0)
        m_days.scrollTo(drag.firstDay + 2 * days);
}

void TPlan::drop(const Drag &drag, QPoint point)
{
    if (const auto *link = std::get_if<LinkDrag>(&drag)) {
        TRow *row = GetRow(point.y());
        TWork *work = nullptr;
        // Looks at the day the arrow snapped to, not at the mouse, so the link goes where the
        // arrow pointed. The test below keeps a work from being linked to itself.
        const TWorkHit hit = row ? row->GetHandlesFromCursor(DayToPixel(link->toDay), work, TRow::maDrop) : whNone;
        if ((hit == whBegin || hit == whEnd) && SelectedWork() && work != SelectedWork())
            platform::fire(OnSetLink, this, SelectedWork(), link->fromEnd, work, hit == whBegin ? ltStart : ltStop);
    } else if (const auto *move = std::get_if<WorkMove>(&drag)) {
        if (SelectedWork() && move->delta != 0)
            platform::fire(OnMoveWork, this, SelectedWork(), move->delta);
    } else if (const auto *resize = std::get_if<ColumnResize>(&drag)) {
        // The edge is the column's last pixel, hence the 1: from 100 to 179 the width is 80.
        if (resize->column)
            resize->column->setWidth(std::max(resize->edgeX - resize->column->Left() + 1, m_columns.MinWidth()));
    } else if (const auto *order = std::get_if<ColumnMove>(&drag)) {
        if (order->column && order->target)
            order->column->setIndex(order->target->index());
    }
}

void TPlan::endDrag()
{
    deleteTimer();
    m_columnMovePending = false;
    if (!dragIs<NoDrag>())
        Invalidate();
    m_drag = NoDrag();
}

/// The nearer the mouse is to the edge, the faster it scrolls.
void TPlan::createTimer(int distance, TScrollCode code, bool vertical)
{
    m_timerCode = code;
    m_timerVertical = vertical;
    if (!m_timer) {
        m_timer = std::make_unique<QTimer>(this);
        platform::connectGuarded(m_timer.get(), &QTimer::timeout, this, [this] { onTimer(); });
        // The first tick comes after 100 ms whatever the distance. Later calls use the distance as
        // the interval: 40 pixels give 40 ms, and anything under 10, negative values included,
        // gives 10.
        m_timer->start(100);
    } else if (const int interval = std::max(distance, 10); interval != m_timer->interval()) {
        // Setting an interval restarts the timer, even the same one.
        m_timer->setInterval(interval);
    }
}

void TPlan::deleteTimer()
{
    m_timer.reset();
}

void TPlan::onTimer()
{
    auto *drag = std::get_if<LinkDrag>(&m_drag);
    if (!drag)
        return;
    if (m_timerVertical)
        m_rows.Scroll(0, m_timerCode);
    else
        m_days.Scroll(0, m_timerCode);
    // After scrolling, another day or row lies under the resting mouse, so the end is aimed again
    // from the last known point.
    aim(*drag, m_lastPoint);
}

void TPlan::DrawDynamicState(gui::Canvas &canvas)
{
    canvas.brush.color = clBlack;
    if (const auto *link = std::get_if<LinkDrag>(&m_drag)) {
        const gui::ClipScope clip(canvas, chartRect());
        const QPoint from = pointOf(link->fromDay, link->fromRow);
        const QPoint to = pointOf(link->toDay, link->toRow);
        QV::DrawArrow(canvas, from.x(), from.y(), to.x(), to.y());
        // The square marks a snapped end; it is left out while the arrow has no length.
        if (link->snapped && from != to)
            canvas.fillRect(gui::Rect::bounds(to.x() - 4, to.y() - 3, 7, 7));
    } else if (const auto *move = std::get_if<WorkMove>(&m_drag)) {
        drawMovedWork(canvas, *move);
    } else if (const auto *resize = std::get_if<ColumnResize>(&m_drag)) {
        canvas.pen.style = gui::PenStyle::Dot;
        canvas.line({resize->edgeX, 0}, {resize->edgeX, rowsBottom()});
    } else if (const auto *order = std::get_if<ColumnMove>(&m_drag)) {
        canvas.pen.width = 3;
        canvas.line({order->markerX, 0}, {order->markerX, rowsBottom()});
    }
}

void TPlan::drawMovedWork(gui::Canvas &canvas, const WorkMove &move)
{
    const TWork *work = SelectedWork();
    // Nothing is shown until the work has moved by a whole day.
    if (!work || move.delta == 0)
        return;
    const gui::ClipScope clip(canvas, chartRect());
    // The buffer still shows the work at its old place; this is only an outline where it would
    // land, with the number of days beside it.
    const gui::Rect rect = work->Rect(move.delta);
    int textLeft = rect.left + move.grabX;
    if (work->isMilestone()) {
        canvas.brush.style = Qt::NoBrush;
        DrawDiamond(canvas, rect.left, (rect.top + rect.bottom) / 2, m_rows.Height() / 3);
        // Starts the number to the right of the diamond: in rows 24 pixels high the diamond gets a
        // size of 8 and the text begins at 12.
        textLeft = rect.left + m_rows.Height() / 2;
    } else {
        DrawRectangle(canvas, rect, clBlack);
    }
    canvas.textColor = clBlack;
    canvas.drawText(QString::number(move.delta), {textLeft, rect.top, ClientWidth(), rect.bottom},
                    DT_VCENTER | DT_SINGLELINE);
}

} // namespace QV

// The links between works: their routes, arrow heads and buttons.
#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "controls/drawing/static_objects.h"
#include "plan/drawing/link_painter.h"
#include "plan/plan.h"

namespace QV {

using gui::Canvas;
using gui::Rect;

// Draws the links between works as arrows, with a click button on a selected one. DrawLinks()
// picks the links that cross the view, DrawLink() turns days and rows into pixels, arrowTypeOf()
// chooses among three shapes, and DrawArrow() adds the head, the dotted lead to the target and the
// button. drawRoute() draws the body of the arrow. Buttons drawn here are also registered in
// m_links, which is where the mouse code looks them up.
TPlan::ArrowType TPlan::arrowTypeOf(const TLink &link)
{
    using enum ArrowType;
    // An offset of 0 does not count as backwards.
    const bool backwards = link.offset < 0;
    // A stop that leads back to a start has to double back, so its horizontal stretch lies between
    // the rows. With a stop at day 10 and an offset of -3 the arrow ends at day 7 and the result
    // is BetweenRows.
    if (link.from.type == ltStop && link.to.type == ltStart)
        return backwards ? BetweenRows : link.from.row > link.to.row ? HorizontalFirst : VerticalFirst;
    if (link.from.type == ltStop)
        return backwards ? VerticalFirst : HorizontalFirst;
    if (link.to.type == ltStop)
        return link.offset > 0 ? BetweenRows : VerticalFirst;
    return backwards ? HorizontalFirst : VerticalFirst;
}

void TPlan::DrawLinks(Canvas &canvas)
{
    // Unselected links go first, so that a selected link is painted over those it crosses.
    for (const bool selected : {false, true}) {
        for (const TLink &link : m_links) {
            if (link.Selected() == selected &&
                link.crosses(m_rows.First(), m_rows.Last(), m_days.First(), m_days.Last()))
                DrawLink(canvas, link);
        }
    }
}

void TPlan::DrawLink(Canvas canvas, const TLink &link)
{
    const QPoint start = pointOf(link.from.day, link.from.row) - QPoint(1, 0);
    // The arrow ends where the offset puts it, which need not be the target's own day. With
    // from.day 10, offset 2 and to.day 15 the arrow ends at day 12, and DrawArrow() dots the way
    // from there to day 15.
    const QPoint end = pointOf(link.from.day + link.offset, link.to.row) - QPoint(1, 0);
    const int halfRow = m_rows.Height() / 2;
    canvas.pen = {link.getColor()};
    canvas.brush = {link.getColor()};
    // The step is subtracted from the start's y. With rows 20 high, a link upwards gets 11 and its
    // stretch lies 11 pixels higher; a link downwards, or within one row, gets -9 and lies 9
    // pixels lower.
    DrawArrow(canvas, arrowTypeOf(link), link, start, end, DayToPixel(link.to.day),
              (link.from.row > link.to.row ? halfRow : -halfRow) + 1);
}

void TPlan::DrawArrow(Canvas &canvas, ArrowType type, const TLink &link, QPoint start, QPoint end, int targetX,
                      int verticalStep)
{
    const int halfBar = (m_rows.Height() - m_rows.Margin()) / 2;
    if (!link.isSameRow())
        canvas.fillRect(Rect::bounds(start.x() - (link.from.type == ltStop ? 1 : 2), start.y() - 2, 4, 4));

    // Within one row there is no height for a route, so the arrow is a head on a level line near
    // the top of the bar, between the two dotted lines drawn further down.
    if (link.isSameRow() && type == ArrowType::VerticalFirst) {
        const int y = start.y() - halfBar + 4;
        DrawArrowHead(canvas, start.x(), y, end.x(), y, arrowHeadSize);
    } else {
        drawRoute(canvas, type, link, start, end, verticalStep);
        // The tail gives the head its direction, so it has to lie on the last leg of the route.
        // When start and end share an x, the corner (start.x, end.y) would be the end itself,
        // hence the test for different x.
        const bool sideways = type == ArrowType::VerticalFirst && start.x() != end.x();
        const QPoint tail = sideways ? QPoint(start.x(), end.y()) : QPoint(end.x(), start.y());
        DrawArrowHead(canvas, tail.x(), tail.y(), end.x(), end.y(), arrowHeadSize);
    }

    canvas.pen.style = gui::PenStyle::Dot;
    canvas.line(end, {targetX, end.y()});

    if (link.isSameRow()) {
        canvas.pen = link.Selected() ? Static::yellow_dot_pen : Static::gray_dot_pen;
        for (const int y : {start.y() - halfBar + 3, start.y() + halfBar - 4})
            canvas.line({start.x(), y}, {end.x(), y});
    }

    // Without images no button is registered either, so there is nothing to click on.
    if (link.Selected() && Images()) {
        const Rect button = link.GetButtonRect(SelectedRow() && SelectedRow()->Index() == link.to.row);
        Images()->draw(canvas, button.left, button.top, LinkImage());
        m_links.Buttons().Add(&link, button);
    }
}

/// The corners are cut off by two pixels.
void TPlan::drawRoute(Canvas canvas, ArrowType type, const TLink &link, QPoint start, QPoint end, int verticalStep)
{
    // Signed steps towards the end keep the cut corners on the inner side. For VerticalFirst from
    // (100, 50) to (140, 90) both are 2 and the points are (100, 50), (100, 88), (102, 90) and
    // (142, 90).
    const int dx = link.offset < 0 ? -2 : 2;
    const int dy = link.from.row > link.to.row ? -2 : 2;
    canvas.pen.width = link.Selected() || link.error ? 2 : 1;

    int y = start.y(); // of the horizontal stretch
    switch (type) {
    case ArrowType::VerticalFirst:
        y = end.y();
        canvas.polyline({start, {start.x(), y - dy}, {start.x() + dx, y}, {end.x() + dx, y}});
        break;
    case ArrowType::HorizontalFirst:
        canvas.polyline({start, {end.x() - dx, y}, {end.x(), y + dy}, end});
        break;
    case ArrowType::BetweenRows:
        y -= verticalStep;
        canvas.polyline({start, {start.x(), y - dy}, {start.x() + dx, y}, {end.x() - dx, y}, {end.x(), y + dy}, end});
        break;
    }
    if (link.workingDays && m_days.ViewType() == vtDays)
        DrawWorkingDaysLine(canvas, y, link);
}

/// Dots the horizontal stretch of a route where it passes days off.
void TPlan::DrawWorkingDaysLine(Canvas canvas, int y, const TLink &link)
{
    // Both pens are built before the loop, because they take their width and colour from the
    // canvas pen that the loop replaces.
    const gui::Pen gaps{OffsetColor(m_colors.GradientHi(), 5), gui::PenStyle::Solid, canvas.pen.width};
    const gui::Pen dots{canvas.pen.color, gui::PenStyle::Dot};
    // A negative offset makes the range run from the end back to the start: day 10 with offset -3
    // gives days 7 to 9. The range is then cut to the days in view.
    const int first = std::max(link.from.day + std::min(link.offset, 0), m_days.First());
    const int end = std::min(link.from.day + std::max(link.offset, 0), m_days.Last() + 1);
    for (int day = first; day < end; ++day) {
        if (IsWorkingDay(day))
            continue;
        // The order matters: the first pen wipes out the solid line, the second puts the dots in
        // its place.
        for (const gui::Pen &pen : {gaps, dots}) {
            canvas.pen = pen;
            canvas.line({DayToPixel(day) + 1, y}, {DayToPixel(day + 1) - 1, y});
        }
    }
}

} // namespace QV

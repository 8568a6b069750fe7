/*
 * Draws links between works as right-angled lines. SetRange() and SetDrawParams() store what
 * DrawLink() reads, so they come first. For each link DrawLink() finds the end points, lets
 * GetArrowType() choose the shape and AdjustPoints() pull ends that are out of range to the
 * bounds, and then paints the route from routeOf() with its corners cut. A link within one row
 * becomes two dotted lines instead. DrawArrow() stands apart and uses none of this state.
 */
#include "plan/drawing/link_painter.h"

#include "controls/drawing/primitives.h"

#include <optional>

namespace QV {
namespace {

/// The route, whose stretches are horizontal or vertical, with its corners cut off.
std::vector<QPoint> withCutCorners(const std::vector<QPoint> &route, int size)
{
    const auto towards = [size](QPoint from, QPoint to) {
        // Going at most half the stretch keeps the cuts at its two ends from crossing. With size
        // 2, a stretch of 20 is cut by 2, one of 2 by 1.
        const QPoint half = (to - from) / 2;
        return from + QPoint(std::clamp(half.x(), -size, size), std::clamp(half.y(), -size, size));
    };
    std::vector<QPoint> points{route.front()};
    // Only inner points are corners, so a route of two points passes unchanged. The route must not
    // be empty.
    for (std::size_t corner = 1; corner + 1 < route.size(); ++corner) {
        points.push_back(towards(route[corner], route[corner - 1]));
        points.push_back(towards(route[corner], route[corner + 1]));
    }
    points.push_back(route.back());
    return points;
}

} // namespace

void DrawArrow(gui::Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.polyline({{x1, y1}, {x1, y2}, {x2, y2}});
    // With x1 == x2 the horizontal stretch has no length, so the head takes its direction from the
    // start of the vertical one.
    DrawArrowHead(canvas, x1, x1 == x2 ? y1 : y2, x2, y2, arrowHeadSize);
}

void TLinkPainter::SetRange(int firstRow, int lastRow, int firstDay, int lastDay)
{
    m_firstRow = firstRow;
    m_lastRow = lastRow;
    m_firstDay = firstDay;
    m_lastDay = lastDay;
}

void TLinkPainter::SetDrawParams(int scale, int rowHeight, int inset)
{
    // At least 1, or the step in DrawDottedLine() would be 0 and its loop would not end.
    m_scale = std::max(scale, 1);
    m_rowHeight = rowHeight;
    m_inset = inset;
    m_arrowSize = arrowHeadSize * m_scale;
    m_cornerSize = 2 * m_scale;
}

TLinkPainter::ArrowType TLinkPainter::GetArrowType(const TLink &link) const
{
    const bool backwards = link.offset < 0;
    const auto joins = [&](TLinkType from, TLinkType to) { return link.from.type == from && link.to.type == to; };
    if (link.isSameRow())
        return DoubleLine;
    // The vertical stretch runs at the earlier of two starts, and below at the later of two stops.
    // Going backwards swaps which end that is, and so which stretch comes first.
    if (joins(ltStart, ltStart))
        return backwards ? HorizontalFirst : VerticalFirst;
    if (joins(ltStop, ltStop))
        return backwards ? VerticalFirst : HorizontalFirst;
    // A link back from a stop to a start crosses over at half-row height between the two works. An
    // offset of 0 counts as forwards.
    if (joins(ltStop, ltStart))
        return backwards ? BetweenRows : link.from.row < link.to.row ? VerticalFirst : HorizontalFirst;
    return joins(ltStart, ltStop) && link.offset > 0 ? BetweenRows : VerticalFirst;
}

// Moves ends outside the range to the edge of m_bounds, changes `type` to fit what remains in
// sight, and returns the marks still to draw. An end that was moved loses its mark. Days are
// handled after rows and may override the height set there.
int TLinkPainter::AdjustPoints(const TLink &link, QPoint &start, QPoint &end, ArrowType &type) const
{
    // With rows of 20 and a start at 50, this gives 60 for an end below and 40 for one above.
    const auto halfRowTowardsEnd = [&] { return start.y() + (end.y() < start.y() ? -m_rowHeight : m_rowHeight) / 2; };
    int marks = link.isSameRow() ? ArrowHead : StartSquare | ArrowHead;

    if (link.from.row < m_firstRow || link.from.row > m_lastRow) {
        start.setY(link.from.row < m_firstRow ? m_bounds.top : m_bounds.bottom);
        marks &= ~StartSquare;
    }
    if (link.to.row < m_firstRow || link.to.row > m_lastRow) {
        end.setY(link.to.row < m_firstRow ? m_bounds.top : m_bounds.bottom);
        // The link leaves the visible rows before it turns, so only its vertical stretch remains.
        if (type == VerticalFirst)
            end.setX(start.x());
        marks &= ~ArrowHead;
    }
    if (const bool before = link.from.day < m_firstDay; before || link.from.day > m_lastDay) {
        start.setX(before ? m_bounds.left : m_bounds.right);
        if (type == VerticalFirst) {
            // The vertical stretch lies out of sight at the start's day; what remains is the level
            // one in the end's row.
            start.setY(end.y());
            type = before ? Straight : type;
        } else if (type == BetweenRows) {
            start.setY(halfRowTowardsEnd());
            type = HorizontalFirst;
        }
        marks &= ~StartSquare;
    }
    if (const bool before = link.to.day < m_firstDay; before || link.to.day > m_lastDay) {
        end.setX(before ? m_bounds.left : m_bounds.right);
        // If the start was outside too, BetweenRows has already become HorizontalFirst above, and
        // the other branch makes the line level.
        if (type == BetweenRows) {
            end.setY(halfRowTowardsEnd());
            type = VerticalFirst;
        } else if (type == HorizontalFirst) {
            end.setY(start.y());
        }
        marks &= ~ArrowHead;
    }
    return marks;
}

void TLinkPainter::DrawDottedLine(gui::Canvas &canvas, int x1, int x2, int y) const
{
    // x1 must be the smaller. At scale 1, from 10 to 30, dots 2 wide begin at 12, 18 and 24.
    for (int x = x1 + 2 * m_scale; x < x2; x += 6 * m_scale)
        canvas.fillRect(gui::Rect::bounds(x, y - m_scale / 2, 2 * m_scale, m_scale), canvas.pen.color);
}

std::vector<QPoint> TLinkPainter::routeOf(ArrowType type, QPoint start, QPoint end) const
{
    // A start in the middle of its row puts this on the row's lower edge.
    const int between = start.y() + m_rowHeight / 2;
    std::vector<QPoint> route{start};
    if (type == VerticalFirst)
        route.emplace_back(start.x(), end.y());
    else if (type == HorizontalFirst)
        route.emplace_back(end.x(), start.y());
    else if (type == BetweenRows)
        route.insert(route.end(), {{start.x(), between}, {end.x(), between}});
    route.push_back(end);
    // Dropping equal neighbours removes stretches without length, so the last two points give the
    // arrow head a true direction.
    route.erase(std::unique(route.begin(), route.end()), route.end());
    return route;
}

// The canvas comes by value, so the pen and brush set here do not change the caller's.
void TLinkPainter::DrawLink(gui::Canvas canvas, const TLink &link) const
{
    if (!link.crosses(m_firstRow, m_lastRow, m_firstDay, m_lastDay))
        return;
    const auto pointOf = [this](int day, int row) {
        return QPoint(m_dayToPixel(day) - 1, m_rowToPixel(row) + m_rowHeight / 2);
    };
    QPoint start = pointOf(link.from.day, link.from.row);
    QPoint end = pointOf(link.from.day + link.offset, link.to.row);
    ArrowType type = GetArrowType(link);
    const int marks = AdjustPoints(link, start, end, type);
    // Nothing is left to see: both marks are gone and the ends nearly coincide.
    if (marks == 0 && std::abs(end.x() - start.x()) < m_scale && std::abs(end.y() - start.y()) < m_scale)
        return;

    std::optional<gui::ClipScope> clip;
    // Empty bounds mean no clipping.
    if (!m_bounds.isEmpty())
        clip.emplace(canvas, m_bounds);
    canvas.pen = {link.getColor(), gui::PenStyle::Solid, link.error ? 2 * m_scale : m_scale};
    canvas.brush = {link.getColor()};
    if (marks & StartSquare)
        canvas.fillRect(gui::Rect::bounds(start.x(), start.y(), 0, 0).inflated(2 * m_scale, 2 * m_scale));

    const std::vector<QPoint> route = routeOf(type, start, end);
    if (type == DoubleLine) {
        // With rows of 20 and an inset of 3 the lines run 7 above and 7 below the middle.
        const int spread = m_rowHeight / 2 - m_inset;
        for (const int y : {start.y() - spread, start.y() + spread})
            DrawDottedLine(canvas, std::min(start.x(), end.x()), std::max(start.x(), end.x()), y);
    } else {
        canvas.polyline(withCutCorners(route, m_cornerSize));
    }

    // A single point is left when start and end coincide, and then there is no direction for a
    // head.
    if ((marks & ArrowHead) && route.size() > 1) {
        const QPoint tail = route[route.size() - 2];
        // The head's size is scaled already; a thick pen would swell its outline.
        canvas.pen.width = 1;
        DrawArrowHead(canvas, tail.x(), tail.y(), end.x(), end.y(), m_arrowSize);
    }
}

} // namespace QV

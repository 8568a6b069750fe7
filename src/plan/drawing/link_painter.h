// Draws a plan's links outside the control, as on a printed page. Its routes are not those of the control.
#pragma once

#include "plan/model/link.h"
#include "platform/gui/canvas.h"

#include <functional>

namespace QV {

inline constexpr int arrowHeadSize = 20;

/// First up or down, then across, with the canvas's pen and brush.
void DrawArrow(gui::Canvas &canvas, int x1, int y1, int x2, int y2);

class TLinkPainter {
public:
    enum ArrowType : int { Straight, VerticalFirst, HorizontalFirst, BetweenRows, DoubleLine };
    enum Mark : int { StartSquare = 1, ArrowHead = 2 };
    using ToPixel = std::function<int(int)>;

    TLinkPainter(ToPixel dayToPixel, ToPixel rowToPixel)
        : m_dayToPixel(std::move(dayToPixel))
        , m_rowToPixel(std::move(rowToPixel))
    {
    }

    /// The rows and days that the bounding rectangle shows, both ends included.
    void SetRange(int firstRow, int lastRow, int firstDay, int lastDay);
    /// The scale is the width of a line; the inset is that of a double line from the edges of its row.
    void SetDrawParams(int scale, int rowHeight, int inset);
    void SetBoundRect(int left, int top, int right, int bottom) { m_bounds = {left, top, right, bottom}; }

    ArrowType GetArrowType(const TLink &link) const;
    /// Cuts the route off where it leaves the range, and answers the Marks that are still in it.
    int AdjustPoints(const TLink &link, QPoint &start, QPoint &end, ArrowType &type) const;
    /// In the colour of the canvas's pen.
    void DrawDottedLine(gui::Canvas &canvas, int x1, int x2, int y) const;
    void DrawLink(gui::Canvas canvas, const TLink &link) const;

private:
    std::vector<QPoint> routeOf(ArrowType type, QPoint start, QPoint end) const;

    ToPixel m_dayToPixel;
    ToPixel m_rowToPixel;
    gui::Rect m_bounds;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_firstDay = 0;
    int m_lastDay = 0;
    int m_rowHeight = 0;
    int m_scale = 6;
    int m_inset = 0;
    int m_arrowSize = arrowHeadSize;
    int m_cornerSize = 2;
};

} // namespace QV

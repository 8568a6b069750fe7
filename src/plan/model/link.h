#pragma once

#include "platform/gui/color.h"
#include "platform/gui/rect.h"

class Smp_Node_Ex;

namespace QV {

class PlanModel;
struct TWork;

/// The end of a work that a link is attached to.
enum TLinkType : int { ltStart, ltStop };

/// Of marked links, and of the outline of marked milestones.
inline constexpr TColor markedLineColor = 0x1E2DFF;

struct TLinkPoint {
    TLinkType type = ltStart;
    int day = 0;
    int row = -1; ///< found by TLinks::Add(); -1 when the node has no row
    Smp_Node_Ex *node = nullptr;
    TWork *work = nullptr; ///< found by TLinks::Add(); null when no work of the row begins or ends on the day
};

class TLink {
public:
    TLink(Smp_Node_Ex *fromNode, Smp_Node_Ex *toNode)
        : from{.node = fromNode}
        , to{.node = toNode}
    {
    }

    TLinkPoint from;
    TLinkPoint to;
    int offset = 0; ///< the days from `from` to the arrow head; a dotted line goes on from there to `to`
    TColor color = clGray;
    bool error = false;
    bool doubleLine = false; ///< within one row, two dotted lines instead of a route
    bool marked = false;
    bool workingDays = false; ///< the route is dotted over days off

    bool Selected() const { return m_selected; }
    void setSelected(bool selected);
    TColor getColor() const;

    bool hasRows() const { return from.row >= 0 && to.row >= 0; }
    bool isSameRow() const { return doubleLine && from.row == to.row; }
    /// False without rows, and when both ends lie on the same side of the rows or of the days.
    bool crosses(int firstRow, int lastRow, int firstDay, int lastDay) const;

    void Invalidate() const;
    /// Where the button of the selected link goes. Empty unless the link is in a plan that has images.
    gui::Rect GetButtonRect(bool atFromEnd) const;

private:
    friend class TLinks;

    PlanModel *m_plan = nullptr;
    bool m_selected = false;
};

} // namespace QV

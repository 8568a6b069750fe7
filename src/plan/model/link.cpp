/*
 * Gives a link its colour, its test against a visible range, its repainting and the places of its
 * buttons. Palette, pixel positions and images come from the plan; without one the colour falls
 * back, nothing is repainted and the button rectangle is empty.
 */
#include "plan/model/link.h"

#include "controls/drawing/color_math.h"
#include "plan/model/plan_model.h"

namespace QV {

void TLink::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        Invalidate();
}

// An error outranks selection, and selection outranks a mark.
TColor TLink::getColor() const
{
    if (error)
        return clRed;
    if (m_selected && m_plan)
        return OffsetColor(m_plan->Colors()->FocusGradientMid(), -10);
    return marked ? markedLineColor : color;
}

bool TLink::crosses(int firstRow, int lastRow, int firstDay, int lastDay) const
{
    // Compares the spans of both ends, so a link from row 2 to row 8 crosses rows 4 to 5 although
    // neither end lies in them.
    return hasRows() && std::max(from.row, to.row) >= firstRow && std::min(from.row, to.row) <= lastRow &&
           std::max(from.day, to.day) >= firstDay && std::min(from.day, to.day) <= lastDay;
}

void TLink::Invalidate() const
{
    if (m_plan && hasRows())
        m_plan->InvalidateRect(m_plan->pointOf(from.day, from.row), m_plan->pointOf(to.day, to.row));
}

gui::Rect TLink::GetButtonRect(bool atFromEnd) const
{
    const gui::ImageList *images = m_plan ? m_plan->Images() : nullptr;
    if (!images)
        return {};

    const TLinkPoint &point = atFromEnd ? from : to;
    const auto rect = gui::Rect::bounds(m_plan->DayToPixel(point.day), m_plan->RowToPixel(point.row), images->width(),
                                        images->height());
    // Beside the work, and below the route where that runs there.
    const int beside = 4;
    // Grows with the image: a height of 16 gives 16 pixels.
    const int below = images->height() / 2 + 8;
    const int days = to.day - from.day;
    switch (point.type) {
    case ltStop:
        return rect.translated(4, days < 0 ? below : beside);
    case ltStart:
        // Moves left by the image's own width plus a gap of 6, so the button ends before the work
        // starts. It stays beside the work only if the link does not run forward in time and its
        // arrow head reaches the target day, with no dotted rest.
        return rect.translated(-6 - images->width(), days <= 0 && days == offset ? beside : below);
    default:
        return rect;
    }
}

} // namespace QV

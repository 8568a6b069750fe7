/*
 * Turns a work's days and its row into pixels for visibility, repainting, the bar and its handles;
 * every method goes through the row, so the work must belong to one.
 */
#include "plan/model/work.h"

#include "plan/model/plan_model.h"

namespace QV {

bool TWork::getVisible() const
{
    return row->plan().Days()->shows(begin, end);
}

void TWork::Invalidate() const
{
    if (row->getVisible() && getVisible())
        row->plan().InvalidateGantt();
}

gui::Rect TWork::Rect(int dayOffset) const
{
    const PlanModel &plan = row->plan();
    const int top = plan.RowToPixel(row->Index());
    const int inset = row->Rows().Margin() / 2 + 3;
    // A milestone begins and ends on the same day, so one day is added to give it a width.
    return {plan.DayToPixel(begin + dayOffset) - 1, top + inset,
            plan.DayToPixel((isMilestone() ? end + 1 : end) + dayOffset), top + row->Rows().Height() - inset};
}

QPoint TWork::GetHandlePoint(THandleType handle) const
{
    return {row->plan().DayToPixel(dayAt(handle)) - 1, row->getTop() + row->Rows().Height() / 2};
}

} // namespace QV

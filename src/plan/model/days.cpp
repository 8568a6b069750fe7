/*
 * Works out which days the chart shows from the room beside the columns, the step and its width.
 * Setters that alter the scale end in Update(), which also brings the scroll position back into
 * the range.
 */
#include "plan/model/days.h"

#include "plan/model/date_helpers.h"
#include "plan/model/plan_model.h"

namespace QV {
namespace {

int stepOf(TViewType type)
{
    return type == vtDays ? 1 : type == vtWeeks ? daysInWeek : daysInPlainMonth;
}

} // namespace

void TDays::Update()
{
    const int room = std::max(m_plan.ClientWidth() - m_plan.Columns()->Width() - m_padding, 0);
    const int fitting = room * m_step / m_width;
    // When more days fit than the range has, m_end - fitting lies before m_begin, and the outer
    // maximum keeps the view at the start.
    m_first = std::max(m_begin, std::min(m_first, m_end - fitting));
    m_last = m_first + fitting;
    updateScroll();
    m_plan.InvalidateGantt();
}

void TDays::setBegin(int day)
{
    // Must come before the change, while m_begin still holds the old day.
    m_first += day - m_begin;
    change(m_begin, day);
}

void TDays::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = std::max(width, 1);
    m_padding = std::clamp(width, 20, 75);
    Update();
}

void TDays::setViewType(TViewType type, bool force)
{
    if (type == m_viewType && !force)
        return;
    m_viewType = type;
    m_step = stepOf(type);
    Update();
}

void TDays::fitInto(int pixels)
{
    const int span = m_end - m_begin;
    if (span <= 0)
        return;
    // For 100 days in 300 pixels a day gets 3, which is too narrow, and a week 21, so weeks are
    // chosen.
    const auto widthIn = [&](TViewType type) { return stepOf(type) * pixels / span; };
    const TViewType type = widthIn(vtDays) > 4 ? vtDays : widthIn(vtWeeks) > 4 ? vtWeeks : vtMonths;
    m_padding = m_width = std::clamp(widthIn(type), 3, 50);
    // Forced, because the width is new even if the view type is not.
    setViewType(type, true);
}

} // namespace QV

// The plan's calendar.
#include "foundation/text/localization.h"
#include "plan/model/date_helpers.h"
#include "plan/model/plan_model.h"

namespace QV {
namespace {

/// The format for a step width, given the widths from which the short and the longest text fit.
TDateTextFormat formatFor(int width, int shortFrom, int longestFrom)
{
    // The larger bound is tested first, since a width that reaches it also reaches the smaller.
    // With bounds 12 and 19, a width of 11 gives the shortest text, 15 the short one and 19 the
    // longest.
    return width >= longestFrom ? dfLongest : width >= shortFrom ? dfShort : dfShortest;
}

} // namespace

void PlanModel::SetDateLabels(platform::DateTime first, platform::DateTime last)
{
    m_dateLines.clear();
    if (first != 0)
        m_dateLines.push_back({0xEDDD59, first});
    // One day is added so that the line stands at the end of the last day, not at its beginning.
    if (last != 0)
        m_dateLines.push_back({0x3749D3, last + 1});
    InvalidateGantt();
}

void PlanModel::setBillingPeriod(const TBillingPeriod &period)
{
    m_billingPeriod = period;
    InvalidateGantt();
}

QString PlanModel::DayName(int day) const
{
    return QV::DayName(m_startDate, day, m_days.Width() > 13 ? dfLongest : dfShortest);
}

QString PlanModel::WeekName(int day) const
{
    if (m_days.ViewType() == vtDays)
        return QV::WeekName(m_startDate, day, formatFor(m_days.Width(), 10, 14), m_withoutDate);
    return m_days.Width() >= 15 ? WeekOfYear(m_startDate, day) : QString();
}

QString PlanModel::MonthName(int day) const
{
    return QV::MonthName(m_startDate, day, formatFor(m_days.Width(), 12, 19), m_withoutDate);
}

QString PlanModel::QuarterName(int day) const
{
    return QV::QuarterName(m_startDate, day, formatFor(m_days.Width(), 14, 19), m_withoutDate);
}

QString PlanModel::DayNumber(int day) const
{
    // Days count from 0 but are shown from 1.
    return StringPrintf(GetLocalizationText(TXT_SCHEDULE_DAY_NO_SHORT), day + 1);
}

bool PlanModel::IsWorkingDay(int day)
{
    // The handler is tested first because agrees() answers true without one, which would make each
    // day a working day. By default day 11 is on (11 % 7 = 4) and day 12 is off.
    return OnWorkingDay ? agrees(OnWorkingDay, this, day) : day % daysInWeek < 5;
}

} // namespace QV

// The calendar of the plan. A day is an index that counts from a start date. With the start date 0 there is no
// calendar: weeks, months and quarters are blocks of 7, 28 and 84 days.
#pragma once

#include "platform/core/date_time.h"
#include "platform/core/format.h"

namespace QV {

/// Only weeks have a text for dfLong; the other names are then empty.
enum TDateTextFormat : int { dfShortest, dfShort, dfLong, dfLongest };

inline constexpr int daysInWeek = 7;
inline constexpr int daysInPlainMonth = 28;
inline constexpr int daysInPlainQuarter = 84;

bool IsDateSet(platform::DateTime date);

/// 0 for Monday to 6 for Sunday. Without a calendar it has the sign of the day.
int DayOfWeek(platform::DateTime date, int day);
bool IsLastDayOfWeek(platform::DateTime date, int day);
bool IsLastDayOfMonth(platform::DateTime date, int day);
bool IsLastDayOfQuarter(platform::DateTime date, int day);

/// Always by the calendar, in which the date 0 is a Saturday.
QString DayName(platform::DateTime date, int day, TDateTextFormat format);
/// Counts blocks of seven days from 1 January; this is not the ISO week.
QString WeekOfYear(platform::DateTime date, int day);

// `withoutDate` numbers the periods from the start instead of naming them.
QString WeekName(platform::DateTime date, int day, TDateTextFormat format, bool withoutDate);
QString MonthName(platform::DateTime date, int day, TDateTextFormat format, bool withoutDate);
QString QuarterName(platform::DateTime date, int day, TDateTextFormat format, bool withoutDate);

template <class... Arguments>
QString StringPrintf(QStringView pattern, const Arguments &...arguments)
{
    return platform::format(pattern, arguments...);
}

} // namespace QV

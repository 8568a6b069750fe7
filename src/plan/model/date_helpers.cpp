/*
 * Tells where weeks, months and quarters end, and makes the texts for days and periods. Both jobs
 * turn start date and day index into a calendar date through calendarDay(). The tests for a last
 * day use fixed blocks instead when the date is 0, and the names count periods from the start when
 * asked to leave the date out.
 */
#include "plan/model/date_helpers.h"

#include "foundation/text/localization.h"

#include <QLocale>

using platform::DateTime;

namespace QV {
namespace {

QDate calendarDay(DateTime date, int day)
{
    return platform::toQDateTime(date).date().addDays(day);
}

// Cuts off towards zero, so day 30 gives 0 and day 31 gives 1; days before the start count by
// their distance from it.
int averageMonthsIn(int days)
{
    return static_cast<int>(std::abs(days / 30.4375));
}

// Has no text for dfLong and answers it with an empty string.
QString numbered(int number, TDateTextFormat format, TextId shortText, TextId longText)
{
    switch (format) {
    case dfShortest:
        return QString::number(number);
    case dfShort:
        return StringPrintf(GetLocalizationText(shortText), number);
    case dfLongest:
        return StringPrintf(GetLocalizationText(longText), number);
    default:
        return {};
    }
}

} // namespace

bool IsDateSet(DateTime date)
{
    // Stricter than the comparison with 0 in the functions below: dates up to and including 10000
    // count as not set.
    return date > 10000.0;
}

int DayOfWeek(DateTime date, int day)
{
    return date == 0 ? day % daysInWeek : calendarDay(date, day).dayOfWeek() - 1;
}

bool IsLastDayOfWeek(DateTime date, int day)
{
    return DayOfWeek(date, day) == daysInWeek - 1;
}

bool IsLastDayOfMonth(DateTime date, int day)
{
    // The last day is the one before a first, which covers months of every length and leap years.
    // Without a calendar, day 27 ends the first block.
    return date == 0 ? (day + 1) % daysInPlainMonth == 0 : calendarDay(date, day + 1).day() == 1;
}

bool IsLastDayOfQuarter(DateTime date, int day)
{
    if (date == 0)
        return (day + 1) % daysInPlainQuarter == 0;
    // Quarters end with months 3, 6, 9 and 12.
    return IsLastDayOfMonth(date, day) && calendarDay(date, day).month() % 3 == 0;
}

QString DayName(DateTime date, int day, TDateTextFormat format)
{
    // The text ids of the days must follow one another from Monday to Sunday, as Qt counts them
    // from 1 to 7.
    QString name = GetLocalizationText(TXT_DAY_MO + calendarDay(date, day).dayOfWeek() - 1);
    switch (format) {
    case dfShortest:
    case dfShort:
        return name.left(1);
    case dfLongest:
        return name;
    default:
        return {};
    }
}

QString WeekOfYear(DateTime date, int day)
{
    // Days 1 to 7 of the year give 1, day 8 gives 2, and 31 December gives 53.
    return QString::number((calendarDay(date, day).dayOfYear() - 1) / daysInWeek + 1);
}

QString WeekName(DateTime date, int day, TDateTextFormat format, bool withoutDate)
{
    // The format is an index into the patterns below, so values outside the enum have to stop
    // here.
    if (format < dfShortest || format > dfLongest)
        return {};
    if (withoutDate) {
        // Weeks change on Mondays, not every seven days from the start. From a Wednesday, day 4 is
        // a Sunday in week (4 + 2) / 7 + 1 = 1, and day 5 begins week 2.
        const int week = (day + calendarDay(date, 0).dayOfWeek() - 1) / daysInWeek + 1;
        // numbered() would leave dfLong empty, but weeks are to have a text for it.
        return numbered(week, format == dfLong ? dfLongest : format, TXT_SCHEDULE_WEEK_NO_SHORT,
                        TXT_SCHEDULE_WEEK_NO_LONG);
    }
    constexpr QStringView patterns[] = {u"d.MM.yy", u"d MMM yy", u"d MMM yyyy", u"d MMMM yyyy"};
    return QLocale().toString(calendarDay(date, day), patterns[format]);
}

QString MonthName(DateTime date, int day, TDateTextFormat format, bool withoutDate)
{
    if (withoutDate)
        return numbered(averageMonthsIn(day) + 1, format, TXT_SCHEDULE_MONTH_NO_SHORT, TXT_SCHEDULE_MONTH_NO_LONG);

    const QDate when = calendarDay(date, day);
    const QString month = GetLocalizationText(TXT_MONTH_JANUARY + when.month() - 1);
    switch (format) {
    case dfShortest:
        return StringPrintf(u"%d.%d", when.month(), when.year() % 100);
    case dfShort:
        return StringPrintf(u"%s %d", month.left(3), when.year());
    case dfLongest:
        return StringPrintf(u"%s %d", month, when.year());
    default:
        return {};
    }
}

QString QuarterName(DateTime date, int day, TDateTextFormat format, bool withoutDate)
{
    if (withoutDate) {
        // Three average months make a quarter: day 91 is still in quarter 1, day 92 in quarter 2.
        return numbered(averageMonthsIn(day) / 3 + 1, format, TXT_SCHEDULE_QUARTER_NO_SHORT,
                        TXT_SCHEDULE_QUARTER_NO_LONG);
    }

    const QDate when = calendarDay(date, day);
    const QString numeral = GetLocalizationText(TXT_NUMBER_FIRST + (when.month() - 1) / 3);
    switch (format) {
    case dfShortest:
        return StringPrintf(u"%s.%d", numeral, when.year() % 100);
    case dfShort:
        return StringPrintf(u"%s.%d", numeral, when.year());
    case dfLongest:
        return StringPrintf(GetLocalizationText(TXT_SCHEDULE_QUARTER_YEAR_SHORT), numeral, when.year());
    default:
        return {};
    }
}

} // namespace QV

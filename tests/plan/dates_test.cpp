/*
 * Checks the plan's date arithmetic and the Polish names built from it. The free functions take a
 * start day number and a day offset; the later tests ask a PlanModel instead, whose start date,
 * step width and view type decide the answer. With a start of 0 the periods run in fixed blocks of
 * days, otherwise they follow the calendar. Tests that read texts set the default QLocale first,
 * since the whole process shares it.
 */
#include "plan/model/date_helpers.h"
#include "plan/model/plan_model.h"
#include "support/test.h"

#include <QLocale>

namespace QV {
namespace {

const double saturday = platform::toDayNumber({2005, 1, 1});

TEST(PlanDates, PeriodsEndByTheCalendarOrInBlocks)
{
    // Offsets count from 0. With start 0, day 27 ends a 28-day month and day 83 an 84-day quarter.
    // From 1 January 2005, day 58 is 28 February, a Monday, hence weekday 0. The 0.75 is a time of
    // day and must not shift day -1 from 31 December 2004.
    const struct {
        double start;
        int day, weekday;
        bool month, quarter;
    } cases[] = {
        {0, -1, -1, true, true},       {0, 26, 5, false, false},        {0, 27, 6, true, false},
        {0, 83, 6, true, true},        {saturday, 1, 6, false, false},  {saturday, 58, 0, true, false},
        {saturday, 89, 3, true, true}, {saturday, 119, 5, true, false}, {saturday + 0.75, -1, 4, true, true},
    };
    for (const auto &[start, day, weekday, month, quarter] : cases) {
        SCOPED_TRACE(testing::Message() << start << " + " << day);
        EXPECT_EQ(DayOfWeek(start, day), weekday);
        EXPECT_EQ(IsLastDayOfWeek(start, day), weekday == 6);
        EXPECT_EQ(IsLastDayOfMonth(start, day), month);
        EXPECT_EQ(IsLastDayOfQuarter(start, day), quarter);
    }
}

TEST(PlanDates, NamesInEachFormat)
{
    QLocale::setDefault(QLocale::c());
    const struct {
        decltype(&WeekName) name;
        int day;
        bool withoutDate;
        QStringList texts;
    } cases[] = {
        {WeekName, 2, false, {"3.01.05", "3 Jan 05", "3 Jan 2005", "3 January 2005"}},
        {WeekName, 1, true, {"1", "1. tyd.", "1. tydzień", "1. tydzień"}},
        {WeekName, 2, true, {"2", "2. tyd.", "2. tydzień", "2. tydzień"}},
        {MonthName, 30, false, {"1.5", "Sty 2005", "", "Styczeń 2005"}},
        {MonthName, 363, true, {"12", "12. m-c", "", "12. miesiąc"}},
        {QuarterName, 364, false, {"IV.5", "IV.2005", "", "IV kw. 2005"}},
        {QuarterName, 167, true, {"2", "2. kw.", "", "2. kwartał"}},
    };
    for (const auto &[name, day, withoutDate, texts] : cases) {
        // The format's value is the index into texts, so a list needs all four entries, with ""
        // where a format has no text.
        for (const TDateTextFormat format : {dfShortest, dfShort, dfLong, dfLongest})
            EXPECT_EQ(name(saturday, day, format, withoutDate), texts[format]);
        EXPECT_EQ(name(saturday, day, TDateTextFormat(4), withoutDate), "");
    }

    EXPECT_EQ(DayName(0, 0, dfLongest), "So");
    EXPECT_EQ(DayName(saturday, 4, dfShort), "Ś");
    EXPECT_EQ(DayName(saturday, 4, dfLong), "");
    // These weeks run in sevens from 1 January: day 7 is the 8th and opens week 2. 31 December
    // 2004 is day 366 of its year, so 365 / 7 + 1 gives 53.
    EXPECT_EQ(WeekOfYear(saturday, 6), "1");
    EXPECT_EQ(WeekOfYear(saturday, 7), "2");
    EXPECT_EQ(WeekOfYear(saturday, -1), "53");
}

TEST(PlanDates, NamesGrowWithTheStepWidth)
{
    QLocale::setDefault(QLocale::c());
    PlanModel plan;
    plan.setStartDate(saturday);
    plan.setWithoutDate(false);
    const std::pair<int, const char *> cases[] = {
        {9, "P|3.01.05|1.5|I.5"},
        {11, "P|3 Jan 05|1.5|I.5"},
        {13, "P|3 Jan 05|Sty 2005|I.5"},
        {14, "Pn|3 January 2005|Sty 2005|I.2005"},
        {19, "Pn|3 January 2005|Styczeń 2005|I kw. 2005"},
    };
    for (const auto &[width, texts] : cases) {
        plan.Days()->setWidth(width);
        EXPECT_EQ(QStringList({plan.DayName(2), plan.WeekName(2), plan.MonthName(2), plan.QuarterName(2)}).join('|'),
                  texts);
    }
    plan.Days()->setViewType(vtWeeks);
    EXPECT_EQ(plan.WeekName(8), "2");
    plan.Days()->setWidth(14);
    EXPECT_EQ(plan.WeekName(8), "");
}

TEST(PlanDates, WorkingDaysIgnoreTheCalendarUnlessTheOwnerSays)
{
    PlanModel plan;
    plan.setStartDate(saturday);
    EXPECT_TRUE(plan.IsWorkingDay(0) && plan.IsWorkingDay(-1));
    // 12 % 7 is 5, a day off in blocks counted from the start. Day 0 is a working day although it
    // falls on a Saturday.
    EXPECT_FALSE(plan.IsWorkingDay(12));
    plan.OnWorkingDay = [](PlanModel *, int day) { return day == 12; };
    EXPECT_TRUE(plan.IsWorkingDay(12));
    plan.setStartDate(-5);
    EXPECT_EQ(plan.StartDate(), 0);
}

} // namespace
} // namespace QV

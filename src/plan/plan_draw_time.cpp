// The chart's background and its header of two lines: weeks over days, months over weeks, or quarters over months.
#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "controls/drawing/utf_text.h"
#include "plan/model/date_helpers.h"
#include "plan/plan.h"

namespace QV {

using gui::Canvas;
using gui::Rect;

namespace {

// A period gets its label where it ends, so the headers walk this far beyond the last day in view.
constexpr int longestMonth = 31;
// July to September and October to December both have 92 days.
constexpr int longestQuarter = 92;

/// As DayOfWeek(), but never negative.
int weekdayOf(platform::DateTime start, int day)
{
    // The remainder in C++ keeps the sign of the dividend, and days before the start date have
    // negative numbers. A result of -2 becomes (-2 + 7) % 7 = 5, while 3 stays 3.
    return (DayOfWeek(start, day) + daysInWeek) % daysInWeek;
}

void drawKnob(Canvas &canvas, int left, int top, TColor color)
{
    canvas.brush = {color};
    canvas.pen = {OffsetColor(color, -30)};
    canvas.ellipse(Rect::bounds(left, top, 10, 10));
}

} // namespace

// Paints from back to front: the white ground, the header with its grid lines, the frame of the
// selected row, then the day hint, date lines and billing period. The hint has to follow the week
// header, because it covers the label of its week.
void TPlan::DrawGanttBackground(Canvas &canvas)
{
    const int left = m_columns.Width();
    // When the end of the rows is in view the chart stops a pixel above their bottom, which leaves
    // room for the closing line; otherwise it fills the client height. The left edge leaves out
    // the padding, which the white fill below does cover.
    const Rect days{left + m_days.Padding(), 0, ClientWidth(), m_rows.endInView() ? rowsBottom() - 1 : ClientHeight()};
    if (m_rows.endInView())
        FastHorzLine(canvas, left, days.bottom, days.right, m_darkLine);
    FastFillRect(canvas, left, 0, days.right, days.bottom, clWhite);
    FastVertLine(canvas, days.left - 1, 0, days.bottom, m_lightLine);

    if (m_days.ViewType() == vtDays)
        DrawWeekHeader(canvas, days);
    else if (m_days.ViewType() == vtWeeks)
        DrawMonthHeader(canvas, days);
    else
        DrawQuarterHeader(canvas, days);

    if (const TRow *row = SelectedRow(); row && row->getVisible()) {
        for (const int y : {row->getTop() - 1, row->getTop() + m_rows.Height() - 1})
            FastHorzLine(canvas, left, y, days.right, OffsetColor(m_darkLine, -30));
    }
    if (const auto *hint = std::get_if<DayHint>(&m_drag); hint && m_days.ViewType() == vtDays)
        DrawHint(canvas, *hint);
    // Date lines hold dates, while the drawing works with day numbers counted from the start date,
    // hence the subtraction.
    for (const DateLine &line : DateLines())
        DrawDateLine(canvas, static_cast<int>(line.date - StartDate()), line.color);
    if (const TBillingPeriod &period = BillingPeriod(); period.shown)
        DrawBillingPeriod(canvas, period.begin, period.end, period.color);
}

void TPlan::DrawHeaderText(Canvas &canvas, const QString &text, const Rect &rect)
{
    // A period that has no width left in view gives an empty rectangle, and its label is dropped.
    if (!rect.isEmpty())
        DrawTextDC(canvas, 0, clBlack, rect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TPlan::drawHeaderLines(Canvas &canvas)
{
    for (const int y : {m_columns.Height() / 2 - 1, m_columns.Height() - 1})
        FastHorzLine(canvas, m_columns.Width(), y, ClientWidth(), m_lightLine);
}

// Works in two passes. The days are painted over the full height, header included, and the weeks
// then paint over the upper half, so the passes can't be swapped.
void TPlan::DrawWeekHeader(Canvas &canvas, const Rect &rect)
{
    const int width = m_days.Width();
    const int middle = m_columns.Height() / 2;
    const TColor dayOff = OffsetColor(m_colors.Background(), 5);

    for (int day = m_days.First(); day <= m_days.Last(); ++day) {
        const int x = DayToPixel(day, false);
        if (!IsWorkingDay(day))
            FastFillRect(canvas, x, rect.top, x + width - 1, rect.bottom, dayOff);
        FastVertLine(canvas, x + width - 1, rect.top, rect.bottom,
                     IsLastDayOfWeek(StartDate(), day) ? m_darkLine : m_lightLine);
        // Columns of 9 pixels or less get no day name.
        if (width > 9)
            DrawHeaderText(canvas, DayName(day), {x, middle, x + width, m_columns.Height()});
    }
    drawHeaderLines(canvas);

    const int weekday = weekdayOf(StartDate(), m_days.First());
    // Starts at the first day of the week that holds the first day in view, so a week that is cut
    // off keeps its full width and its label does not shift. With first day 10 and weekday 3 the
    // weeks start at 7, 14, 21 and so on.
    for (int day = m_days.First() - weekday; day <= m_days.Last(); day += daysInWeek) {
        // Ends at middle - 1, the row of the upper header line, so that the white fill leaves that
        // line standing.
        const Rect week = Rect::bounds(DayToPixel(day, false), 0, daysInWeek * width, middle - 1);
        FastFillRect(canvas, week, clWhite);
        FastVertLine(canvas, week.right - 1, week.top, week.bottom, m_darkLine);
        DrawHeaderText(canvas, WeekName(day), week);
    }
}

void TPlan::DrawMonthHeader(Canvas &canvas, const Rect &rect)
{
    const int middle = m_columns.Height() / 2;
    drawHeaderLines(canvas);

    // The left edges of the periods now open. Both begin at the chart's edge, so a period that
    // began earlier has its label centred from there.
    int weekLeft = rect.left;
    int monthLeft = rect.left;
    for (int day = m_days.First(); day <= m_days.Last() + longestMonth; ++day) {
        const int x = DayToPixel(day + 1);
        if (IsLastDayOfWeek(StartDate(), day)) {
            FastVertLine(canvas, x, middle, rect.bottom, m_lightLine);
            // std::exchange() hands over the old left edge and stores x for the next week. With
            // weekLeft 100 and x 170 the label spans 100 to 170, and the next one begins at 170.
            DrawHeaderText(canvas, WeekName(day), {std::exchange(weekLeft, x), middle, x, m_columns.Height()});
        }
        // Not an alternative to the week test: a day can end both, and then the dark month line is
        // drawn over the light one.
        if (IsLastDayOfMonth(StartDate(), day)) {
            FastVertLine(canvas, x, 0, rect.bottom, m_darkLine);
            DrawHeaderText(canvas, MonthName(day), {std::exchange(monthLeft, x), 0, x, middle - 1});
        }
    }
}

void TPlan::DrawQuarterHeader(Canvas &canvas, const Rect &rect)
{
    const int middle = m_columns.Height() / 2;
    drawHeaderLines(canvas);

    int quarterLeft = rect.left;
    // Starts a day early, so that a month that ended just before the view still gets its line at
    // the left edge.
    for (int day = m_days.First() - 1; day <= m_days.Last() + longestQuarter; ++day) {
        // The end of a quarter is also the end of a month, so this test does not lose one.
        if (!IsLastDayOfMonth(StartDate(), day))
            continue;
        const int x = DayToPixel(day + 1);
        FastVertLine(canvas, x, middle, rect.bottom, m_lightLine);
        if (IsLastDayOfQuarter(StartDate(), day)) {
            FastVertLine(canvas, x, 0, rect.bottom, m_darkLine);
            DrawHeaderText(canvas, QuarterName(day), {std::exchange(quarterLeft, x), 0, x, middle - 1});
        }
    }
}

void TPlan::DrawDateLine(Canvas canvas, int day, TColor color)
{
    if (!m_days.shows(day, day))
        return;
    const int x = DayToPixel(day);
    const int middle = m_columns.Height() / 2;
    // The line begins inside the knob, which is painted afterwards and hides its upper end. With a
    // header 40 high the line starts at y 23 and the knob covers 16 to 26.
    FastFillRect(canvas, x - 1, middle + 3, x + 1, m_rows.endInView() ? rowsBottom() : ClientHeight(), color);
    drawKnob(canvas, x - 5, middle - 4, color);
}

void TPlan::DrawBillingPeriod(Canvas canvas, int begin, int end, TColor color)
{
    if (!m_days.shows(begin, end))
        return;
    const int left = DayToPixel(begin);
    const int right = DayToPixel(end);
    const int middle = m_columns.Height() / 2;
    // A bar two pixels high on the header's middle joins the knobs, which are drawn last to cover
    // its ends. The right knob is centred a pixel before the end day's edge.
    FastFillRect(canvas, left - 1, middle - 1, right - 2, middle + 1, color);
    drawKnob(canvas, left - 5, middle - 5, color);
    drawKnob(canvas, right - 6, middle - 5, color);
}

/// A balloon in the place of the day's week, which points at the day.
void TPlan::DrawHint(Canvas canvas, const DayHint &hint)
{
    const int monday = hint.day - weekdayOf(StartDate(), hint.day);
    const Rect rect{DayToPixel(monday), 0, DayToPixel(monday + daysInWeek) - 1, m_columns.Height() / 2 - 1};
    const int tipX = DayToPixel(hint.day) + m_days.Width() / 2;
    const int tipHeight = 8;
    // The base of the tip is kept inside the balloon, and the point is the middle of what remains.
    // With tipX 104 and a left edge of 100 the base runs from 100 to 112 and the point moves to
    // 106.
    const int tipLeft = std::max(tipX - tipHeight, rect.left);
    const int tipRight = std::min(tipX + tipHeight, rect.right - 1);

    canvas.pen = {m_darkLine};
    canvas.brush = {hint.color};
    // The upper edge lies at y -1, outside the canvas, so the balloon seems to hang from the top
    // of the chart.
    canvas.polygon({{rect.left - 1, rect.top - 1},
                    {rect.right, rect.top - 1},
                    {rect.right, rect.bottom},
                    {tipRight, rect.bottom},
                    {(tipLeft + tipRight) / 2, rect.bottom + tipHeight},
                    {tipLeft, rect.bottom},
                    {rect.left - 1, rect.bottom}});
    canvas.font.setBold(true);
    DrawHeaderText(canvas, hint.text, rect);
}

} // namespace QV

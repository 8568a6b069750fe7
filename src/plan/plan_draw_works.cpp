// Bars, milestones and summary brackets, with their limits and handles.
#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "plan/plan.h"

namespace QV {

using gui::Canvas;
using gui::Rect;

namespace {

// Paints the works of a row, and the marks that belong to a selection. DrawWorks() passes each
// work to DrawWork(), which chooses by kind between a summary bracket, a diamond and a bar; bars
// alone also get their start limit and deadline. barColor() settles the colour for bars and
// highlighted diamonds, with selection before marking. DrawHandles() and DrawSelectedDay() are
// separate steps that draw the grips of a work and the pin of a day picked for a menu.
constexpr TColor markedFillColor = 0x525EFF;

void drawSummary(Canvas &canvas, const TWork &work)
{
    const auto [left, top, right, bottom] = work.Rect(0);
    // A flat band with a point hanging down near each end. For a work from x 0 to 40 and y 0 to 20
    // the band lies between y 3 and 14, and the points reach y 18 at x 4 and x 35.
    const QPoint outline[] = {{left, top + 3},         {right - 1, top + 3},    {right - 1, bottom - 6},
                              {right - 5, bottom - 2}, {right - 9, bottom - 6}, {left + 8, bottom - 6},
                              {left + 4, bottom - 2},  {left, bottom - 6}};
    // Without a colour of its own the bracket is hatched only; otherwise the hatching goes over
    // the fill.
    const bool filled = work.color != clNone;
    canvas.pen = {OffsetColor(work.color, filled ? -40 : -45)};
    if (filled) {
        canvas.brush = {OffsetColor(work.color, 20)};
        canvas.polygon(outline);
    }
    canvas.brush = {canvas.pen.color, Qt::FDiagPattern};
    canvas.polygon(outline);
}

} // namespace

void TPlan::DrawWorks(Canvas &canvas, TRow *row)
{
    for (const TWork &work : row->Works())
        DrawWork(canvas, work);
}

void TPlan::DrawWork(Canvas canvas, const TWork &work)
{
    if (!work.getVisible())
        return;
    if (work.kind == TWork::Summary) {
        // A summary that is a milestone draws nothing.
        if (!work.isMilestone())
            drawSummary(canvas, work);
    } else if (work.isMilestone()) {
        drawMilestone(canvas, work);
    } else {
        drawBar(canvas, work);
        drawLimits(canvas, work);
    }
}

void TPlan::drawMilestone(Canvas &canvas, const TWork &work)
{
    const bool selected = &work == SelectedWork();
    // A diamond shows a colour only while selected or marked. Otherwise it is gray, whatever
    // colour the work has.
    canvas.brush = {selected || work.marked ? barColor(work) : clGray};
    canvas.pen = {selected ? m_colors.FocusGradientMid() : work.marked ? markedLineColor : clGray};
    const Rect rect = work.Rect(0);
    DrawDiamond(canvas, rect.left, (rect.top + rect.bottom) / 2, m_rows.Height() / 3);
}

void TPlan::drawBar(Canvas &canvas, const TWork &work)
{
    const Rect rect = work.Rect(0);
    if (m_days.ViewType() == vtDays) {
        // A bar that is cut off runs on to the grid's edge, however many days the padding is wide.
        const int first = std::max(work.begin, PixelToDay(m_columns.Width()));
        // Filled day by day, because the colour is asked for each day anew. The work's end is
        // exclusive, so the day it names is not painted.
        for (int day = first; day < std::min(work.end, m_days.Last() + 1); ++day) {
            const int x = DayToPixel(day, false);
            FastFillRect(canvas, x, rect.top, x + m_days.Width(), rect.bottom, getProperWorkColor(work, day));
        }
    } else {
        FastFillRect(canvas, rect, barColor(work));
    }
    DrawRectangle(canvas, rect, OffsetColor(barColor(work), -50));
}

void TPlan::drawLimits(Canvas &canvas, const TWork &work)
{
    const Rect rect = work.Rect(0);
    // Centres the image in the day's column: with edges at 100 and 120 and an image 16 wide it
    // starts at 102.
    const auto markDay = [&](int day) {
        if (const gui::ImageList *images = Images()) {
            images->draw(canvas, (DayToPixel(day) + DayToPixel(day + 1) - images->width()) / 2,
                         (rect.top + rect.bottom - images->height()) / 2, DeadlineImage());
        }
    };
    const auto hatch = [&](int begin, int end, Qt::BrushStyle style) {
        canvas.pen = {clRed};
        canvas.brush = {clRed, style};
        // An empty or reversed range means that the bar keeps this limit, so there is nothing to
        // hatch.
        if (begin < end)
            canvas.rectangle({DayToPixel(begin) - 1, rect.top, DayToPixel(end), rect.bottom});
    };
    // Zero stands for no limit. With a work from 5 to 12 and a start limit of 8, day 7 is marked
    // and days 5 to 7 are hatched.
    if (work.startLimit != 0) {
        markDay(work.startLimit - 1);
        hatch(work.begin, std::min(work.end, work.startLimit), Qt::FDiagPattern);
    }
    if (work.deadline != 0) {
        markDay(work.deadline);
        // A deadline before the work begins is raised to its begin, so the whole bar is hatched.
        // With a work from 5 to 12, deadline 10 hatches days 10 and 11, and deadline 3 hatches
        // days 5 to 11.
        hatch(std::max(work.deadline, work.begin), work.end, Qt::BDiagPattern);
    }
}

TColor TPlan::barColor(const TWork &work) const
{
    // The selected work is recognised by its address, so callers have to pass the row's own object
    // and not a copy.
    return &work == SelectedWork() ? m_colors.SelGradientMid() : work.marked ? markedFillColor : work.color;
}

TColor TPlan::getProperWorkColor(const TWork &work, int day)
{
    return IsWorkingDay(day) ? barColor(work) : MixColors(barColor(work), clWhite, 0);
}

void TPlan::DrawHandles(Canvas &canvas, const TWork &work)
{
    // A row above the view is clamped to where its handles would still show.
    if (!work.row->getVisible())
        return;
    const auto drawHandle = [&](int day, int dx) {
        const QPoint point = pointOf(day, work.row->Index());
        FastFillRect(canvas, Rect::bounds(point.x() + dx, point.y() - 2, 5, 5), clBlack);
    };
    // A milestone has a single point in time and gets one handle instead of two.
    if (work.isMilestone()) {
        drawHandle(work.begin, -3);
    } else {
        drawHandle(work.begin, -4);
        drawHandle(work.end, -2);
    }
}

void TPlan::DrawSelectedDay(Canvas &canvas)
{
    const gui::ImageList *images = Images();
    // The pin needs m_popupOnDay as well as a day: the menu of the day strip also sets
    // m_selectedDay, but is not tied to a row. The next press of the mouse clears both.
    if (m_popupOnDay && m_selectedDay != -1 && SelectedRow() && images) {
        images->draw(canvas, DayToPixel(m_selectedDay),
                     SelectedRow()->getTop() + m_rows.Height() / 2 - images->height(), PinImage());
    }
}

} // namespace QV

// From days, rows and columns to pixels and back.
#include "plan/model/plan_model.h"
#include "platform/gui/canvas.h"

#include <cmath>
#include <limits>

namespace QV {
namespace {

/// The lower bound wins when the two cross, as they do in a plan that is smaller than its grid or its header.
int within(std::int64_t value, int low, int high)
{
    // The value is clamped while it still has 64 bits, so the cast cannot lose anything: both
    // bounds are ints.
    return static_cast<int>(std::max<std::int64_t>(low, std::min<std::int64_t>(value, high)));
}

// Rounds down, where integer division would round towards zero. One pixel above the first row of
// height 20 must give -1, not 0, or the header would count as part of that row.
int floorOf(int numerator, int denominator)
{
    return static_cast<int>(std::floor(double(numerator) / denominator));
}

} // namespace

void PlanModel::setClientSize(QSize size)
{
    // Selecting does not scroll while the plan has no size, so the selected row is brought into
    // view once the first size arrives. Both ranges are refitted before that, as reveal() depends
    // on what is in view.
    const bool hadSize = hasSize();
    m_clientSize = size;
    m_rows.Update();
    m_days.Update();
    if (!hadSize && m_selectedRow)
        m_rows.reveal(m_selectedRow->Index());
}

int PlanModel::DayToPixel(int day, bool clip) const
{
    const int padding = m_days.Padding();
    // A column of Width() pixels stands for Step() days. With a grid of 200, no padding, first day
    // 10, width 30 and step 7, day 17 lies at 230 and day 12 at 200 + 60 / 7 = 208. Multiplying
    // first keeps the days within a step apart.
    const std::int64_t x =
        m_columns.Width() + padding + (std::int64_t{day} - m_days.First()) * m_days.Width() / m_days.Step();
    if (clip)
        return within(x, m_columns.Width() - padding, ClientWidth() + padding);
    return within(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int PlanModel::PixelToDay(int x) const
{
    return m_days.First() + floorOf(m_days.Step() * (x - m_columns.Width() - m_days.Padding()), m_days.Width());
}

int PlanModel::RowToPixel(int row) const
{
    const int header = m_columns.Height();
    return within((std::int64_t{row} - m_rows.First()) * m_rows.Height() + header, header - 10, ClientHeight() + 10);
}

int PlanModel::PixelToRow(int y) const
{
    return m_rows.First() + floorOf(y - m_columns.Height(), m_rows.Height());
}

TRow *PlanModel::GetRow(int y) const
{
    const int index = PixelToRow(y);
    // A y in the header gives an index before First(). Such a row may exist, scrolled out of view,
    // and must not be hit.
    return index < m_rows.First() ? nullptr : m_rows.at(index);
}

TColumn *PlanModel::GetCol(int x) const
{
    for (TColumn *column = m_columns.First(true); column; column = column->Next()) {
        if (column->Left() <= x && x <= column->Right())
            return column;
    }
    return nullptr;
}

TColumn *PlanModel::columnEdgeAt(int x) const
{
    constexpr int reach = 7;
    TColumn *column = GetCol(x);
    if (!column)
        return nullptr;
    // An edge belongs to the column on its left. For a column from 100 to 160, x = 105 gives the
    // previous column, 155 this one and 130 none. In a very narrow column the left edge wins.
    if (TColumn *previous = column->Prev(true); previous && x - column->Left() <= reach)
        return previous;
    return column->Right() - x <= reach ? column : nullptr;
}

bool PlanModel::CellRect(int column, int row, gui::Rect &rect) const
{
    const TColumn *found = m_columns.item(column);
    if (!found || !m_rows.shows(row, row))
        return false;
    rect = gui::Rect::bounds(found->Left(), RowToPixel(row), found->Width(), m_rows.Height());
    return true;
}

QFont PlanModel::textFont() const
{
    return {};
}

int PlanModel::TextWidth(const QString &text) const
{
    gui::Rect measured;
    // DT_CALCRECT measures into the rectangle instead of drawing, and DT_NOPREFIX counts an
    // ampersand as an ordinary character.
    gui::Canvas(textFont()).drawText(text, measured, DT_CALCRECT | DT_NOPREFIX);
    return measured.width();
}

void PlanModel::IterateVisibleRows(const std::function<void(TRow *)> &callback) const
{
    for (int index = m_rows.First(); TRow *row = m_rows.at(index); ++index) {
        // The first row that starts below the client area is still passed on, and the loop ends
        // after it. With a height of 100 and tops at 40, 80, 120 and 160, the callback gets the
        // first three.
        const bool belowEdge = row->getTop() > ClientHeight();
        callback(row);
        if (belowEdge)
            break;
    }
}

void PlanModel::InvalidateRow(int index)
{
    if (index >= m_rows.First() && index < m_rows.Last() && m_rows.at(index))
        m_rows.at(index)->Invalidate();
}

void PlanModel::InvalidateRect(QPoint a, QPoint b)
{
    repaintLater(gui::Rect::of(QRect::span(a, b)).inflated(5, 5));
}

void PlanModel::InvalidateRect(QPoint centre, int radius)
{
    repaintLater(gui::Rect::bounds(centre.x(), centre.y(), 0, 0).inflated(radius, radius));
}

void PlanModel::invalidateColumns(int left, int right)
{
    m_redraw = true;
    repaintLater({left, 0, right, ClientHeight()});
}

} // namespace QV

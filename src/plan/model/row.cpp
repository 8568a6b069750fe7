/*
 * Keeps the works of one row and finds which of them, or which end of one, lies at a pixel.
 * Positions are worked out from the plan's scale and scrolling on each call, so answers hold only
 * until the next scroll or zoom. GetHandlesFromCursor() takes the nearest end from
 * GetNearestWork(), then judges by action and bar length whether it is near enough.
 */
#include "plan/model/row.h"

#include "foundation/trees/smp_node_ex.h"
#include "plan/model/plan_model.h"

#include <limits>

namespace QV {
namespace {

// How many pixels beside a work or a handle still count as on it.
constexpr int workReach = 2;
// Also used around the whole of the selected work in GetWorkFromCursor(), so that its handles can
// be reached from outside the bar.
constexpr int handleReach = 20;
constexpr int snapReach = 60;

template <class Condition>
TWork *firstOf(std::span<TWork> works, Condition condition)
{
    const auto found = std::ranges::find_if(works, condition);
    return found == works.end() ? nullptr : &*found;
}

} // namespace

// The payload is read now because key() is compared after a rebuild, when the node can no longer
// be asked.
TRow::TRow(TRows &rows, Smp_Node_Ex *node, int index)
    : m_rows(rows)
    , m_node(node)
    , m_payload(node->data())
    , m_index(index)
{
}

PlanModel &TRow::plan() const
{
    return m_rows.plan();
}

TWork *TRow::AddWork(const TWork &work)
{
    TWork &added = m_works.emplace_back(work);
    added.row = this;
    return &added;
}

bool TRow::HasNormalWork() const
{
    return std::ranges::any_of(m_works, [](const TWork &work) { return work.kind == TWork::Normal; });
}

TWork *TRow::GetWork(const TLinkPoint &point)
{
    // If one work ends on the day on which another begins, the one added first is found.
    return firstOf(m_works, [&](const TWork &work) { return work.begin == point.day || work.end == point.day; });
}

int TRow::getTop() const
{
    // Not clamped, unlike PlanModel::RowToPixel(): a row scrolled out above gets a top above the
    // header.
    return (m_index - m_rows.First()) * m_rows.Height() + plan().Columns()->Height();
}

bool TRow::getVisible() const
{
    return m_rows.shows(m_index, m_index);
}

void TRow::Invalidate() const
{
    plan().InvalidateRect(0, getTop() - 1, plan().ClientWidth(), getTop() + m_rows.Height());
}

void TRow::InvalidateGantt() const
{
    plan().InvalidateRect(plan().Columns()->Width(), getTop(), plan().ClientWidth(), getTop() + m_rows.Height());
}

TWork *TRow::GetWorkFromCursor(int x)
{
    return firstOf(m_works, [&](const TWork &work) {
        // A milestone is widened by half the row height on both sides. At a height of 20 it
        // reaches 12 pixels, or 30 when selected.
        const int reach =
            (&work == plan().SelectedWork() ? handleReach : workReach) + (work.isMilestone() ? m_rows.Height() / 2 : 0);
        return plan().DayToPixel(work.begin) - reach < x && x < plan().DayToPixel(work.end) + reach;
    });
}

TWorkHit TRow::GetNearestWork(int x, int &distance, TWork *&work, bool onlySelected)
{
    TWorkHit hit = whNone;
    distance = std::numeric_limits<int>::max();
    work = nullptr;
    for (TWork &candidate : m_works) {
        if (onlySelected && &candidate != plan().SelectedWork())
            continue;
        for (const THandleType handle : {htBegin, htEnd}) {
            const int gap = std::abs(plan().DayToPixel(candidate.dayAt(handle)) - x);
            // Strictly less, so at equal distance the earlier work wins, and the beginning wins
            // over the end.
            if (gap < distance) {
                distance = gap;
                work = &candidate;
                hit = handle == htBegin ? whBegin : whEnd;
            }
        }
    }
    return hit;
}

TWorkHit TRow::GetHandlesFromCursor(int x, TWork *&work, TMouseAction action)
{
    int distance = 0;
    const TWorkHit nearest = GetNearestWork(x, distance, work, action == maGrab);
    if (nearest == whNone)
        return whNone;

    const int left = plan().DayToPixel(work->begin);
    const int right = plan().DayToPixel(work->end);
    // A short bar keeps its middle third for moving it.
    const int reach = action == maSnap      ? snapReach
                      : work->isMilestone() ? handleReach
                                            : std::min(handleReach, (right - left) / 3);
    // A bar from 100 to 130 has a reach of 10 unless snapping: x = 105 hits its beginning, while
    // 115 is inside. A summary gives no ends, only its inside.
    if (work->kind != TWork::Summary && distance < reach)
        return nearest;
    if (left < x && x < right)
        return whInside;
    // GetNearestWork() has set the work however far away it is, so a miss must clear it.
    work = nullptr;
    return whNone;
}

} // namespace QV

/*
 * Turns cell indexes into pixel positions and back for one axis of a grid with fixed cells at its
 * start and scrolled ones after them. Queries such as indexAt() and borderAt() walk the cells in
 * sight through forEachInSight(), which adds up pitch() from position 0. Changes go through
 * setters that keep m_fixedCount and m_first inside the axis. A setter that affects what is in
 * sight must also drop m_lastInSight, or isInSight() answers from the old layout.
 */
#include "platform/gui/grid/grid_axis.h"

#include <algorithm>

namespace gui {

namespace {

// Sizes come from stored layouts too; this keeps sums over a screenful of them far from overflow.
constexpr int maxSize = 1'000'000;

} // namespace

// Takes its arguments unchecked: fixedCount must lie from 0 to count - 1, because setFirst()
// clamps between those two bounds.
GridAxis::GridAxis(int count, int fixedCount, int defaultSize)
    : m_count(count)
    , m_fixedCount(fixedCount)
    , m_first(fixedCount)
    , m_defaultSize(defaultSize)
{
}

void GridAxis::setCount(int count)
{
    m_count = std::max(count, 1);
    // Comes before setFirst(), whose std::clamp() is undefined when its lower bound exceeds the
    // upper.
    m_fixedCount = std::min(m_fixedCount, m_count - 1);
    m_sizes.erase(m_sizes.lower_bound(m_count), m_sizes.end());
    setFirst(m_first);
}

void GridAxis::setFixedCount(int count)
{
    m_fixedCount = std::clamp(count, 0, m_count - 1);
    setFirst(m_fixedCount);
}

int GridAxis::size(int index) const
{
    const auto found = m_sizes.find(index);
    return found == m_sizes.end() ? m_defaultSize : found->second;
}

bool GridAxis::setSize(int index, int size)
{
    size = std::clamp(size, hidden, maxSize);
    if (index < 0 || index >= m_count || size == this->size(index))
        return false;
    if (size == m_defaultSize)
        m_sizes.erase(index);
    else
        m_sizes[index] = size;
    m_lastInSight.reset();
    return true;
}

void GridAxis::setDefaultSize(int size)
{
    // The lower bound is 0 rather than hidden, so the default cannot hide the whole axis.
    m_defaultSize = std::clamp(size, 0, maxSize);
    m_sizes.clear();
    m_lastInSight.reset();
}

// Cells of the default size have no entry and need none moved. indexAfterMove() gives different
// indexes different results, so no emplace() meets a taken key.
void GridAxis::moveSize(int from, int to)
{
    std::map<int, int> moved;
    for (const auto &[index, size] : m_sizes)
        moved.emplace(indexAfterMove(index, from, to), size);
    m_sizes = std::move(moved);
    m_lastInSight.reset();
}

void GridAxis::setLineWidth(int width)
{
    m_lineWidth = width;
    m_lastInSight.reset();
}

void GridAxis::setExtent(int extent)
{
    m_extent = extent;
    m_lastInSight.reset();
}

void GridAxis::setFirst(int index)
{
    m_first = std::clamp(index, m_fixedCount, m_count - 1);
    m_lastInSight.reset();
}

int GridAxis::firstShowing(int index) const
{
    if (index < m_fixedCount)
        return m_first;
    // A cell before m_first becomes the first itself; for a later one the axis scrolls just far
    // enough, and not at all if the cell is already whole.
    return index <= m_first ? index : std::max(m_first, firstEndingAt(index));
}

int GridAxis::fixedExtent() const
{
    int extent = 0;
    for (int index = 0; index < m_fixedCount; ++index)
        extent += pitch(index);
    return extent;
}

int GridAxis::usedExtent() const
{
    int extent = 0;
    forEachInSight([&](const Span &cell) { extent = cell.begin + pitch(cell.index); });
    return extent;
}

int GridAxis::visibleCount() const
{
    int count = 0;
    forEachInSight([&](const Span &cell) {
        if (cell.index >= m_first && cell.begin + pitch(cell.index) <= m_extent)
            ++count;
    });
    return count;
}

bool GridAxis::isInSight(int index) const
{
    if (!m_lastInSight) {
        // -1 stands for no cell in sight and fails the test below for every index. The visits run
        // in ascending order, so the last one leaves the highest index.
        m_lastInSight = -1;
        forEachInSight([this](const Span &cell) { m_lastInSight = cell.index; });
    }
    return index >= 0 && index <= *m_lastInSight && (index < m_fixedCount || index >= m_first);
}

std::optional<GridAxis::Span> GridAxis::span(int index) const
{
    return isInSight(index) ? span(index, index) : std::nullopt;
}

std::optional<GridAxis::Span> GridAxis::span(int from, int to) const
{
    std::optional<Span> result;
    forEachInSight([&](const Span &cell) {
        if (cell.index < from || cell.index > to)
            return;
        if (result)
            result->end = cell.end;
        else
            result = cell;
    });
    return result;
}

int GridAxis::indexAt(int position) const
{
    int found = -1;
    forEachInSight([&](const Span &cell) {
        if (position >= cell.begin && position < cell.begin + pitch(cell.index))
            found = cell.index;
    });
    return found;
}

std::optional<GridAxis::Span> GridAxis::borderAt(int position, int zone) const
{
    // With a zone of 5 and a line of 1, reach is 2 and positions from end - 2 to end + 2 match.
    // Where the zones of narrow cells overlap, the earlier cell wins.
    const int reach = std::max(zone - m_lineWidth, 0) / 2;
    const int width = std::max(zone, m_lineWidth);
    std::optional<Span> found;
    forEachInSight([&](const Span &cell) {
        const bool sizable = cell.index >= m_fixedCount && size(cell.index) != hidden;
        if (!found && sizable && position >= cell.end - reach && position < cell.end - reach + width)
            found = cell;
    });
    return found;
}

int GridAxis::pitch(int index) const
{
    const int cellSize = size(index);
    // A hidden cell loses its line too, while one of size 0 still takes the width of its line.
    return cellSize == hidden ? 0 : cellSize + m_lineWidth;
}

// Walks back from `last` while whole cells fit beside the fixed ones. With an extent of 100, no
// fixed cells and a pitch of 21, last 9 gives 6: four cells use 84, a fifth would need 105. Hidden
// cells are passed at no cost.
int GridAxis::firstEndingAt(int last) const
{
    const int room = m_extent - fixedExtent();
    int first = last;
    int used = pitch(last);
    // One cell is taken even when it is larger than the room.
    while (first > m_fixedCount && (used == 0 || pitch(first - 1) == 0 || used + pitch(first - 1) <= room))
        used += pitch(--first);
    return first;
}

// Moving 2 to 5 sends 3, 4 and 5 to 2, 3 and 4; moving 5 to 2 sends 2, 3 and 4 to 3, 4 and 5.
int indexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

} // namespace gui

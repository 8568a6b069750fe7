/*
 * Gathers areas by growing an earlier one where the new one fits, and appending otherwise. add()
 * finds the earlier areas through the row index, and store() keeps that index in step with the
 * list.
 */
#include "controls/grids/export/merged_areas.h"

#include <algorithm>

namespace {

XlsArea united(const XlsArea &a, const XlsArea &b)
{
    return {std::min(a.firstColumn, b.firstColumn), std::min(a.firstRow, b.firstRow),
            std::max(a.lastColumn, b.lastColumn), std::max(a.lastRow, b.lastRow)};
}

bool canJoin(const XlsArea &a, const XlsArea &b)
{
    const XlsArea both = united(a, b);
    const bool sameRows = a.firstRow == b.firstRow && a.lastRow == b.lastRow;
    const bool sameColumns = a.firstColumn == b.firstColumn && a.lastColumn == b.lastColumn;
    const bool overlap = a.firstColumn <= b.lastColumn && b.firstColumn <= a.lastColumn && a.firstRow <= b.lastRow &&
                         b.firstRow <= a.lastRow;
    // Columns 2-3 and 3-4 of one row join to 2-4, while 2-3 and 4-5 share no cell and stay apart.
    // If both rows and columns differ, the union would take in cells of neither area.
    return both == a || both == b || (overlap && (sameRows || sameColumns));
}

} // namespace

void MergedAreas::add(const XlsArea &area)
{
    std::set<std::size_t> candidates;
    for (int row = area.firstRow; row <= area.lastRow; ++row)
        candidates.insert(m_indexesByRow[row].begin(), m_indexesByRow[row].end());

    const auto found =
        std::ranges::find_if(candidates, [&](std::size_t index) { return canJoin(m_areas[index], area); });
    if (found != candidates.end()) {
        store(*found, united(m_areas[*found], area));
    } else {
        m_areas.emplace_back();
        store(m_areas.size() - 1, area);
    }
}

void MergedAreas::store(std::size_t index, const XlsArea &area)
{
    // A stored area is replaced only by a larger one that holds it, so the rows indexed for it
    // earlier stay right.
    m_areas[index] = area;
    for (int row = area.firstRow; row <= area.lastRow; ++row)
        m_indexesByRow[row].insert(index);
}

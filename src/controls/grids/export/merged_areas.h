#pragma once

#include "controls/grids/export/xls_workbook.h"

#include <set>

/// Collects areas to merge, and joins those that touch in a row or a column.
class MergedAreas {
public:
    /// The first area that holds the new one, lies in it or continues it takes it in; otherwise it is appended.
    void add(const XlsArea &area);
    const std::vector<XlsArea> &areas() const { return m_areas; }

private:
    void store(std::size_t index, const XlsArea &area);

    std::vector<XlsArea> m_areas;
    /// Only areas that share a row can be joined, so no others are examined.
    std::map<int, std::set<std::size_t>> m_indexesByRow;
};

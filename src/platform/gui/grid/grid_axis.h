// The columns, or the rows, of a grid: their sizes, which are fixed, and how far the others are scrolled.
#pragma once

#include <map>
#include <optional>

namespace gui {

/// Only sizes that differ from the default are stored, and no query looks further than one screen of cells,
/// so an axis of a million cells costs what one of fifty does.
class GridAxis {
public:
    /// The size of a cell that takes no room.
    static constexpr int hidden = -1;

    /// Where a cell lies on the screen; `end` is exclusive and is where its grid line starts.
    struct Span {
        int index = 0;
        int begin = 0;
        int end = 0;
    };

    GridAxis(int count, int fixedCount, int defaultSize);

    int count() const { return m_count; }
    /// At least 1. Fixed cells give way so that one cell scrolls; the sizes of removed cells are forgotten.
    void setCount(int count);

    int fixedCount() const { return m_fixedCount; }
    /// Below count(). Scrolls back to the start.
    void setFixedCount(int count);

    int size(int index) const;
    /// False when nothing changed or there is no such cell.
    bool setSize(int index, int size);
    int defaultSize() const { return m_defaultSize; }
    /// Gives every cell this size.
    void setDefaultSize(int size);
    /// Takes the size at `from` out and inserts it at `to`.
    void moveSize(int from, int to);

    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int width);
    /// The pixels there are to show cells in.
    void setExtent(int extent);

    /// The first cell shown after the fixed ones.
    int first() const { return m_first; }
    void setFirst(int index);
    /// The first() that shows the end of the axis.
    int maxFirst() const { return firstEndingAt(m_count - 1); }
    /// The first() nearest to the present one that shows the cell whole.
    int firstShowing(int index) const;

    /// The pixels the fixed cells take, with their lines.
    int fixedExtent() const;
    /// Where the last cell on the screen ends, with its line.
    int usedExtent() const;
    /// How many cells from first() on are shown whole.
    int visibleCount() const;

    /// Whole or in part; in constant time.
    bool isInSight(int index) const;
    /// Nothing for a cell that is scrolled out of sight. A hidden cell ends before it begins.
    std::optional<Span> span(int index) const;
    /// From the start of one cell to the end of another, as far as they are in sight.
    std::optional<Span> span(int from, int to) const;
    /// The cell at the position, its grid line included, or -1.
    int indexAt(int position) const;
    /// The cell whose far border lies within the zone centred on the position.
    std::optional<Span> borderAt(int position, int zone) const;

    /// Visits the cells in sight, hidden ones too: the fixed cells, then those from first() on.
    template <class Visitor>
    void forEachInSight(Visitor visit) const
    {
        int position = 0;
        for (int index = m_fixedCount > 0 ? 0 : m_first; index < m_count && position < m_extent;
             index = index + 1 == m_fixedCount ? m_first : index + 1) {
            visit(Span{index, position, position + size(index)});
            position += pitch(index);
        }
    }

private:
    int pitch(int index) const;
    int firstEndingAt(int last) const;

    int m_count;
    int m_fixedCount;
    int m_first;
    int m_defaultSize;
    int m_lineWidth = 1;
    int m_extent = 0;
    std::map<int, int> m_sizes;
    mutable std::optional<int> m_lastInSight; ///< forgotten by every change
};

/// Where the cell at `index` is after the one at `from` has moved to `to`.
int indexAfterMove(int index, int from, int to);

} // namespace gui

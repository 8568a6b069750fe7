// The rows that a command acts on: every checked row or, when none is checked, the current one.
//
//     GridIterator rows(grid);
//     for (int row = rows.GetFirst(); row != -1; row = rows.GetNext())
#pragma once

#include <QtGlobal>

class QV_standard_grid;

class GridIterator {
public:
    explicit GridIterator(QV_standard_grid *grid, bool clearAtEnd = false);
    /// Unchecks all rows, if that was asked for.
    ~GridIterator();
    Q_DISABLE_COPY_MOVE(GridIterator)

    /// The default row stands in for the current one, unless it is -1.
    int GetFirst(int defaultRow = -1);
    int GetNext();

private:
    QV_standard_grid *m_grid;
    int m_row = 0;
    bool m_clearAtEnd;
};

/// From the last row to the first.
class ReverseGridIterator {
public:
    explicit ReverseGridIterator(QV_standard_grid *grid);

    int GetFirst();
    int GetNext();

private:
    QV_standard_grid *m_grid;
    int m_row = 0;
};

// What the mouse is doing in a plan. Each kind of drag carries its own data.
#pragma once

#include "plan/model/column.h"
#include "plan/model/link.h"

#include <QPointer>

#include <variant>

namespace QV {

struct NoDrag {};

/// A link is being drawn from an end of the selected work.
struct LinkDrag {
    TLinkType fromEnd;
    int fromRow;
    int fromDay;
    int toRow;
    int toDay;
    bool snapped = false; ///< toDay is the end of a work
};

/// The selected work is being moved.
struct WorkMove {
    int grabOffset; ///< pixels from the work's beginning
    int grabX;      ///< the same from where the bar is cut off
    int delta = 0;  ///< in days
};

struct ColumnResize {
    QPointer<TColumn> column;
    int edgeX;
    int offset; ///< from the mouse to the edge
};

struct ColumnMove {
    QPointer<TColumn> column;
    int markerX;
    QPointer<TColumn> target;
};

/// No button is down: the mouse is over the lower half of the time header.
struct DayHint {
    int day = 0;
    QString text;
    TColor color = clWhite;
};

struct Pan {
    int firstDay; ///< at the press
    int x;
};

using Drag = std::variant<NoDrag, LinkDrag, WorkMove, ColumnResize, ColumnMove, DayHint, Pan>;

} // namespace QV

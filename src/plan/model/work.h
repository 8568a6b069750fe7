#pragma once

#include "platform/gui/color.h"
#include "platform/gui/rect.h"

namespace QV {

class TRow;

enum THandleType : int { htBegin, htEnd };

/// A bar, a milestone or a summary bracket in a row of the chart.
struct TWork {
    /// Any other kind is drawn as a normal work, but does not count as one and has no popup menu.
    enum Kind : int { Normal, Summary };

    TWork(int beginDay, int endDay, TColor fill)
        : begin(beginDay)
        , end(endDay)
        , color(fill)
    {
    }

    int begin;
    int end; ///< the day after the last one
    TColor color;
    int kind = Normal;
    TRow *row = nullptr;  ///< set by TRow::AddWork()
    std::int64_t tag = 0; ///< unless 0, finds the selected work again after a rebuild
    int userValue = 0;
    int startLimit = 0; ///< unless 0, the bar is hatched before this day
    int deadline = 0;   ///< unless 0, the bar is hatched after this day
    bool marked = false;

    bool isMilestone() const { return begin == end; }
    int dayAt(THandleType handle) const { return handle == htBegin ? begin : end; }

    // These need the row.
    bool getVisible() const;
    void Invalidate() const;
    /// The bar, as if the work were moved by some days.
    gui::Rect Rect(int dayOffset) const;
    QPoint GetHandlePoint(THandleType handle) const;
};

} // namespace QV

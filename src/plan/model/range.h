#pragma once

#include <QtCore/qnamespace.h>

namespace QV {

class PlanModel;

enum TScrollCode : int {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

/// A scrollable run of rows or days, of which First() to Last() are in view; the last one only in part.
class TRange {
public:
    virtual ~TRange() = default;
    Q_DISABLE_COPY_MOVE(TRange)

    /// Fits what is in view to the plan's size, sets the scroll bar and repaints.
    virtual void Update() = 0;
    virtual int getBegin() const = 0;
    virtual int getEnd() const = 0;
    virtual void setBegin(int begin) = 0;
    virtual void setEnd(int end) = 0;
    virtual void setFirst(int first);

    PlanModel &plan() const { return m_plan; }
    Qt::Orientation ScrollBar() const { return m_scrollBar; }
    int First() const { return m_first; }
    int Last() const { return m_last; }
    /// Of one line scroll.
    int Step() const { return m_step; }
    bool ExceedsPage() const { return m_exceedsPage; }

    int wholeInView() const { return m_last - m_first; }
    int pageSize() const { return wholeInView() + 1; }
    /// The furthest that the range scrolls; its beginning when it is shorter than a page.
    int maxFirst() const;
    /// Whether any of from..to is in view.
    bool shows(int from, int to) const { return from <= m_last && to >= m_first; }

    /// The position counts for scPosition and scTrack.
    void Scroll(int position, TScrollCode code);
    void scrollTo(int first) { Scroll(first, scPosition); }
    void updateScroll();

protected:
    TRange(PlanModel &plan, Qt::Orientation scrollBar)
        : m_plan(plan)
        , m_scrollBar(scrollBar)
    {
    }

    /// Stores the value and, when it is a new one, updates.
    void change(int &property, int value);

    PlanModel &m_plan;
    int m_first = 0;
    int m_last = 0;
    int m_step = 1;

private:
    int targetOf(int position, TScrollCode code) const;

    Qt::Orientation m_scrollBar;
    bool m_exceedsPage = false;
};

} // namespace QV

#pragma once

#include "plan/model/range.h"

namespace QV {

enum TViewType : int { vtDays = 1, vtWeeks, vtMonths };

/// The time scale. A step is one day, one week or four weeks, by the view type.
class TDays : public TRange {
public:
    explicit TDays(PlanModel &plan)
        : TRange(plan, Qt::Horizontal)
    {
    }

    void Update() override;
    int getBegin() const override { return m_begin; }
    int getEnd() const override { return m_end; }
    /// The first day in view moves along.
    void setBegin(int day) override;
    void setEnd(int day) override { change(m_end, day); }

    /// Of one step, in pixels.
    int Width() const { return m_width; }
    void setWidth(int width);
    /// The pixels between the grid and the first day.
    int Padding() const { return m_padding; }
    TViewType ViewType() const { return m_viewType; }
    void setViewType(TViewType type, bool force = false);

    /// Chooses the view type and width with which the whole range takes about so many pixels.
    void fitInto(int pixels);

private:
    int m_width = 19;
    int m_padding = 20;
    int m_begin = 0;
    int m_end = 0;
    TViewType m_viewType = vtDays;
};

} // namespace QV

#pragma once

#include "plan/model/range.h"
#include "plan/model/row.h"

#include <memory>
#include <unordered_map>

namespace QV {

class TRows : public TRange {
public:
    explicit TRows(PlanModel &plan)
        : TRange(plan, Qt::Vertical)
    {
    }

    void Update() override;
    int getBegin() const override { return 0; }
    int getEnd() const override { return Count(); }
    void setBegin(int /*begin*/) override {}
    void setEnd(int /*end*/) override {}

    int Height() const { return m_height; }
    void setHeight(int height) { change(m_height, std::max(height, 1)); }
    int Margin() const { return m_margin; }
    void setMargin(int margin) { change(m_margin, margin); }

    int Count() const { return static_cast<int>(m_rows.size()); }
    /// Null for an index out of range.
    TRow *at(int index) const { return index >= 0 && index < Count() ? m_rows[index].get() : nullptr; }
    /// The index of the node's row, or -1.
    int GetRow(const Smp_Node_Ex *node) const;
    /// The row that carries the key's payload or, failing that, its node.
    TRow *find(RowKey key) const;

    /// True when the last row ends above the plan's lower edge.
    bool endInView() const { return m_last == Count(); }
    /// Scrolls as little as shows the row whole.
    void reveal(int index);

private:
    // Only a rebuild changes the rows: selection and links point into them.
    friend class PlanModel;

    TRow *Add(Smp_Node_Ex *node);
    void Clear();

    std::vector<std::unique_ptr<TRow>> m_rows;
    std::unordered_map<const void *, int> m_indexOfNode;
    int m_height = 24;
    int m_margin = 4;
};

} // namespace QV

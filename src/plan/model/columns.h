#pragma once

#include "plan/model/column.h"

#include <functional>

namespace QV {

class PlanModel;

/// The columns of a plan's grid, from left to right.
class TColumns : public platform::CollectionOf<TColumn> {
public:
    /// Negative when the first column belongs before the second.
    using Comparison = std::function<int(const TColumn *, const TColumn *)>;

    explicit TColumns(PlanModel &plan)
        : m_plan(plan)
    {
    }

    PlanModel *getPlan() const { return &m_plan; }

    /// Of the visible columns together; the chart begins there.
    int Width() const { return m_width; }
    /// Of the header.
    int Height() const { return m_height; }
    void setHeight(int height);
    /// The least that the user can drag a column to.
    int MinWidth() const { return m_minWidth; }
    void setMinWidth(int width) { m_minWidth = width; }
    /// The keyboard does not reach columns below this index.
    int FirstNavigable() const { return m_firstNavigable; }
    void setFirstNavigable(int index) { m_firstNavigable = std::max(index, 0); }

    // Width and visibility given here are the defaults that the column dialog restores.
    TColumn *Add() { return add(); }
    TColumn *Add(const QString &caption, const QString &mask, bool visible);
    TColumn *Add(const QString &caption, int width, bool visible);
    TColumn *Add(const QString &caption, bool visible) { return Add(caption, 0, visible); }
    TColumn *Add(const QString &caption, const char *mask) = delete; // it would be taken for `visible`

    TColumn *getItem(int index) const { return item(index); }
    void setItem(int index, const TColumn &source);
    TColumn *getId(int id) const { return findItemId(id); }
    void Assign(const TColumns &source);

    /// The visible column at either end, or null; below the first navigable index only with `all`.
    TColumn *First(bool all) const { return visibleFrom(all ? 0 : m_firstNavigable); }
    TColumn *Last(bool all) const { return visibleBefore(count(), all); }

    static int compareId(const TColumn *a, const TColumn *b) { return a->id() - b->id(); }
    void Sort(const Comparison &comparison);
    /// Restores the order of creation.
    void Default() { Sort(compareId); }
    /// Lays the columns out anew. Every change does that by itself.
    void Update();

    /// Order, widths and visibility, under a name in the user's settings. Failures are silent.
    void Save(const QString &name) const;
    /// False, with nothing changed, when what is stored is no layout of these columns.
    bool Load(const QString &name);
    /// Lets the user order, show and hide the columns.
    void ShowDialog();

protected:
    void update(platform::CollectionItem * /*item*/) override { Update(); }

private:
    friend class TColumn;

    TColumn *visibleFrom(int index) const;
    TColumn *visibleBefore(int index, bool all) const;

    PlanModel &m_plan;
    int m_width = 0;
    int m_height = 50;
    int m_minWidth = 15;
    int m_firstNavigable = 1;
};

} // namespace QV

#pragma once

#include "plan/model/work.h"

#include <span>
#include <vector>

class Smp_Node_Ex;

namespace QV {

class PlanModel;
class TRows;
struct TLinkPoint;

/// The part of a work that an x falls on.
enum TWorkHit : int { whBegin, whEnd, whInside, whNone };

/// What a row is recognised by after a rebuild. Only for comparing: by then the node may be gone.
struct RowKey {
    const void *node = nullptr;
    const void *payload = nullptr;
};

/// A node with its works. Rows live until the next rebuild.
class TRow {
public:
    enum TMouseAction : int {
        maDrop, ///< a link is let go: any work
        maGrab, ///< the selected work only
        maSnap, ///< a link is being drawn: any work, from further away
    };

    TRow(TRows &rows, Smp_Node_Ex *node, int index);
    Q_DISABLE_COPY_MOVE(TRow)

    Smp_Node_Ex *Node() const { return m_node; }
    RowKey key() const { return {m_node, m_payload}; }
    int Index() const { return m_index; }
    TRows &Rows() const { return m_rows; }
    PlanModel &plan() const;

    std::span<TWork> Works() { return m_works; }
    /// For OnGetWorks. Pointers to the row's earlier works become invalid.
    TWork *AddWork(const TWork &work);
    TWork *AddWork(int begin, int end, TColor color) { return AddWork(TWork(begin, end, color)); }
    bool HasNormalWork() const;
    /// The first work that begins or ends on the point's day.
    TWork *GetWork(const TLinkPoint &point);

    int getTop() const;
    bool getVisible() const;
    void Invalidate() const;
    void InvalidateGantt() const;

    TWork *GetWorkFromCursor(int x);
    /// The end of a work that is nearest to x: whBegin, whEnd, or whNone when there is no work.
    TWorkHit GetNearestWork(int x, int &distance, TWork *&work, bool onlySelected);
    /// With whNone the work is null.
    TWorkHit GetHandlesFromCursor(int x, TWork *&work, TMouseAction action);

private:
    TRows &m_rows;
    Smp_Node_Ex *m_node;
    const void *m_payload;
    std::vector<TWork> m_works;
    int m_index;
};

} // namespace QV

// A small schedule that owns the data of a plan, with or without a window.
#pragma once

#include "foundation/trees/smp_node_ex.h"
#include "plan/model/plan_model.h"
#include "support/test.h"

#include <deque>

namespace QV {

/// Twenty top nodes, of which the first has two collapsed children. With a client size of 800 by 290 the chart starts
/// at x 200, day 0 at x 220, a day is 20 pixels wide and ten rows fit.
///
///     row 1: a bar over days 2-7      row 2: a bar over days 10-15
///     row 3: a milestone on day 20    row 4: a summary over days 2-15
class Schedule {
public:
    struct Task {
        QString text;
        std::vector<TWork> works;
        std::unique_ptr<Smp_Node_Ex> node;
    };

    static constexpr TColor barColor = 0xC08040;

    explicit Schedule(PlanModel &plan)
    {
        for (int index = 0; index < 20; ++index) {
            Task &task = tasks.emplace_back();
            task.text = QString::number(index);
            task.node = std::make_unique<Smp_Node_Ex>(&task);
            if (index > 0)
                node(index - 1)->add_next(node(index));
        }
        for (Task &child : m_children)
            node(0)->add_last_child(new Smp_Node_Ex(&child));
        addWork(1, 2, 7);
        addWork(2, 10, 15);
        addWork(3, 20, 20);
        addWork(4, 2, 15).kind = TWork::Summary;

        plan.Columns()->Add("No.", 40, true);
        plan.Columns()->Add("Name", 100, true)->setDrawTree(true);
        plan.Columns()->Add("Value", 60, true)->setEditor(etText);
        plan.Days()->setWidth(20);
        plan.Days()->setEnd(200);
        plan.OnCellSetData = [](PlanModel *, TCell &cell) { cell.value.text = taskOf(cell.row).text; };
        plan.OnGetWorks = [](PlanModel *, TRow *row) {
            for (const TWork &work : taskOf(row).works)
                row->AddWork(work);
        };
        plan.OnGetLinks = [this](PlanModel *, TLinks &planLinks) {
            for (const TLink &link : links)
                planLinks.Add(link);
        };
        plan.setRoot(node(0));
    }

    static Task &taskOf(const TRow *row) { return *static_cast<Task *>(row->Node()->data()); }
    Smp_Node_Ex *node(int index) { return tasks[index].node.get(); }

    TWork &addWork(int task, int begin, int end)
    {
        TWork &work = tasks[task].works.emplace_back(begin, end, barColor);
        work.tag = 100 + task;
        return work;
    }

    /// From the end of one task's work to the beginning of another's.
    TLink &addLink(int from, int to)
    {
        TLink &link = links.emplace_back(node(from), node(to));
        link.from.type = ltStop;
        link.from.day = tasks[from].works.at(0).end;
        link.to.day = tasks[to].works.at(0).begin;
        link.offset = link.to.day - link.from.day;
        return link;
    }

    std::deque<Task> tasks;
    std::deque<TLink> links;

private:
    Task m_children[2];
};

/// The ids of the columns from left to right.
inline std::vector<int> orderOf(const TColumns &columns)
{
    std::vector<int> ids;
    for (int index = 0; index < columns.count(); ++index)
        ids.push_back(columns.item(index)->id());
    return ids;
}

} // namespace QV

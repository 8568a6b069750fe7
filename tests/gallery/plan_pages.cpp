// The schedule of a small office building in the plan's three views. Works can be moved and linked, and names edited.
#include "gallery/gallery.h"

#include "foundation/trees/smp_node_ex.h"
#include "foundation/trees/smp_tree.h"
#include "plan/column_dialog.h"
#include "plan/plan.h"
#include "platform/gui/icons.h"

#include <QBoxLayout>
#include <QCoreApplication>

using namespace QV;

namespace {

// A task is known by its place in the vector: after holds an index, the number shown is the index
// plus one, and nodes keep the task's address. So the vector must not grow, shrink or be reordered
// once the nodes exist.
struct Task {
    QString name;
    // Counted in days from 0. The end is begin + days and is not part of the task: the excavation
    // takes days 4 to 10 and ends at 11, where the footings begin.
    int begin = 0;
    int days = -1;  ///< 0 for a milestone; a stage has none and spans the tasks after it
    int after = -1; ///< the index of the task that it waits for
    bool critical = false;
    int deadline = 0;
    bool done = false;
    Smp_Node_Ex *node = nullptr;

    bool isStage() const { return days < 0; }
};

// Stages count in the indexes too: the slab's 5 is "Foundations inspected". Inserting a row means
// raising each after that points at or past it. The first entry has to be a stage, as the tasks
// that follow hang below it.
std::vector<Task> officeBuilding()
{
    return {
        {"Groundworks"},
        {.name = "Site set-up", .begin = 0, .days = 4, .done = true},
        {.name = "Excavation", .begin = 4, .days = 7, .after = 1, .done = true},
        {"Drainage", 14, 5, 2},
        {"Footings", 11, 13, 2, false, 22},
        {"Foundations inspected", 25, 0, 4},
        {"Structure"},
        {"Ground floor slab", 28, 18, 5},
        {"Columns and walls", 49, 39, 7, true},
        {"Upper floors", 77, 46, 8},
        {"Roof", 126, 32, 9, false, 150},
        {"Topping out", 161, 0, 10},
        {"Fit-out"},
        {"Facade and windows", 133, 67},
        {"Building services", 168, 88, 11},
        {"Plaster and screed", 203, 46, 13},
        {"Finishes", 259, 60, 14},
        {"Handover", 326, 0, 16},
    };
}

gui::ImageList *imagesOf(QObject &owner, std::initializer_list<const char *> names)
{
    // The folder is found from the program's own place and is set before the first icon is asked
    // for.
    gui::setIconFolder(QCoreApplication::applicationDirPath() + "/../plugins/pentrova_data/images");
    auto *images = new gui::ImageList({16, 16}, &owner);
    for (const char *name : names)
        images->add(gui::icon(name));
    return images;
}

class BuildingPlan : public TPlan {
public:
    explicit BuildingPlan(QWidget &page)
        : TPlan(&page)
    {
        setImages(imagesOf(*this, {"check-off", "check-on", "move-up", "move-down", "reset", "edit", "remove"}));
        setCheckImages(imagesOf(*this, {"check-off", "check-on", "check-off", "check-mixed"}));
        // The numbers are positions in the list passed to setImages above: 0 is "check-off", 1
        // "check-on", 5 "edit" and 6 "remove".
        for (const auto &[which, index] : {std::pair(imUnChecked, 0), {imChecked, 1}, {imDeadline, 6}, {imLink, 5}})
            setImageIndex(which, index);

        // The columns are added in the order of ColumnId, whose values fill compares with the
        // column ids.
        Columns()->Add("No.", 44, true);
        Columns()->Add("Task", "Foundations inspected, indented", true)->setDrawTree(true);
        Columns()->Add("Length\nin days", "0000", true)->setEditor(etNumber);
        Columns()->Add("Done", 44, true)->setEditor(etBool);
        Columns()->getId(Name)->setEditor(etText);

        setStartDate(platform::toDayNumber({2027, 3, 1}));
        setWithoutDate(false);
        // Reads the start date back, so it has to be set before this.
        SetDateLabels(StartDate(), StartDate() + 325);
        Days()->setEnd(420);

        // The plan asks for its cells, works and links through these callbacks, and the tasks are
        // the only place where the data is kept. A handler that changes a task therefore just
        // calls ForceRedraw, and the new values are fetched.
        OnCellSetData = [this](PlanModel *, TCell &cell) { fill(cell); };
        OnGetWorks = [this](PlanModel *, TRow *row) { addWork(*row); };
        OnGetLinks = [this](PlanModel *, TLinks &links) { addLinks(links); };
        OnEditorExit = [this](PlanModel *, TRow *row, TColumn *, TEditorValue &value) { return edit(*row, value); };
        OnMoveWork = [this](PlanModel *, TWork *work, int days) {
            // The argument is a shift, not a new date. Tasks that wait for this one keep their
            // begin, and only the offset of their links changes.
            taskOf(*work->row).begin += days;
            ForceRedraw();
        };
        OnSetLink = [this](PlanModel *, TWork *from, TLinkType, TWork *to, TLinkType) {
            // A task waits for one other at most, so a new link replaces the former one. The link
            // types are ignored, as addLinks gives them out itself. Taking 1 from the number gives
            // the index.
            taskOf(*to->row).after = numberOf(*from->row) - 1;
            ForceRedraw();
        };

        Smp_Node *stage = nullptr;
        // Goes by reference, since the node keeps the address of the task itself. Each stage
        // becomes a root, and the tasks up to the next stage become its children.
        for (Task &task : m_tasks) {
            task.node = new Smp_Node_Ex(&task);
            task.node->set_expanded(true);
            if (task.isStage())
                stage = m_tree.add_root(task.node);
            else if (stage)
                stage->add_last_child(task.node);
        }
        // The first task is the first stage, so its node is the first root of the tree.
        setRoot(m_tasks.front().node);
    }

private:
    enum ColumnId { Number, Name, Length, Done };

    static Task &taskOf(const TRow &row) { return *static_cast<Task *>(row.Node()->data()); }
    // The distance from the start of the vector gives the index: "Excavation" is at 2 and gets
    // number 3. This works only for tasks that lie in m_tasks.
    int numberOf(const TRow &row) const { return static_cast<int>(&taskOf(row) - m_tasks.data()) + 1; }

    void fill(TCell &cell) const
    {
        const Task &task = taskOf(*cell.row);
        const int column = cell.column->id();
        cell.fontStyle.bold = task.isStage();
        cell.value.checked = task.done;
        // Names are aligned left because they are drawn with the tree, and the other columns
        // right.
        cell.format = column == Name ? DT_SINGLELINE : DT_SINGLELINE | DT_RIGHT;
        if (column == Number) {
            cell.value.text = QString::number(numberOf(*cell.row));
            cell.drawFlags |= TCell::Header;
        } else if (column == Name) {
            cell.value.text = task.name;
        } else if (task.isStage()) {
            // Reached only for the length and done columns, so the name of a stage can still be
            // edited.
            cell.state = TCell::ReadOnly;
        } else if (column == Length) {
            cell.value.text = QString::number(task.days);
        }
    }

    // Tells the columns apart by the type of their editor, so two columns with the same type would
    // need another test. A length above 999 is cut to 999.
    bool edit(const TRow &row, const TEditorValue &value)
    {
        Task &task = taskOf(row);
        if (value.type == etText)
            task.name = value.text;
        else if (value.type == etNumber)
            task.days = std::min(value.number, 999);
        else
            task.done = value.checked;
        ForceRedraw();
        return true;
    }

    void addWork(TRow &row) const
    {
        const Task &task = taskOf(row);
        TWork *work = row.AddWork(task.begin, task.begin + task.days, task.done ? 0x8CCB8C : 0xE6B478);
        work->tag = numberOf(row);
        work->marked = task.critical;
        work->deadline = task.deadline;
        if (!task.isStage())
            return;
        work->kind = TWork::Summary;
        work->color = 0xB0A090;
        // Starts at the largest number so that the first child replaces it. "Structure" then gets
        // 28 from its slab, and its end rises over 46, 88, 123 and 158 to 161. A stage needs at
        // least one child for this to give a usable begin.
        work->begin = std::numeric_limits<int>::max();
        for (Smp_Node *child = task.node->first_child(); child; child = child->next_sibling()) {
            const Task &part = *static_cast<Task *>(static_cast<Smp_Node_Ex *>(child)->data());
            work->begin = std::min(work->begin, part.begin);
            work->end = std::max(work->end, part.begin + part.days);
        }
    }

    // Builds the links anew from the tasks, each from the end of one to the begin of the other.
    void addLinks(TLinks &links) const
    {
        for (const Task &task : m_tasks) {
            if (task.after < 0)
                continue;
            const Task &before = m_tasks[task.after];
            TLink link(before.node, task.node);
            link.from.type = ltStop;
            link.from.day = before.begin + before.days;
            link.to.day = task.begin;
            // The slab ends at 28 + 18 = 46 and the walls begin at 49, an offset of 3. It is
            // negative where tasks overlap: the walls end at 88 and the upper floors begin at 77,
            // which gives -11.
            link.offset = link.to.day - link.from.day;
            link.workingDays = true;
            links.Add(link);
        }
    }

    // Declared before the tree, so it is destroyed after it and the nodes do not outlive the tasks
    // they point to.
    std::vector<Task> m_tasks = officeBuilding();
    Smp_Tree m_tree;
};

void addPlan(QWidget &page, TViewType view, int stepWidth, int selectedRow)
{
    auto *plan = new BuildingPlan(page);
    (new QVBoxLayout(&page))->addWidget(plan);
    // Replaces the size that was set before the page was built, which makes the picture of a plan
    // larger than the others.
    page.resize(1100, 560);
    plan->Days()->setViewType(view);
    plan->Days()->setWidth(stepWidth);
    plan->setBillingPeriod({.begin = 0, .end = 31, .shown = view == vtWeeks});
    plan->SelectRow(selectedRow);
    // Takes the first work of the row selected just above. There is one, because addWork adds a
    // work to each row, stages included.
    plan->SelectWork(&plan->SelectedRow()->Works().front());
}

const gallery::Page days("plan-days", [](QWidget &page) { addPlan(page, vtDays, 22, 3); });
const gallery::Page weeks("plan-weeks", [](QWidget &page) { addPlan(page, vtWeeks, 24, 7); });
const gallery::Page months("plan-months", [](QWidget &page) { addPlan(page, vtMonths, 56, 14); });

const gallery::Page columns("plan-columns", [](QWidget &page) {
    auto *plan = new BuildingPlan(page);
    // This plan is never seen; it only supplies the dialog with columns and images.
    plan->hide();
    // Done before LoadColumns, so that the dialog meets a column that is not shown.
    plan->Columns()->item(3)->setVisible(false);
    auto *dialog = new QV::TColumnDialog(&page);
    // Makes the dialog an ordinary child of the page instead of a window, so it appears within the
    // page and in its picture. Changing the flags hides a widget, so show has to come later.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setImages(plan->Images());
    dialog->setCheckImages(plan->CheckImages());
    dialog->LoadColumns(plan->Columns());
    dialog->move(20, 20);
    dialog->show();
});

} // namespace

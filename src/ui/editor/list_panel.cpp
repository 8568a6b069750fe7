// The list panel's rows and commands.
#include "ui/editor/list_panel.h"

#include "engine/objects/info.h"
#include "platform/gui/actions.h"

#include <QAction>

// Shows the objects of a predicate::List as grid rows and runs the commands that add, remove and
// colour them. updateView() is the full refresh: it copies the ids out of m_list, sorts the copy,
// sizes the grid and decides which actions are enabled. Rows are turned into ids through
// m_objects, so a row number stands for the same object only until the next refresh or sort.
// Commands take their ids from chosenObjects(), change m_list and report a real change through
// dataWasChanged(). The actions are created first, because the buttons refer to them by name.
TlistPanel::TlistPanel(QWidget *parent)
    : GridPanel(parent)
{
    createActions();
    addButtons({
        {"buttonAddSelected", "actionAddSelected", ToolButtonRow::ImageAndCaption},
        {"buttonRemove", "actionRemove", ToolButtonRow::ImageAndCaption},
        {"buttonSelectAll", "actionSelectAll"},
        {"separator"},
        {"buttonAssignColor", "actionAssignColor"},
        {"buttonUpdateColors", "actionUpdateColors"},
        {"separator1"},
        {"buttonAutoSelect", "actionAutoSelect", ToolButtonRow::ImageAndCaption},
    });
}

TlistPanel::~TlistPanel()
{
    destroyGrid();
}

void TlistPanel::createActions()
{
    // Auto-select is the one checkable action. Its handler only renews the buttons; the state
    // itself is read by autoSelect() when a row is picked or checked.
    const std::vector<gui::ActionRow> rows{
        {"actionAddSelected", "text.AddSelected.ListSelector", "text.AddSelected.ListSelector", "add-objects", "Ctrl+M",
         command([this] { actionAddSelectedExecute(); })},
        {"actionRemove", "text.Remove.ListSelector", "text.Remove.ListSelector", "remove-objects", "Del",
         command([this] { actionRemoveExecute(); })},
        {"actionSelectAll", "text.SelectAll.ListSelector", "text.SelectAll.ListSelector", "select-all", "Ctrl+A",
         command([this] { grid().CheckAll(); })},
        {"actionAutoSelect", "text.AutoSelect.ListSelector", "text.AutoSelect.ListSelector", "auto-select", "",
         command([this] { setButtonsState(-1); }), /*checkable=*/true},
        {"actionUpdateColors", "text.UpdateColors", ".hint", "color-matching", "",
         command([this] { actionUpdateColorsExecute(); })},
        {"actionRestoreDefaultColors", "text.RestoreDefaultColors", ".hint", "reset-coloring", "",
         command(actionRestoreDefaultColorsExecute)},
        {"actionAssignColor", "text.AssignColorListPanel", ".hint", "assign-color", "",
         command([this] { actionAssignColorExecute(); })},
        {"actionRemoveColor", "text.RemoveColorListPanel", ".hint", "remove-color", "",
         command([this] { assignColor(chosenObjects(), objects::NoColor); })},
    };
    gui::addActions(*this, rows);
}

void TlistPanel::initControls()
{
    initGrid();
    setGridMenu("listPanelPopupMenu",
                {"actionAddSelected", "actionRemove", "actionSelectAll", "-", "actionAssignColor", "actionRemoveColor",
                 "actionUpdateColors", "actionRestoreDefaultColors", "-", "actionAutoSelect"});
}

void TlistPanel::updateView()
{
    // The order matters: sorting needs the new ids, and the grid needs their number. The buttons
    // come last, because setupGrid() clears the checks that chosenRows() looks at.
    updateObjectsVectors();
    sortObjectVector();
    setupGrid();
    setButtonsState(-1);
}

void TlistPanel::updateObjectsVectors()
{
    // Without a list there are no rows, so chosenObjects() is empty and the loops over it never
    // reach the null m_list.
    m_objects = m_list ? m_list->getObjectsVector() : objects::ObjectIds();
}

void TlistPanel::sortObjectVector()
{
    Sorter sorter(m_objects, objectsInfo.getObjectsInfo(m_objects), objectsInfo.getObjectsInfo2(m_objects));
    sorter.sort(getSortTypeByColumn(grid().getSortColId()), grid().SortColType() == sctUp);
}

Sorter::SortBy TlistPanel::getSortTypeByColumn(int column)
{
    // The column number is cast as it is, so the values of Sorter::SortBy must agree with Column
    // from EntityColumn (1) to GuidColumn (4). CheckColumn (0) and ColorColumn (5) fall outside
    // and give None.
    return column >= EntityColumn && column <= GuidColumn ? static_cast<Sorter::SortBy>(column) : Sorter::SortBy::None;
}

void TlistPanel::setupGrid()
{
    // The rows have no nodes.
    grid().setAdditionalsRows(static_cast<int>(m_objects.size()));
    // Room for the check mark and the highest row number.
    grid().set_width(CheckColumn, std::max(grid().Columns().item(CheckColumn)->Width,
                                           grid().FindColWidth("88" + QString::number(m_objects.size()), {}, 0)));
    grid().ForceRedraw();
    // A row may now show another object, and a check left over from before would aim the next
    // command at it.
    grid().ClearChecks();
}

std::optional<viewer::ObjectId> TlistPanel::objectAt(int row) const
{
    // With one fixed row and three objects, rows 1 to 3 give indexes 0 to 2. The header gives -1
    // and row 4 gives 3, and both yield nothing.
    const int index = row - grid().FixedRows();
    return index >= 0 && index < std::ssize(m_objects) ? std::optional(m_objects[index]) : std::nullopt;
}

objects::ObjectIds TlistPanel::chosenObjects(int row) const
{
    objects::ObjectIds ids;
    for (const int chosen : chosenRows(row)) {
        if (const std::optional id = objectAt(chosen))
            ids.push_back(*id);
    }
    return ids;
}

void TlistPanel::selectObjects(int row) const
{
    objects::ObjectIds ids = chosenObjects(row);
    // Zero ids are dropped. If none remain, the viewer is not called and its selection stays as it
    // was.
    std::erase(ids, 0);
    if (!ids.empty())
        objectsInfo.selectObjects(ids, /*select=*/true, /*resetOthers=*/true);
}

bool TlistPanel::canRemoveAnyColor(int row) const
{
    return std::ranges::any_of(chosenObjects(row),
                               [this](viewer::ObjectId id) { return m_list->getObjectColor(id) != objects::NoColor; });
}

bool TlistPanel::autoSelect() const
{
    return action("actionAutoSelect").isChecked();
}

void TlistPanel::setButtonsState(int row)
{
    action("actionAddSelected").setEnabled(m_list && objectsInfo.getSelectedCount() > 0);
    // These three depend on the given row alone, whereas removing a colour depends on the checked
    // rows when there are any.
    for (const char *name : {"actionRemove", "actionAssignColor", "actionUpdateColors"})
        action(name).setEnabled(objectAt(row == -1 ? grid().Row() : row).has_value());
    action("actionRemoveColor").setEnabled(canRemoveAnyColor(row));
}

void TlistPanel::actionAddSelectedExecute()
{
    objects::ObjectIds ids;
    objectsInfo.getSelectedObjects(ids);
    if (m_list->addObjects(ids) > 0)
        dataWasChanged(true);
    updateView();
}

void TlistPanel::actionRemoveExecute()
{
    bool removed = false;
    // The ids are collected once, before the first removal, and |= does not short-circuit, so
    // removeObject() runs for each of them.
    for (const viewer::ObjectId id : chosenObjects())
        removed |= m_list->removeObject(id);
    if (removed)
        dataWasChanged(true);
    updateView();
}

void TlistPanel::actionAssignColorExecute()
{
    // The rows are read only after the dialog has returned a colour. An empty result may mean that
    // the panel is gone, so nothing of it is touched then.
    if (const std::optional color = chooseColor(objects::NoColor))
        assignColor(chosenObjects(), *color);
}

void TlistPanel::assignColor(const objects::ObjectIds &ids, objects::Argb color)
{
    bool found = false;
    for (const viewer::ObjectId id : ids)
        found |= m_list && m_list->setObjectColor(id, color);
    if (found)
        dataWasChanged(true);
    // Colours are no sort key, so a repaint is enough, and the checks and row order survive. The
    // buttons follow because a colour to remove may have appeared or gone.
    grid().Invalidate();
    setButtonsState(-1);
}

void TlistPanel::actionUpdateColorsExecute() const
{
    // It must be a named local that lives through the loop; a temporary would end before the first
    // colour is set.
    const objects::UpdateScope oneRedraw(objectsInfo);
    for (const viewer::ObjectId id : chosenObjects())
        objectsInfo.setObjectColor(id, m_list->getObjectColor(id));
}

// The groups grid: its cells, its chosen rows, and renaming in place.
#include "controls/edits/qv_line_edit.h"
#include "controls/grids/grid_iterator.h"
#include "controls/grids/qv_tree_grid.h"
#include "engine/model/group_manager.h"
#include "platform/gui/icons.h"
#include "ui/common/gfx.h"
#include "ui/main_window/form_pentrova.h"

namespace {

constexpr TColor editedTextColor = 0x808080;

// The cast is unchecked, so it relies on the grid keeping an Smp_Node pointer in cell.data. The
// result can be null, and gridCellData tests for that.
Node *nodeOf(const GridCellData &cell)
{
    return Node::of(static_cast<Smp_Node *>(cell.data));
}

} // namespace

void TformPentrova::initGrid()
{
    // In the order of Column.
    static constexpr GRID_COLUMN columns[] = {
        {.id = "None", .width = 30},
        {"OrdinalNo", u"column.GridGroupsOrdinalNo", u"888"},
        {"Type", u"column.GridGroupsType", u"888888"},
        {"ObjectsCount", u"column.GridGroupsObjectsCount", u"888888"},
        // Narrower, the names break inside their words and the rows grow tall.
        {"Name", u"column.GridGroupsName", u"8888888888888888"},
        {"Guid", u"column.GridGroupsGuid", u"888888888888888888888888888"},
        {.id = "Color", .caption = u"column.GridGroupsColor", .width = 50},
    };
    // The column count follows the table, so its seven entries give 7. The two rows are the fixed
    // header and one row below it.
    const INIT_GRID setup{.colCount = std::size(columns),
                          .rowCount = 2,
                          .alignCol = NameColumn,
                          .fixedCols = 1,
                          .fixedRows = 1,
                          .id = "GridGroups",
                          .treeCol = NameColumn};

    // The order matters: getImageIndex computes these positions, 0 to 3, instead of looking the
    // icons up by name.
    for (const char *name : {"group-rules", "group-list", "group-rules-edited", "group-list-edited"})
        m_imagesSmallGrid.add(gui::icon(name));
    // This setting belongs to the grid class rather than to m_grid, and it points at the form's
    // own image list.
    QV_standard_grid::CheckboxImages = {.images = &m_imagesCheckbox,
                                        .checkedIndex = m_imagesCheckbox.add(gui::icon("check-on")),
                                        .uncheckedIndex = m_imagesCheckbox.add(gui::icon("check-off")),
                                        .mixedIndex = m_imagesCheckbox.add(gui::icon("check-mixed"))};

    m_grid->setObjectName("grid");
    m_grid->setShowBorder(false);
    m_grid->init_grid(&setup, columns, nullptr);
    m_grid->OnCellData = [this](auto *, GridCellData &cell) { gridCellData(cell); };
    m_grid->OnCellFinish = [this](auto *, auto &canvas, auto &rect, auto &cell) { gridCellFinish(canvas, rect, cell); };
    m_grid->OnCheckChanged = [this](auto *, TRange) { gridCheckChanged(); };
    m_grid->OnSelectCellEx = [this](auto *, GridSelectCell &) { gridSelectCellEx(); };
    m_grid->OnCustomEditor = [this](auto *, GridEditorCell &cell) { gridCustomEditor(cell); };
    m_grid->OnExpandCollapse = [this](auto *, Smp_Node *, bool expand) { return gridExpandCollapse(expand); };
    // The cursor stays where it is after an edit.
    m_grid->OnSelectNextCell = [](auto *, int col, int row, int &nextCol, int &nextRow, int) {
        nextCol = col;
        nextRow = row;
    };

    // The grid is the parent and so owns the editor. This single editor serves the Name cells of
    // all rows.
    m_editGroupName = new QV_line_edit(m_grid);
    m_editGroupName->setObjectName("editGroupName");
    m_editGroupName->hide();
    m_editGroupName->OnEnter = [this](QWidget *) { post({Message::ActionsState}); };
    m_editGroupName->OnExit = [this](QWidget *, bool &mayExit) { editGroupNameExit(mayExit); };
    m_grid->setColEditors(NameColumn, m_editGroupName);
}

// The grid asks for one cell at a time, for display and, with forEditor set, before editing.
// Nothing is stored here, so a changed node shows its new values as soon as its cell is asked for
// again.
void TformPentrova::gridCellData(GridCellData &cell)
{
    if (cell.row < m_grid->FixedRows())
        return;
    Node *node = nodeOf(cell);
    // A row without a node gets the notice that there are no groups.
    if (!node) {
        cell.SetEmptyText(getText("text.NoGroups"));
        return;
    }
    if (node->getCurrentlyEdited())
        cell.textColor = editedTextColor;

    const auto *group = dynamic_cast<GroupNode *>(node);
    switch (cell.colId) {
    case CheckColumn:
        cell.cellType = ctHeaderLike;
        break;
    case OrdinalColumn:
        cell.text = generateNodeOrdinalNumber(node);
        break;
    case CountColumn:
        // Only groups have a count; the other rows leave this cell blank.
        if (group) {
            cell.text = QString::number(group->getObjectsCount());
            cell.AddTextFlag(DT_CENTER);
        }
        break;
    case NameColumn:
        cell.text = node->getName();
        // Only groups can be renamed in place.
        if (!group) {
            cell.DisableEditor();
            break;
        }
        cell.AddStateFlag(CellState::Bold);
        // A group that already has an editor window is not renamed in the grid as well: the
        // attempt brings that window forward instead.
        if (cell.forEditor && group->getCurrentlyEdited()) {
            cell.DisableEditor();
            m_editors.activateWindow(group->getGroup());
        }
        break;
    case GuidColumn:
        cell.text = node->getGuid();
        break;
    case ColorColumn:
        if (canAssignColor(*node)) {
            cell.EnableEditor();
            // Without this test, merely displaying the cell would start the colour editor.
            if (cell.forEditor)
                cell.InvokeCustomEditor();
        }
        break;
    default:
        break;
    }
}

int TformPentrova::getImageIndex(const Node *node)
{
    // A null node also ends here, since the cast of null yields null; gridCellFinish relies on
    // that for rows without a node.
    if (!dynamic_cast<const GroupNode *>(node))
        return -1;
    // Being edited adds 2 and being a list adds 1, so a list group open in an editor gives 3, the
    // "group-list-edited" icon.
    return (node->getCurrentlyEdited() ? 2 : 0) + (node->getType() == Node::Type::ListGroup ? 1 : 0);
}

void TformPentrova::gridCellFinish(gui::Canvas &canvas, const gui::Rect &rect, const GridCellData &cell)
{
    const Node *node = nodeOf(cell);
    if (cell.colId == TypeColumn) {
        const gui::Rect place = gfx::centredIn(rect, m_imagesSmallGrid.width(), m_imagesSmallGrid.height());
        m_imagesSmallGrid.draw(canvas, place.left, place.top, getImageIndex(node));
    } else if (cell.colId == ColorColumn) {
        // An object gets one swatch, while a group gets a bar of all its colours: in a cell 50
        // wide the bar is 44, leaving 3 on either side. Other rows stay empty.
        const gui::Rect swatch = gfx::swatchIn(rect);
        if (const auto *object = dynamic_cast<const SingleObjectNode *>(node))
            gfx::drawColorRectangle(canvas, swatch, object->getColor(), /*enabled=*/true);
        else if (const auto *group = dynamic_cast<const GroupNode *>(node))
            gfx::drawColorsRectangle(canvas, gfx::centredIn(rect, rect.width() - 6, swatch.height()),
                                     group->getColors(), true);
    }
}

void TformPentrova::gridCheckChanged()
{
    // While rows are checked, choice() returns the stored summary, so it would go on describing
    // the previous checks.
    m_choice.reset();
    post({Message::ActionsState, Message::AutoView, Message::StatusBar});
}

void TformPentrova::gridSelectCellEx()
{
    // With rows checked, moving the cursor does not change what is chosen, so the view need not be
    // applied again. The status bar still has to follow the current row.
    if (m_grid->IsChecked())
        post({Message::ActionsState, Message::StatusBar});
    else
        post({Message::ActionsState, Message::AutoView, Message::StatusBar});
}

bool TformPentrova::gridExpandCollapse(bool expand)
{
    // The rename is completed while its row is still in place.
    forceEditorsExit(/*cancel=*/false);
    // Checks belong to row numbers, which are about to change.
    if (m_grid->IsChecked())
        m_grid->ClearChecks();
    post({Message::ActionsState});
    return expand;
}

void TformPentrova::setExpanded(const Nodes &nodes, bool expanded)
{
    m_tree.setExpanded(nodes, expanded);
    updateView();
}

Node *TformPentrova::currentNode() const
{
    return Node::of(m_grid->get_current_node());
}

Nodes TformPentrova::getCheckedNodes() const
{
    // Starting at -1 when nothing is checked skips the loop and gives an empty list. Otherwise the
    // nodes come in the order in which the iterator walks the rows.
    Nodes nodes;
    GridIterator rows(m_grid);
    for (int row = m_grid->IsChecked() ? rows.GetFirst() : -1; row != -1; row = rows.GetNext()) {
        if (Node *node = Node::of(m_grid->getNode(row)))
            nodes.push_back(node);
    }
    return nodes;
}

Nodes TformPentrova::getSelectedOrCheckedNodes() const
{
    // Checks take precedence over the cursor, which counts only when there are none. The result is
    // empty if the cursor has no node either.
    if (m_grid->IsChecked())
        return getCheckedNodes();
    return currentNode() ? Nodes{currentNode()} : Nodes();
}

const ChoiceSummary &TformPentrova::choice()
{
    // The summary is kept only while rows are checked. Without checks it follows the cursor, whose
    // moves do not reset it, so it is rebuilt on each call, and that ends the life of the object
    // returned before. Code that changes checks must reset m_choice.
    if (!m_choice || !m_grid->IsChecked())
        m_choice.emplace(getSelectedOrCheckedNodes());
    return *m_choice;
}

void TformPentrova::forceEditorsExit(bool cancel)
{
    if (!m_grid->getActiveEditor())
        return;
    // The condition is cancel alone; key is just declared here. Escape has to reach the editor
    // before the focus moves, because leaving it runs editGroupNameExit, which stores a modified
    // name.
    if (int key = Qt::Key_Escape; cancel)
        m_editGroupName->KeyDown(key, {});
    setActiveControl(m_grid);
}

void TformPentrova::editGroupNameExit(bool &mayExit)
{
    const auto *node = dynamic_cast<GroupNode *>(currentNode());
    if (node && m_editGroupName->isModified()) {
        const QString name = m_editGroupName->text();
        // A refused name keeps the user in the editor, and nothing has been changed yet.
        mayExit = checkGroupName(this, name, nullptr);
        if (!mayExit)
            return;
        // The group is looked up by its old name, so this must happen before the new one is set.
        groups().releaseGroup(node->getName()).group->setName(name);
        // The tree finds nodes by name. After renaming "A" to "B", its map would still list the
        // row under "A" and find nothing for "B".
        m_tree.recreateGroupNodeMap();
        post({Message::StatusBar, Message::DataChanged});
    }
    post({Message::ActionsState});
}

// The predicate panel's grid: its columns, its cells, and clicks on them.
#include "controls/edits/qv_combo.h"
#include "engine/predicate/compound.h"
#include "engine/predicate/conversion.h"
#include "ui/common/gfx.h"
#include "ui/editor/combo_lists.h"
#include "ui/editor/predicate_panel.h"
#include "ui/plugin.h"

using namespace predicate;

namespace {

constexpr TColor inactiveColor = 0xC0C0C0;
constexpr TColor selectedGroupColor = 0xFFF8F2;
constexpr int boolHintFontSize = 7;

// The weighted grey value from 0 to 255. A pure grey keeps its own level, so 0xC0C0C0 gives 0xC0.
int brightnessOf(TColor color)
{
    return qGray(gui::toQColor(color).rgb());
}

/// Light grey would vanish in a cell that the theme tints strongly.
bool isStronglyTinted(const GridCellData &cell)
{
    // Read after fillCell(), which settles whether the cell is unavailable. A background of
    // brightness 0xE0 counts as strong, one of 0xF0 does not.
    return cell.IsStateFlag(CellState::Unavailable) &&
           brightnessOf(cell.grid->textElems()[TextStyle::Unavailable].backColor) < 0xE8;
}

// Judged by the text: light letters imply a dark background.
bool hasDarkHeaders(const QV_standard_grid &grid)
{
    return brightnessOf(grid.textElems()[TextStyle::Header].textColor) > 0x80;
}

void makeCheckbox(GridCellData &cell, bool checked, bool enabled)
{
    cell.AddStateFlag(CellState::Checkbox);
    cell.checkState = checked ? GridCheckboxState::Checked : GridCheckboxState::Unchecked;
    cell.checkEnabled = enabled;
}

/// Decides only the tint: a combo opens for nothing but a predicate with a value.
void enableValueEditor(GridCellData &cell, Type type)
{
    // These are compounds. Their value or reference has a row of its own among the parts, and that
    // row is where it is edited.
    if (type == Type::Property || type == Type::StyleProperty || type == Type::Classification)
        cell.DisableEditor();
    else
        cell.EnableEditor();
}

} // namespace

void TpredicatePanel::initGrid(bool include)
{
    // At least 70, and wider when an operation's text needs it: a longest text of 85 gives 85, one
    // of 60 leaves 70.
    int operationWidth = 70;
    for (const QString &operation : combo_lists::operations(/*onlyStrings=*/false))
        operationWidth = std::max(operationWidth, grid().FindColWidth(operation, {}, 0));

    // In the order of Column.
    const GRID_COLUMN columns[] = {
        {.id = "None", .width = 30},
        {"Type", u"column.Type", u"88888888888888888888888888"},
        {"Operation", u"column.Operation", u"888888888", operationWidth},
        {"Value", u"column.Value", u"88888888888888888"},
        {.id = "Color", .caption = u"column.Color", .width = 40},
        {.id = "WithChildren", .caption = u"column.WithChildren", .width = 50},
        {"Active", u"column.Active", u"888", 50},
    };
    const INIT_GRID setup{.colCount = std::size(columns),
                          .rowCount = 2,
                          .alignCol = ValueColumn,
                          .fixedCols = 1,
                          .fixedRows = 1,
                          .id = include ? "GridObjectsPanelInclude" : "GridObjectsPanelExclude",
                          .treeCol = TypeColumn};

    QV_tree_grid &rows = grid();
    rows.init_grid(&setup, columns, m_root.get());
    rows.setColEditors(TypeColumn, m_comboType);
    rows.setColEditors(OperationColumn, m_comboOperation);
    rows.setColEditors(ValueColumn, m_comboValue);
    // Disabled but not hidden, so both panels show the same columns.
    if (!include) {
        rows.ColDisable(ColorColumn, /*hide=*/false);
        rows.ColDisable(ChildrenColumn, /*hide=*/false);
    }

    rows.OnSelectCell = [this](auto *, int, int row, bool &) { gridSelectCell(row); };
    rows.OnCellData = [this](auto *, GridCellData &cell) { gridCellData(cell); };
    rows.OnCellFinish = [this](auto *, auto &canvas, auto &rect, auto &cell) { gridCellFinish(canvas, rect, cell); };
    // A check changes which rows are chosen, and with them what can be removed or coloured.
    rows.OnCheckChanged = [this](auto *, TRange) { setButtonsState(-1); };
    rows.OnCheckboxClick = [this](auto *, GridCellData &cell) { gridCheckboxClick(cell); };
    rows.OnCustomEditor = [this](auto *, GridEditorCell &cell) { gridCustomEditor(cell); };
    rows.OnGetEditor = [this](auto *, int column, int row, QWidget *&editor) {
        assignEditors(getNode(row), column, editor);
    };
    // Escape stays in the cell it was pressed in.
    rows.OnSelectNextCell = [](auto *, int col, int row, int &nextCol, int &nextRow, int key) {
        if (key == Qt::Key_Escape)
            std::tie(nextCol, nextRow) = std::pair(col, row);
    };
    rows.OnExpandCollapse = [this](auto *, Smp_Node *, bool expand) {
        // Checks belong to row numbers, which are about to change.
        grid().ClearChecks();
        // Posted, so that it runs after this handler has returned and the grid has renumbered its
        // rows. Called directly, it would still see the old numbers.
        platform::post(this, [this] { gridSelectCell(grid().Row()); });
        return expand;
    };
}

// The current row decides which group is tinted. A top-level row has no nested group and so clears
// the tint, even when it is a group itself. The whole grid is repainted, because the tint covers a
// branch and not just the row.
void TpredicatePanel::gridSelectCell(int row)
{
    const PredicateNode *node = getNode(row);
    m_selectedGroup = node ? node->getNestedGroup() : nullptr;
    setButtonsState(row);
    grid().Invalidate();
}

// Works in layers, each of which may override the one before. fillCell() sets the contents, then
// the state of the row decides the text colour, and the tint of the selected group comes last.
// Unavailable is cleared beforehand, so that it reflects this row only.
void TpredicatePanel::gridCellData(GridCellData &cell) const
{
    const PredicateNode *node = getNode(cell.row);
    if (!node)
        return;
    cell.RemoveStateFlag(CellState::Unavailable);
    fillCell(cell, *node);

    // An empty row never counts as active, so it is exempted here and keeps its hint colour.
    if (!node->isEmpty() && !PredicateNode::isActive(node)) {
        cell.textColor = isStronglyTinted(cell) ? hintColor : inactiveColor;
    } else if (!grid().isEnabled()) {
        cell.textColor = hintColor;
        cell.checkEnabled = false;
    }
    if (cell.colId != CheckColumn && node->isParentSelected(m_selectedGroup))
        cell.backColor = selectedGroupColor;
}

void TpredicatePanel::fillCell(GridCellData &cell, const PredicateNode &node) const
{
    // Null for groups and compounds, whose operation cell then stays blank.
    const PredicateWithValue *withValue = PredicateWithValue::cast(node.predicate);
    switch (cell.colId) {
    case CheckColumn:
        cell.cellType = ctHeaderLike;
        if (node.canShowBoolHint()) {
            cell.text = Plugin::getText(m_predicate->kind == Bool::BoolType::And ? "text.AND" : "text.OR");
            cell.AddTextFlag(DT_RIGHT);
            cell.fontSize = boolHintFontSize;
            cell.textColor = hasDarkHeaders(grid()) ? inactiveColor : hintColor;
        }
        break;
    case TypeColumn:
        fillTypeCell(cell, node);
        break;
    case OperationColumn:
        if (withValue)
            cell.text = conversion::getOperationString(withValue->getOperation());
        enableValueEditor(cell, node.type);
        break;
    case ValueColumn:
        if (withValue) {
            cell.text = withValue->getValue();
            if (withValue->getOperation() == Operation::Any)
                cell.textColor = inactiveColor;
        } else if (!node.isEmpty() && !node.get_expanded()) {
            // Stands in for the rows that a collapsed branch hides. Rows start expanded, so one
            // that was never collapsed does not get here. The type is left out, as the type column
            // shows it already.
            cell.text = conversion::getPredicateShortString(*node.predicate, /*withType=*/false, /*onlyActive=*/false);
            cell.textFlags = DT_SINGLELINE | DT_END_ELLIPSIS;
            cell.textColor = hintColor;
        }
        enableValueEditor(cell, node.type);
        break;
    case ColorColumn:
        node.isTopLevelMember() ? makeColorCell(cell) : cell.DisableEditor();
        break;
    case ChildrenColumn:
        if (node.isTopLevelMember())
            makeCheckbox(cell, node.predicate->getWithChildren(), PredicateNode::isActive(&node));
        break;
    case ActiveColumn:
        // The box shows the effective state, not the row's own switch: in a group that is off, a
        // member appears unchecked and cannot be clicked. Once all ancestors are on, the box and
        // the switch agree.
        if (!node.isEmpty())
            makeCheckbox(cell, PredicateNode::isActive(&node), PredicateNode::isActive(node.getParent()));
        break;
    default:
        break;
    }
}

void TpredicatePanel::fillTypeCell(GridCellData &cell, const PredicateNode &node) const
{
    if (!node.isEmpty()) {
        cell.text = conversion::getPredicateTypeString(*node.predicate);
        // Marks the group whose member is the current row. m_selectedGroup may be null, but the
        // predicate is not, so no row matches by accident.
        if (node.predicate == m_selectedGroup)
            cell.AddStateFlag(CellState::Bold);
    } else if (&node == m_root->getLastChild()) {
        cell.text = Plugin::getText("text.PlusAdd");
        cell.textColor = hintColor;
    }
    // A type can be chosen where the parent is a group, which means members and empty rows. The
    // parts of a compound are fixed, and the root's type is not shown.
    node.getParentPredicate() ? cell.EnableEditor() : cell.DisableEditor();
}

// Paints the swatch over the finished cell, for the same rows that fillCell() turns into colour
// cells.
void TpredicatePanel::gridCellFinish(gui::Canvas &canvas, const gui::Rect &rect, const GridCellData &cell) const
{
    const PredicateNode *node = getNode(cell.row);
    if (cell.colId == ColorColumn && node && node->isTopLevelMember())
        gfx::drawColorRectangle(canvas, gfx::swatchIn(rect), node->predicate->color.value,
                                PredicateNode::isActive(node) && grid().isEnabled());
}

void TpredicatePanel::gridCheckboxClick(const GridCellData &cell)
{
    // The right button only asks for the menu.
    if (cell.checkButton == GridCheckboxButton::Right)
        return;
    // The row has a predicate, because fillCell() gives no checkbox to empty rows.
    Predicate &rule = *getNode(cell.row)->predicate;
    if (cell.colId == ActiveColumn) {
        // Flips the row's own switch. The box is enabled only while all ancestors are active, so
        // the click does what the box shows.
        rule.setActive(!rule.isActive(/*onlySelf=*/true));
    } else {
        rule.setWithChildren(!rule.getWithChildren());
        // The colour keeps its own copy of the setting, which has to follow.
        rule.color.withChildren = rule.getWithChildren();
    }
    ruleChanged();
}

void TpredicatePanel::gridCustomEditor(const GridEditorCell &cell)
{
    // The rows may change before this runs, and while the dialog is open.
    const auto colorOfRow = [&]() -> Color * {
        const PredicateNode *node = getNode(cell.row);
        return node && node->isTopLevelMember() ? &node->predicate->color : nullptr;
    };
    // Opens the dialog only for a top-level member, with its present colour preset. The row is
    // looked up again after the dialog, and without a colour or a fitting row nothing changes.
    const std::optional color = colorOfRow() ? chooseColor(colorOfRow()->value) : std::nullopt;
    if (!color || !colorOfRow())
        return;
    colorOfRow()->value = *color;
    // Enables the command that removes colours and repaints. The rows and the matched count remain
    // valid, so nothing is rebuilt.
    gridSelectCell(grid().Row());
    dataWasChanged(true);
}

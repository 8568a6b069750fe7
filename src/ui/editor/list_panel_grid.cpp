// The list panel's grid: its columns, its cells, and clicks on them.
#include "controls/util/input_state.h"
#include "ui/common/gfx.h"
#include "ui/editor/list_panel.h"
#include "ui/plugin.h"

// Builds the grid's columns and connects its callbacks to the panel. Cell contents are not stored
// here: gridCellData() finds the row's object through objectAt() and asks objectsInfo, and
// gridCellFinish() paints the colour held by m_list. Picking or checking a row renews the buttons
// and, with auto-select on, the viewer's selection. A click on a heading sorts m_objects again
// without reloading the list, and an edited colour goes back through assignColor().
void TlistPanel::initGrid()
{
    // In the order of Column.
    static constexpr GRID_COLUMN columns[] = {
        {.id = "None", .width = 25},
        {"Entity", u"column.Entity", u"88888888888888888"},
        {"Name", u"column.Name", u"88888888888888888"},
        {"Description", u"column.Description", u"88888888888888888"},
        {"Guid", u"column.Guid", u"8W88888W88888W88888W88"},
        {.id = "Color", .caption = u"column.Color", .width = 40},
    };
    // The two initial rows are the header and one body row.
    const INIT_GRID setup{.colCount = std::size(columns),
                          .rowCount = 2,
                          .alignCol = NameColumn,
                          .fixedCols = 1,
                          .fixedRows = 1,
                          .id = "GridObjectList",
                          .treeCol = -1};

    QV_tree_grid &rows = grid();
    rows.init_grid(&setup, columns, nullptr);
    rows.setSortColId(EntityColumn);
    rows.setSortColType(sctUp);
    rows.OnSelectCell = [this](auto *, int, int row, bool &) { gridSelectCell(row); };
    rows.OnCellData = [this](auto *, GridCellData &cell) { gridCellData(cell); };
    rows.OnCellFinish = [this](auto *, auto &canvas, auto &rect, auto &cell) { gridCellFinish(canvas, rect, cell); };
    rows.OnCheckChanged = [this](auto *, TRange) { gridCheckChanged(); };
    rows.OnClickHead = [this](auto *, int position, int) { gridClickHead(position); };
    rows.OnCustomEditor = [this](auto *, GridEditorCell &cell) { gridCustomEditor(cell); };
}

void TlistPanel::gridSelectCell(int row)
{
    // A lone check has to go before selectObjects() runs, because checked rows take precedence
    // over the given one. With row 2 checked, picking row 5 clears the check and selects the
    // object of row 5; with Ctrl held, row 2 stays checked and remains the selection.
    if (autoSelect()) {
        // A single check moves along with the current row.
        if (grid().CheckCount() == 1 && !is_ctrl_pressed() && !grid().getChecks(row))
            grid().ClearChecks();
        if (objectAt(row))
            selectObjects(row);
    }
    // The row is passed on because grid().Row() may still be the one being left; for the same
    // reason both are repainted below.
    setButtonsState(row);
    grid().InvalidateRow(row);
    grid().InvalidateRow(grid().Row());
}

void TlistPanel::gridCheckChanged()
{
    // When the last check is removed, -1 falls back to the current row.
    if (autoSelect())
        selectObjects(-1);
    setButtonsState(-1);
}

void TlistPanel::gridCellData(GridCellData &cell) const
{
    if (cell.row < grid().FixedRows())
        return;
    const std::optional id = objectAt(cell.row);
    if (!id) {
        cell.SetEmptyText(Plugin::getText("text.NoObjects"));
        return;
    }
    switch (cell.colId) {
    case CheckColumn:
        cell.cellType = ctHeaderLike;
        // With a single fixed row, the grid's row number is also the object's number, counted from
        // 1.
        cell.text = QString::number(cell.row);
        cell.textFlags = DT_SINGLELINE | DT_RIGHT;
        break;
    case EntityColumn:
        cell.text = objectsInfo.getEntity(*id);
        break;
    case NameColumn:
        // An id that is not valid keeps its row, with a grey text for a name, so it can still be
        // chosen and removed.
        if (objectsInfo.isValidObject(*id)) {
            cell.text = objectsInfo.getName(*id);
        } else {
            cell.text = Plugin::getText("text.InvalidObject");
            cell.textColor = hintColor;
        }
        break;
    case DescriptionColumn:
        cell.text = objectsInfo.getDescription(*id);
        break;
    case GuidColumn:
        cell.text = objectsInfo.getGuid(*id);
        break;
    case ColorColumn:
        makeColorCell(cell);
        break;
    default:
        break;
    }
}

void TlistPanel::gridCellFinish(gui::Canvas &canvas, const gui::Rect &rect, const GridCellData &cell) const
{
    // The header and the row for an empty list have no id, so m_list is not read for them.
    if (const std::optional id = objectAt(cell.row); id && cell.colId == ColorColumn)
        gfx::drawColorRectangle(canvas, gfx::swatchIn(rect), m_list->getObjectColor(*id), /*enabled=*/true);
}

void TlistPanel::gridClickHead(int position)
{
    QV_tree_grid &rows = grid();
    // A position is translated to a column id before the comparison. The check column has no sort
    // order, so a click there leaves order and checks alone.
    if (rows.get_col_id(position) == CheckColumn)
        return;
    if (position == rows.SortColNumber())
        rows.setSortColType(rows.SortColType() == sctUp ? sctDown : sctUp);
    else
        rows.setSortColNumber(position);
    sortObjectVector();
    // Checks belong to row numbers, which now show other objects.
    rows.ClearChecks();
    rows.UpdateView();
    setButtonsState(-1);
}

void TlistPanel::gridCustomEditor(const GridEditorCell &cell)
{
    // Only this row's object is coloured, whatever is checked. Its id is copied before the dialog,
    // so it does not depend on the rows afterwards.
    const std::optional id = objectAt(cell.row);
    if (const std::optional color = id ? chooseColor(m_list->getObjectColor(*id)) : std::nullopt)
        assignColor({*id}, *color);
}

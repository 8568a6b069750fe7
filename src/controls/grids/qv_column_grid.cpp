// Set-up, ids and positions, header cells, and moving past hidden columns and rows.
#include "controls/grids/qv_column_grid.h"

#include "controls/edits/qv_grid_capability.h"
#include "controls/grids/grid_accessible.h"
#include "foundation/text/localization.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"

#include <QAction>
#include <QFileInfo>
#include <QScopedValueRollback>

QV_column_grid::QV_column_grid(QWidget *parent)
    : QV_editors_grid(parent)
    , m_accessibility(std::make_unique<QV::AccessibleProvider>(
          *this, [this] { return EnableAccessibility ? std::make_unique<QV::GridAccessible>(this) : nullptr; }))
{
    // Virtual calls made while the bases are constructed do not reach SizeChanged() of this class,
    // so the order and widths are taken over here.
    resetColumnOrder();
    createMenu();
}

QV_column_grid::~QV_column_grid()
{
    platform::guarded([this] { WriteColumnsToConfig(); });
}

void QV_column_grid::init_grid(const INIT_GRID *init, const GRID_COLUMN *columns)
{
    m_columns.clear();
    for (const GRID_COLUMN &entry : std::span(columns, std::max(init->colCount, 0))) {
        QV_column *column = m_columns.add();
        column->Id = entry.id;
        column->Caption = platform::fromWide(entry.caption);
        if (EnableColumnLocalization && !column->Caption.isEmpty())
            column->Caption = GetLocalizationText(platform::toWindows1250(column->Caption).c_str(), column->Caption);
        column->Mask = platform::fromWide(entry.mask);
        column->Width = entry.width;
        column->Hidden = entry.hidden;
    }
    init_grid(init, false);
}

void QV_column_grid::init_grid(const INIT_GRID *init, bool keepView)
{
    // Set-up moves the current cell; with the event emptied until the function ends, no handler
    // sees it.
    const QScopedValueRollback silent(OnSelectCell, decltype(OnSelectCell)());
    DontUpdateView();
    // set_width() gives the align column a minimum instead of a width, so none is set until the
    // widths are done.
    setAlignColId(INIT_GRID::NoAlignCol);

    m_setup = *init;
    m_id = platform::fromWindows1250(m_setup.id);
    setColCount(m_setup.colCount);
    // Keeps one row below the fixed ones: 0 rows with 1 fixed give 2.
    setRowCount(std::max(m_setup.rowCount, m_setup.fixedRows + 1));
    setFixedCols(m_setup.fixedCols);
    setFixedRows(m_setup.fixedRows);

    const int described = std::min(m_setup.colCount, m_columns.count());
    for (int id = 0; id < described; ++id) {
        QV_column &column = *m_columns.item(id);
        if (column.Id.isEmpty())
            column.Id = QByteArray::number(id);
        if (column.Width == 0) {
            const int besideCaption = m_setup.extraWidth ? 21 : 0;
            // The first column's caption shares its cell with the menu button, so it gets 15 + 1
            // pixels by default; extraWidth does not count there.
            column.Width = FindColWidth(column.Mask, column.Caption, id == 0 ? m_buttonWidth + 1 : besideCaption);
        }
        set_width(id, column.Width);
        setColHidden(id, column.Hidden);
    }

    SetDefaultRowHeight();
    // Needs the computed Width, which becomes the align column's minimum.
    restoreAlignCol();
    setUseChecks(true);
    setUseChecksOptions(ucDrawCheck | ucDrawSelected);
    setOptions(goVertLine | goHorzLine | goColSizing | goEditing | goThumbTracking);

    m_usesColumns = true;
    ReadColumnsFromConfig();
    // The stored layout may have hidden or moved columns, and the fixed count of the base depends
    // on which are shown.
    setFixedCols(m_fixedCols);
    for (int id = 0; id < described; ++id)
        setColEditors(id, m_columns.item(id)->Editor);
    m_columnsItem->setVisible(true);
    setCol(GetFirstVisibleCol(-1));
    if (!keepView)
        UpdateView();
}

int QV_column_grid::FindColWidth(const QString &mask, const QString &caption, int extra) const
{
    const auto widthOf = [this](const QString &text, GRID_CELL_TYPE type) {
        const QV_FONT &font = GetQvFont(type);
        return calcCellWidth(gui::Canvas(font.font), font, text, !text.isEmpty(), true, DT_NOPREFIX);
    };
    // The extra widens the caption only: a mask of 80, a caption of 70 and an extra of 21 give
    // max(80, 91) = 91.
    return std::max(widthOf(mask, ctOrdinary), widthOf(caption, ctHeader) + extra);
}

void QV_column_grid::SetDocumentNameFromFileName(const QString &path)
{
    // The folder keeps its final slash and is empty when the path has none; the name loses its
    // last suffix: "data/list.tar.gz" gives "data/" and "list.tar".
    m_documentFolder = path.left(path.lastIndexOf(u'/') + 1);
    m_documentName = QFileInfo(path).completeBaseName();
}

QString QV_column_grid::getGridTitle() const
{
    const bool both = !m_documentName.isEmpty() && !m_id.isEmpty();
    return m_documentName + (both ? " - " : "") + m_id;
}

void QV_column_grid::get_default_colors(bool fixed, TEXT_ELEM &out)
{
    GridCellData cell;
    cell.init(this, 0, 0, {}, fixed ? gdFixed : TGridDrawState());
    cell.UpdateFontAndColors();
    out = cell.textElem;
}

int QV_column_grid::get_col_id(int position) const
{
    return !m_usesColumns || position == INIT_GRID::SharedAlignCols ? position : m_order.idAt(position);
}

int QV_column_grid::get_col_nr(int id) const
{
    return !m_usesColumns || id == INIT_GRID::SharedAlignCols ? id : m_order.positionOf(id);
}

bool QV_column_grid::getColHidden(int id) const
{
    return !m_order.holds(id) || !isShownAt(get_col_nr(id));
}

int QV_column_grid::GetFirstVisibleCol(int id) const
{
    // The id -1 begins after m_fixedCols columns; another id that the order does not hold has
    // position -1, so the search begins at 0.
    for (int position = id == -1 ? m_fixedCols : std::max(get_col_nr(id) + 1, 0); position < ColCount(); ++position) {
        if (isShownAt(position))
            return position;
    }
    return 0;
}

int QV_column_grid::GetLastVisibleCol(int id) const
{
    for (int position = (id == -1 ? ColCount() : get_col_nr(id)) - 1; position >= m_fixedCols; --position) {
        if (isShownAt(position))
            return position;
    }
    return 0;
}

QWidget *QV_column_grid::getEditorForCell(int position, int row)
{
    QWidget *editor = QV_editors_grid::getEditorForCell(position, row);
    if (!OnGetEditor)
        return editor;
    platform::fire(OnGetEditor, this, get_col_id(position), row, editor);
    // The handler may return an editor still attached to another grid. That grid lets go of it
    // first, so that two grids do not share one editor.
    if (QV_grid_capability *capability = getGridCapability(editor); capability && capability->grid() != this) {
        if (capability->grid())
            capability->grid()->RemoveEditor(editor);
        capability->set_grid(this);
        editor->hide();
    }
    return editor;
}

bool QV_column_grid::initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state)
{
    if (!isShownAt(col) || getRowHidden(row) || !QV_editors_grid::initCellDrawing(col, row, rect, state))
        return false;
    if (m_usesColumns) {
        m_cell.colId = get_col_id(col);
        if (row == 0) {
            m_cell.cellType = ctHeader;
            m_cell.AddTextFlag(DT_CENTER | DT_VCENTER);
            if (const QV_column *column = m_columns.item(m_cell.colId))
                m_cell.text = column->Caption;
        }
    }
    if (col == 0 && row == 0 && m_showButton)
        m_cell.rect.left += m_buttonWidth + 1;
    return true;
}

bool QV_column_grid::invokeOnSelectCellEvents(int col, int row)
{
    m_selectCell.oldColId = getCurrentColId();
    m_selectCell.newColId = get_col_id(col);
    return QV_editors_grid::invokeOnSelectCellEvents(col, row);
}

void QV_column_grid::handleArrowsChangeRow(int &key)
{
    // The base can fix more columns than were asked for, as with a fixed align column; wrapping
    // must not land in those.
    wrapAround(key, std::max(GetFirstVisibleCol(-1), BaseGrid::FixedCols()), GetLastVisibleCol(-1));
}

bool QV_column_grid::SelectCell(int col, int row)
{
    // False refuses the cell asked for; skipHiddenColumn() has by then moved to a shown one where
    // it could. Row selection accepts a hidden column.
    if (!isShownAt(col) && !hasOption(goRowSelect)) {
        skipHiddenColumn(col, row);
        return false;
    }
    if (getRowHidden(row)) {
        // Continues in the direction of travel: from row 4, a hidden row 5 leads to 6; from row 6,
        // it leads to 4. Ending among the fixed rows leaves the current cell alone.
        const int step = row >= Row() ? 1 : -1;
        while (getRowHidden(row))
            row += step;
        if (row >= FixedRows())
            MoveCurrent(col, row);
        return false;
    }
    notifyWinEvents(col, row);
    return QV_editors_grid::SelectCell(col, row);
}

void QV_column_grid::skipHiddenColumn(int col, int row)
{
    const int first = GetFirstVisibleCol(-1);
    const int last = GetLastVisibleCol(-1);
    // 0 may also mean that no column was found, so a hidden or fixed result ends the attempt.
    if (!isShownAt(first) || first < m_fixedCols)
        return;

    const int id = get_col_id(col);
    // With columns 1, 2 and 4 shown, going right from 2 to 3 lands on 4, and from 4 to 5 on column
    // 1 of the next row; in the last row it stays on 4.
    if (col >= Col()) {
        if (col < last)
            MoveCurrent(GetFirstVisibleCol(id), row);
        else if (row < RowCount() - 1)
            MoveCurrent(first, row + 1);
        else
            MoveCurrent(last, row);
    } else if (col > first) {
        MoveCurrent(GetLastVisibleCol(id), row);
    } else if (col >= BaseGrid::FixedCols()) {
        // Left of the first shown column the move wraps to the end of the row above, except in the
        // first row that is not fixed.
        if (row > FixedRows())
            MoveCurrent(last, row - 1);
        else
            MoveCurrent(first, row);
    }
}

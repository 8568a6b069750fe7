// The button in the top left cell with its menu, and the dragging of rows.
#include "controls/drawing/primitives.h"
#include "controls/grids/qv_column_grid.h"
#include "foundation/text/localization.h"

#include <QMenu>

void QV_column_grid::createMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName("gridMenu");
    m_columnsItem = addMenuItem("itemChooseColumns", TXT_GRID_CHOOSE_COLUMNS, 0, [this] { executeColumnDialog(); });
    m_columnsItem->setVisible(false);
    m_exportItem = addMenuItem("itemExport", TXT_GRID_EXPORT_INTO_FILE, 1, [this] { ExportGridToFile(); });
    m_oneLineItem = addMenuItem("itemOneLineList", TXT_GRID_ONE_ROW_LIST, 2, [this] { switchOneLineList(); });
    m_oneLineItem->setCheckable(true);
    m_adjustItem = addMenuItem("itemAdjustColSizes", TXT_GRID_ADJUST_COL_SIZE, 3, [this] { AdjustAllColSizes(0); });
}

// The image number travels as the action's data, and popupGridMenu() turns it into an icon at each
// opening, so a changed Images needs no new menu.
QAction *QV_column_grid::addMenuItem(const char *name, int textId, int image, std::function<void()> handler)
{
    QAction *item = m_menu->addAction(GetLocalizationText(textId));
    item->setObjectName(name);
    item->setData(image);
    platform::connectGuarded(item, &QAction::triggered, this, std::move(handler));
    return item;
}

void QV_column_grid::popupGridMenu()
{
    // Fired before the items are brought up to date, so what a handler changes in the grid, such
    // as EnableExport or SaveDialog, already shows in this opening.
    platform::fire(OnBeforePopupGridMenu, this);
    m_oneLineItem->setChecked(OneLineList());
    m_exportItem->setVisible(SaveDialog != nullptr);
    m_exportItem->setEnabled(EnableExport);
    m_adjustItem->setVisible(DblClickAdjustColumnSize());
    for (QAction *item : m_menu->actions()) {
        // Actions without an image number, such as ones added from outside addMenuItem(), keep the
        // icon they have.
        if (item->data().isValid())
            item->setIcon(Images ? Images->icon(item->data().toInt()) : QIcon());
    }
    const gui::Rect corner = CellRect(0, 0);
    m_menu->popup(viewport()->mapToGlobal(QPoint(corner.left, corner.bottom)));
}

// Handlers of OnOneLineListChanged run while the view is held, so their changes appear together
// with the switch. The layout is stored last and so includes them.
void QV_column_grid::switchOneLineList()
{
    DontUpdateView();
    setOneLineList(!OneLineList());
    platform::fire(OnOneLineListChanged, this);
    UpdateView();
    WriteColumnsToConfig();
}

void QV_column_grid::finishCellDrawing()
{
    if (m_cell.col == 0 && m_cell.row == 0 && m_showButton) {
        // Left of the cell's rectangle, which was narrowed to make room for it.
        DrawColumnButton(m_canvas, {-m_buttonWidth - 1, 0, 0, m_localRect.bottom + 1}, m_buttonDown, Colors());
    }
    QV_editors_grid::finishCellDrawing();
}

bool QV_column_grid::isOnMenuButton(QPoint point) const
{
    const gui::Rect corner = CellRect(0, 0);
    // Keeps the clickable part inside a narrow corner cell: with a cell 10 wide and a button of 12
    // it is 7, and the tested rectangle is 8 wide.
    const int width = std::min(corner.width() - 3, m_buttonWidth);
    return m_showButton && gui::Rect::bounds(corner.left, corner.top, width + 1, corner.height() + 1).contains(point);
}

void QV_column_grid::MouseDown(const QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    // The place and cell of the press are kept for MouseMove(), which measures the drag from them.
    // A press on the button stops here: the base class neither marks the mouse as down nor selects
    // a cell, so no row drag can grow out of it.
    m_pressY = point.y();
    m_pressedCell = MouseCoord(point);
    m_buttonDown = FixedRows() > 0 && isOnMenuButton(point);
    if (m_buttonDown)
        InvalidateCell(0, 0);
    else
        QV_editors_grid::MouseDown(event);
}

void QV_column_grid::MouseUp(const QMouseEvent &event)
{
    // The flag is cleared before the menu opens, and the menu opens only if the release is over
    // the button too. The base class gets the release in either case, to end its own press.
    if (std::exchange(m_buttonDown, false) && m_showButton) {
        InvalidateCell(0, 0);
        if (isOnMenuButton(event.position().toPoint())) {
            gui::setActiveControl(this);
            popupGridMenu();
        }
    }
    QV_editors_grid::MouseUp(event);
}

void QV_column_grid::MouseMove(const QMouseEvent &event)
{
    // In pixels, up or down: after a press at y = 100 a drag can start at 89 or 111, but not at
    // 110.
    constexpr int dragThreshold = 11;
    const QPoint point = event.position().toPoint();
    const int row = m_pressedCell.row;
    // The release may have gone to a menu.
    if (event.buttons() == Qt::NoButton)
        CancelMouseDown();
    // BeginRowDrag() stands last because it fires OnCanDragRow, which should be asked only when
    // all else permits a drag. After a refusal the next move asks again.
    if (GridState() != gsRowMoving && hasOption(goRowMoving) && IsMouseDown() &&
        std::abs(point.y() - m_pressY) >= dragThreshold && !getActiveEditor() && isDataCell(m_pressedCell) &&
        BeginRowDrag(row, row, point)) {
        // With the press cancelled, later moves cannot start a second drag.
        CancelMouseDown();
        startMoving(gsRowMoving, row, clSilver);
    }
    QV_editors_grid::MouseMove(event);
}

bool QV_column_grid::BeginRowDrag(int origin, int destination, QPoint point)
{
    bool allow = true;
    platform::fire(OnCanDragRow, this, origin, destination, point, allow);
    // MouseMove() calls this while the mouse counts as down, so it is up here only if the press
    // ended during the handler. The release made up here lets the base classes finish that press.
    if (allow && !IsMouseDown()) {
        MouseUp(QMouseEvent(QEvent::MouseButtonRelease, point, viewport()->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier));
    }
    return allow;
}

bool QV_column_grid::EndRowDrag(int origin, int destination, QPoint point)
{
    // A handler has to clear this to refuse the drop.
    bool allow = true;
    platform::fire(OnCanDropRow, this, origin, destination, point, allow);
    return allow;
}

// A table of cells with fixed headers, a current cell and scrolling by whole cells. It holds no cell contents:
// a subclass paints them and supplies the editors.
#pragma once

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/grid/grid_axis.h"
#include "platform/gui/grid/grid_types.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

class QMenu;

namespace gui {

/// Points and rectangles are the viewport's. Every hook runs synchronously, after the change it tells of.
///
/// Subclasses hide some setters with ones of another meaning (column ids instead of positions), so none is virtual.
class BaseGrid : public Control<QAbstractScrollArea> {
    Q_OBJECT

public:
    /// Five columns and rows, one of each fixed.
    explicit BaseGrid(QWidget *parent = nullptr);

    /// (column, row, allow) before the current cell moves.
    platform::Event<BaseGrid *, int, int, bool &> OnSelectCell;
    platform::Event<BaseGrid *> OnTopLeftChanged;
    /// (from, to)
    platform::Event<BaseGrid *, int, int> OnColumnMoved;
    platform::Event<BaseGrid *, int, int> OnRowMoved;

    // Counts and sizes. There is always one column and one row that is not fixed; a size of -1 hides.

    int ColCount() const { return m_cols.count(); }
    void setColCount(int count) { changeSize(count, RowCount()); }
    int RowCount() const { return m_rows.count(); }
    void setRowCount(int count) { changeSize(ColCount(), count); }
    int FixedCols() const { return m_cols.fixedCount(); }
    void setFixedCols(int count) { changeFixedCount(m_cols, count); }
    int FixedRows() const { return m_rows.fixedCount(); }
    void setFixedRows(int count) { changeFixedCount(m_rows, count); }

    int ColWidths(int col) const { return m_cols.size(col); }
    void setColWidths(int col, int width);
    int RowHeights(int row) const { return m_rows.size(row); }
    void setRowHeights(int row, int height);
    /// Setting a default gives every column, or row, that size.
    int DefaultColWidth() const { return m_cols.defaultSize(); }
    void setDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_rows.defaultSize(); }
    void setDefaultRowHeight(int height);
    int GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(int width);

    TGridOptions Options() const { return m_options; }
    void setOptions(TGridOptions options);
    bool hasOption(TGridOption option) const { return m_options.testFlag(option); }

    // Scrolling and geometry

    int LeftCol() const { return m_cols.first(); }
    void setLeftCol(int col) { moveTopLeft(col, TopRow()); }
    int TopRow() const { return m_rows.first(); }
    void setTopRow(int row) { moveTopLeft(LeftCol(), row); }
    /// The scrolling columns, or rows, that are shown whole.
    int VisibleColCount() const { return m_cols.visibleCount(); }
    int VisibleRowCount() const { return m_rows.visibleCount(); }
    int ClientWidth() const { return viewport()->width(); }
    int ClientHeight() const { return viewport()->height(); }

    /// Without the grid lines; empty when out of sight. In a right-to-left layout the columns start at the right, and
    /// so do the rectangles and points of these.
    Rect CellRect(int col, int row) const { return BoxRect(col, row, col, row); }
    Rect BoxRect(int left, int top, int right, int bottom) const;
    TGridCoord MouseCoord(QPoint point) const;
    /// Whether a press there would start sizing a column or row.
    bool Sizing(QPoint point) const { return CalcSizingState(point).state != gsNormal; }
    void Invalidate() { viewport()->update(); }

    // The current cell. SelectCell() may refuse a move; a cell that does not exist is ignored.

    int Col() const { return m_current.col; }
    void setCol(int col);
    int Row() const { return m_current.row; }
    void setRow(int row);
    void MoveCurrent(int col, int row, bool moveAnchor = true, bool show = true);
    TGridRect Selection() const;
    bool isDataCell(TGridCoord cell) const { return cell.col >= FixedCols() && cell.row >= FixedRows(); }

    // Editing. The grid only keeps the mode; CanEditShow() is where a subclass opens its editor.

    bool EditorMode() const { return m_editorMode; }
    void setEditorMode(bool on) { on ? ShowEditor() : HideEditor(); }
    void ShowEditor();
    void HideEditor() { m_editorMode = false; }

    void MoveColumn(int from, int to);
    void MoveRow(int from, int to);
    TGridState GridState() const { return m_state; }

    /// What a right click or the menu key opens; not owned.
    QMenu *contextMenu() const;
    void setContextMenu(QMenu *menu);

    void KeyDown(int &key, ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    void MouseDown(const QMouseEvent &event) override;
    void MouseMove(const QMouseEvent &event) override;
    void MouseUp(const QMouseEvent &event) override;

protected:
    struct SizingInfo {
        TGridState state = gsNormal;
        int index = 0;    ///< of the column or row before the border
        int position = 0; ///< of the border
        int offset = 0;   ///< from the pointer to the border
    };

    /// Must cover the whole region, or leave all of it as it was.
    virtual void Paint(Canvas &canvas, const QRegion &region) = 0;
    /// False keeps the current cell where it is.
    virtual bool SelectCell(int col, int row);
    virtual bool CanEditShow();
    virtual SizingInfo CalcSizingState(QPoint point) const { return sizingAt(point, 7); }

    virtual void ColWidthsChanged() { updateScrollRange(); }
    virtual void RowHeightsChanged() { updateScrollRange(); }
    virtual void TopLeftChanged() { platform::fire(OnTopLeftChanged, this); }
    virtual void SizeChanged(int /*oldColCount*/, int /*oldRowCount*/) {}
    virtual void ClientResized() {}
    virtual void ColumnMoved(int from, int to) { platform::fire(OnColumnMoved, this, from, to); }
    virtual void RowMoved(int from, int to) { platform::fire(OnRowMoved, this, from, to); }
    /// False refuses the drag, or the drop.
    virtual bool BeginRowDrag(int /*origin*/, int /*destination*/, QPoint /*point*/) { return true; }
    virtual bool EndRowDrag(int /*origin*/, int /*destination*/, QPoint /*point*/) { return true; }

    const GridAxis &columnAxis() const { return m_cols; }
    const GridAxis &rowAxis() const { return m_rows; }
    /// Where the last mouse event was.
    QPoint hitTestPoint() const { return m_pointer; }
    /// The border's position and the offset lie on the columns' axis (onColumnAxis()), as do the axes' spans.
    SizingInfo sizingAt(QPoint point, int zone) const;
    /// Where an x of the viewport lies on the columns' axis, which runs from the right in a right-to-left layout.
    int onColumnAxis(int x) const { return isRightToLeft() ? ClientWidth() - 1 - x : x; }
    /// A rectangle of the columns' axis in the viewport.
    Rect inViewport(const Rect &onAxis) const;
    /// Enters gsRowMoving or gsColMoving while the left button is down.
    void startMoving(TGridState state, int index, TColor markerColor);
    void invalidateCells(const TGridRect &cells);
    void updateScrollRange();

    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct Move {
        int from = 0;
        int to = 0;
        TColor markerColor = clBlack;
    };

    void changeSize(int colCount, int rowCount);
    void changeFixedCount(GridAxis &axis, int count);
    void updateLineWidths();
    void moveTopLeft(int col, int row);
    void scrollIntoView(TGridCoord cell);
    void updateScrollBars();
    TGridCoord nearestDataCell(TGridCoord cell) const;
    bool selectsRange() const { return hasOption(goRangeSelect) && !hasOption(goEditing); }
    bool navigate(int key, ShiftState shift);

    void beginDrag(const QMouseEvent &event);
    void continueDrag(bool mayScroll);
    void finishDrag();
    void cancelDrag();
    void drawDragMarker(Canvas &canvas) const;

    GridAxis m_cols{5, 1, 64};
    GridAxis m_rows{5, 1, 24};
    TGridOptions m_options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int m_gridLineWidth = 1;
    TGridCoord m_current{1, 1};
    TGridCoord m_anchor{1, 1};
    bool m_editorMode = false;
    bool m_updatingScrollBars = false;
    QPointer<QObject> m_contextMenu;

    TGridState m_state = gsNormal;
    QPoint m_pointer;
    SizingInfo m_sizing;
    Move m_move;
    QBasicTimer m_dragTimer; ///< scrolls while the pointer is dragged beyond the cells
};

} // namespace gui

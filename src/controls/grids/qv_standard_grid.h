// The root of the grid family:
//
//     QV_standard_grid   draws and measures cells from GridCellData; row checks
//     QV_editors_grid    edits cells with input controls
//     QV_column_grid     columns with ids, which the user orders and hides
//     QV_common_grid     an item for each row, sorting, hints
//     QV_tree_grid       the items are the nodes of a tree
#pragma once

#include "controls/drawing/qv_colors.h"
#include "controls/grids/grid_images.h"
#include "platform/gui/grid/base_grid.h"

#include <vector>

enum SORT_COL_TYPE : int { sctUp, sctDown, sctCount };

enum TChecksOption {
    ucDrawCheck = 0x1,    ///< a checked row has a mark in column 0
    ucDrawSelected = 0x2, ///< a checked row looks selected
};
using TChecksOptions = QFlags<TChecksOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TChecksOptions)

class QV_standard_grid : public gui::BaseGrid {
    Q_OBJECT

public:
    enum PopupArea { DataArea, HeaderArea };

    /// Taller rows and wider sizing zones.
    static inline bool touchMode = false;
    /// The wheel scrolls, instead of moving the current row.
    static inline bool useWinScrolling = false;
    static inline int minColumnWidth = 10;
    /// Taken by every new grid; null stands for the tables of grid_styles.h.
    static inline QV_FONT *DefaultFontTable = nullptr;
    static inline TEXT_ELEM *DefaultTextElemTable = nullptr;
    static inline SortArrows sortArrows;
    static inline GridCheckboxImages CheckboxImages;

    explicit QV_standard_grid(QWidget *parent = nullptr);

    template <class... Arguments>
    using Event = platform::Event<QV_standard_grid *, Arguments...>;

    /// Raised only while the view is updating.
    Event<GridCellData &> OnCellData;
    // These get the cell's own coordinates: its top left corner is (0, 0). A bool is "draw the default".
    Event<gui::Canvas &, const gui::Rect &, GridCellData &, bool &> OnCellDrawBackground;
    /// With CellState::PlacingEditor set, the rectangle is the editor's, on the grid.
    Event<gui::Rect &, GridCellData &> OnCellTextRect;
    Event<gui::Canvas &, int, int, GridCellData &, bool &> OnDrawCheckbox;
    Event<gui::Canvas &, const gui::Rect &, GridCellData &> OnCellFinish;
    /// (row, height)
    Event<int, int &> OnDrawCellSetRowHeight;
    Event<> OnColSizeChanged;
    Event<> OnRowSizeChanged;

    Event<TRange> OnCheckChanged;
    /// (row, previous state)
    Event<int, bool> OnCheckRowChanged;
    Event<GridSelectCell &> OnSelectCellEx;
    /// (column, row)
    Event<int, int> OnClickHead;
    Event<int, int> OnDblClickHead;
    Event<const QMouseEvent &> OnBeforeMouseDown;
    Event<const QMouseEvent &> OnBeforeMouseUp;
    Event<const QMouseEvent &> OnAfterMouseUp;
    Event<GridCellData &> OnCheckboxClick;
    Event<GridCellData &, QString &> OnLinkClick;
    Event<GridEditorCell &> OnCustomEditor;

    /// The column that takes the free width; negative for none.
    int AlignColNumber() const { return m_alignCol; }
    void setAlignColNumber(int col);
    int AlignColMinWidth() const { return m_alignColMinWidth; }
    void setAlignColMinWidth(int width) { m_alignColMinWidth = width; }
    /// A click on the current cell raises the selection events again.
    bool AlwaysSelectCell() const { return m_alwaysSelectCell; }
    void setAlwaysSelectCell(bool on) { m_alwaysSelectCell = on; }
    bool ArrowsChangeRow() const { return m_arrowsChangeRow; }
    void setArrowsChangeRow(bool on) { m_arrowsChangeRow = on; }
    bool AutoRowHeight() const { return m_autoRowHeight; }
    void setAutoRowHeight(bool on) { m_autoRowHeight = on; }
    /// The grid is as high as its rows.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    /// The first data row stays in sight: it is shown in place of the top row.
    bool BlockFirstRow() const { return m_blockFirstRow; }
    void setBlockFirstRow(bool on) { m_blockFirstRow = on; }
    QV_Colors &Colors() { return m_colors; }
    const QV_Colors &Colors() const { return m_colors; }
    void setColors(const QV_Colors &colors) { m_colors.Assign(&colors); }
    bool DblClickAdjustColumnSize() const { return m_dblClickAdjustColumnSize; }
    void setDblClickAdjustColumnSize(bool on) { m_dblClickAdjustColumnSize = on; }
    bool HighlightCurrentRow() const { return m_highlightCurrentRow; }
    void setHighlightCurrentRow(bool on) { setAndInvalidate(m_highlightCurrentRow, on); }
    bool OneLineList() const { return m_oneLineList; }
    void setOneLineList(bool on) { setAndInvalidate(m_oneLineList, on); }
    QMenu *PopupMenu() const;
    QMenu *PopupMenuHead() const;
    /// The index is a PopupArea.
    void setPopupMenu(int index, QMenu *menu);
    bool ShowBorder() const { return frameWidth() > 0; }
    void setShowBorder(bool on);
    int SortColNumber() const { return m_sortCol; }
    void setSortColNumber(int col) { setAndInvalidate(m_sortCol, col); }
    SORT_COL_TYPE SortColType() const { return m_sortType; }
    void setSortColType(SORT_COL_TYPE type) { setAndInvalidate(m_sortType, type); }
    bool UseChecks() const { return m_useChecks; }
    void setUseChecks(bool on);
    TChecksOptions UseChecksOptions() const { return m_checksOptions; }
    void setUseChecksOptions(TChecksOptions options) { setAndInvalidate(m_checksOptions, options); }

    // Bulk changes go between DontUpdateView() and UpdateView(), or DenyRepaint() and AllowRepaint(). Neither pair
    // nests. The view starts switched off, and the first paint switches it on.

    virtual void DontUpdateView() { m_viewUpdating = false; }
    virtual void UpdateView();
    virtual void setValidData(bool valid);
    bool isViewUpdating() const { return m_viewUpdating; }
    virtual void DenyRepaint() { m_repaintAllowed = false; }
    virtual void AllowRepaint();
    virtual bool CanRepaint() const { return m_repaintAllowed; }
    virtual void InvalidateCell(int col, int row) { invalidateCells({col, row, col, row}); }
    virtual void InvalidateRow(int row) { invalidateCells({0, row, ColCount() - 1, row}); }
    virtual void InvalidateCol(int col) { invalidateCells({col, 0, col, RowCount() - 1}); }
    void UpdateFrame();

    // Cells

    /// Fills cellData(); false when a subclass refuses the cell. A null state is the one the cell has now.
    bool getCellData(int col, int row, const gui::Rect &rect, const TGridDrawState *state = nullptr,
                     bool forEditor = false);
    /// The one record of the grid: valid until the next cell is filled.
    GridCellData &cellData() { return m_cell; }
    std::uint32_t GetCellState(int col, int row);
    /// As the application gave it; shownText() removes the tags of a marked one.
    QString GetCellText(int col, int row);
    TGridDrawState getGridDrawState(int col, int row) const;
    bool isHighlightedCell(int col, int row) const;
    int AdjustRowNumber(int row) const { return m_blockFirstRow && row == TopRow() ? FixedRows() : row; }
    void getCellFromCursor(int &col, int &row) const;
    int getRow() const { return Row(); }
    /// Kept within the data rows.
    void setRow(int row);
    /// Makes the row the current one and scrolls to it.
    void SelectRow(int row);
    void CopyActiveCellToClipboard() { CopyCellToClipboard(Col(), Row()); }
    void CopyCellToClipboard(int col, int row);
    /// OnCustomEditor follows when control is back in the event loop.
    void InvokeCustomEditor(const GridCellData &cell);
    void invokeOnCheckboxClickEvent(int col, int row, GridCheckboxButton button);
    void invokeOnLinkClickEvent(int col, int row);
    static GridCheckboxButton mouseButtonToGridCheckboxButton(Qt::MouseButton button);

    // Styles

    static TEXT_ELEM *defaultTextElems();
    /// Indexed by TextStyle; by default one table serves all grids.
    TEXT_ELEM *textElems() const { return m_textElems; }
    const QV_FONT &getQvFont(int index) const { return m_fonts[index]; }
    const QV_FONT &GetQvFont(int cellType) const { return getQvFont(m_textElems[textStyleOf(cellType)].font); }
    static int getTextElemIndex(int cellType) { return textStyleOf(cellType); }

    // Sizes

    /// Fits the align column to the client width (-1: the present one), and the rows to their texts.
    void updateColsRowsSizes(int clientWidth);
    void SetDefaultRowHeight();
    int UpdateRowHeight(int row, bool forEditor = false);
    int findRowHeight(int col, int row, bool forEditor);
    bool canCheckRowsHeight() const { return m_autoRowHeight && isVisible(); }
    void checkAllRowsHeight();
    void CheckVisibleRowsHeight();
    bool isMetering() const { return m_meteringDepth > 0; }
    int CalcCellHeight(int cellType, int width, TextFlags flags, const QString &text);
    int CalcCellHeight(const QV_FONT &font, int width, TextFlags flags, const QString &text);

    int getColWidths(int col) const { return ColWidths(col); }
    /// For the align column, this is also its minimum.
    void setColWidths(int col, int width);
    virtual int GetCellTextWidth(int col, int row);
    /// Over the first maxRows rows; 0 means all.
    int getCellsMaxWidth(int col, int maxRows);
    void adjustColumnSize(int col, int maxRows);
    /// The column itself, or the nearest one to its left that is not hidden.
    int getNearestVisibleColumn(int col) const;

    // Row checks. They belong to row numbers, not to what the rows show.

    /// False when nothing changed.
    virtual bool checkRow(int row, bool checked);
    virtual bool getChecks(int row) const;
    int CheckCount() const { return m_checkCount; }
    bool IsChecked() const { return m_checkCount != 0; }
    virtual void ClearChecks() { checkRows(0, false); }
    void CheckAll() { checkRows(FixedRows(), true); }
    // What a click, a Ctrl+click and a Shift+click do.
    void SetCheckOnly(int row);
    void SetCheckAdd(int row);
    void SetCheckUpTo(int row);

    void KeyDown(int &key, gui::ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    void MouseDown(const QMouseEvent &event) override;
    void MouseUp(const QMouseEvent &event) override;
    void DblClick() override;

protected:
    // The steps of filling and drawing a cell, which subclasses extend.
    virtual bool initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state);
    virtual void invokeCellDataEvent();
    virtual void drawCellBackground();
    virtual void finishCellDrawing();
    // For the filled cell.
    virtual int calculateCellHeight(const QString &text, int fontIndex);
    virtual int calculateCellWidth(const QString &text, int fontIndex);
    virtual void recalcAlignColSize(int clientWidth);

    virtual bool initCellSelecting(int col, int row);
    virtual bool invokeOnSelectCellEvents(int col, int row);
    virtual void handleArrowsChangeRow(int &key);
    /// Right on `lastCol` and Left on `firstCol` go on in the next and the previous row.
    void wrapAround(int &key, int firstCol, int lastCol);
    /// For a press that a subclass keeps to itself: its release is then no click on a row.
    void forgetPress();
    /// Tells screen readers that the cell is selected.
    void notifyWinEvents(int col, int row);

    void Paint(gui::Canvas &canvas, const QRegion &region) override;
    bool SelectCell(int col, int row) override;
    SizingInfo CalcSizingState(QPoint point) const override { return sizingAt(point, touchMode ? 17 : 7); }
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;
    void TopLeftChanged() override;
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void ClientResized() override;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    template <class Value>
    void setAndInvalidate(Value &member, Value value)
    {
        if (std::exchange(member, value) != value)
            Invalidate();
    }

    GridCellData m_cell;
    gui::Canvas m_canvas{QFont()}; ///< draws while a cell is painted; otherwise it only measures
    gui::Rect m_localRect;         ///< the filled cell, at (0, 0)
    gui::Rect m_textRect;          ///< within m_localRect
    GridSelectCell m_selectCell;
    bool m_viewUpdating = false;
    bool m_paintSuppressed = false;
    bool m_notificationsSuppressed = false;
    bool m_checksAsSelection = false; ///< clicks check rows as they would select the items of a list

private:
    bool fillCell(int col, int row);
    void drawCell(int col, int row, const gui::Rect &rect, TGridDrawState state);
    void drawSortArrow();
    void internalDrawCellText();
    void drawCellFrame();
    void drawCellCheckbox();
    void drawBorder();

    void checkRows(int firstRow, bool checked);
    void resizeChecks();
    void reportChecks(TRange rows);
    /// False when the release is not the end of a click on a row.
    bool checkByClick(const QMouseEvent &event);
    void dblClickHead(TGridCoord cell);
    void notifyAccessibility(int col, int row, bool selected);

    std::shared_ptr<DefaultFonts> m_defaultFonts = sharedDefaultFonts();
    const QV_FONT *m_fonts;
    TEXT_ELEM *m_textElems;
    QV_Colors m_colors;
    std::array<QPointer<QObject>, 2> m_popupMenus;
    GridEditorCell m_editorCell;

    int m_alignCol = -1;
    int m_alignColMinWidth = 0;
    int m_sortCol = -1;
    SORT_COL_TYPE m_sortType = sctDown;
    TChecksOptions m_checksOptions;
    bool m_alwaysSelectCell = false;
    bool m_arrowsChangeRow = true;
    bool m_autoRowHeight = true;
    bool m_autoSize = false;
    bool m_blockFirstRow = false;
    bool m_dblClickAdjustColumnSize = false;
    bool m_highlightCurrentRow = false;
    bool m_oneLineList = false;
    bool m_useChecks = true;

    bool m_repaintAllowed = true;
    bool m_alignColPinned = false; ///< at its minimum, so that the grid scrolls sideways
    bool m_checkingAllRows = false;
    bool m_inDblClick = false;
    int m_meteringDepth = 0;

    std::vector<bool> m_checks;
    int m_checkCount = 0;
    int m_anchorRow = 0;
    int m_mouseDownRow = -1;
    int m_lastCurrentRow = 0;
};

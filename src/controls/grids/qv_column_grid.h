#pragma once

#include "controls/grids/column_order.h"
#include "controls/grids/qv_column.h"
#include "controls/grids/qv_editors_grid.h"

class QAction;
class QV_save_dialog;
class Tdlg_cols;
struct XlsWorkbook;

namespace platform {
class StringList;
}

namespace QV {
class AccessibleProvider;
}

namespace config {
class Grid;
class GridsConfig;
} // namespace config

/// A grid whose columns the user orders, hides and sizes, and which remembers that.
///
/// A column's *id* is its index in Columns(); its *position* is where it stands on the screen. Several members hide
/// those of the bases with ones that take ids.
class QV_column_grid : public QV_editors_grid {
    Q_OBJECT

public:
    /// Null: layouts are neither read nor written.
    static inline config::GridsConfig *GridsConfig = nullptr;
    /// The captions of a GRID_COLUMN table are text keys.
    static inline bool EnableColumnLocalization = false;
    /// Null hides the menu's export item.
    static inline QV_save_dialog *SaveDialog = nullptr;
    /// Read each time the menu opens.
    static inline bool EnableExport = true;
    /// For the grid menu: columns, export, one-line list, fit widths, expand all, collapse all.
    static inline QPointer<gui::ImageList> Images;
    static inline bool EnableAccessibility = true;

    explicit QV_column_grid(QWidget *parent = nullptr);
    ~QV_column_grid() override;

    /// (origin, destination, point, allow); only with goRowMoving.
    platform::Event<QV_column_grid *, int, int, QPoint &, bool &> OnCanDragRow;
    platform::Event<QV_column_grid *, int, int, QPoint &, bool &> OnCanDropRow;
    /// Never raised.
    platform::Event<QV_column_grid *, gui::Canvas &, int, int, TEXT_ELEM *, gui::Rect &, int, int, bool &>
        OnDrawBackground;
    platform::Event<QV_column_grid *> OnOneLineListChanged;
    platform::Event<QV_column_grid *> OnBeforePopupGridMenu;
    platform::Event<QV_column_grid *> OnColumnDialogClose;
    /// (column id, row, editor): may give one cell another editor.
    platform::Event<QV_column_grid *, int, int, QWidget *&> OnGetEditor;
    /// When set, they fill the workbook or the lines in the grid's place; saving stays the grid's.
    platform::Event<QV_column_grid *, XlsWorkbook *> OnExportXls;
    platform::Event<QV_column_grid *, platform::StringList *> OnExportCsv;

    /// Sets the grid up from a table of init->colCount columns, and applies the stored layout.
    void init_grid(const INIT_GRID *init, const GRID_COLUMN *columns);
    /// The same from the present Columns(). With keepView the caller runs UpdateView().
    void init_grid(const INIT_GRID *init, bool keepView);
    const INIT_GRID &setup() const { return m_setup; }
    int FindColWidth(const QString &mask, const QString &caption, int extra) const;

    QV_columns &Columns() { return m_columns; }
    const QV_columns &Columns() const { return m_columns; }
    void setColumns(const QV_columns &columns) { m_columns.Assign(columns); }
    /// The key of the layout, and the grid's name for screen readers.
    const QString &Id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    const QString &DocumentName() const { return m_documentName; }
    void setDocumentName(const QString &name) { m_documentName = name; }
    const QString &documentFolder() const { return m_documentFolder; }
    void SetDocumentNameFromFileName(const QString &path);
    QString getGridTitle() const;
    void get_default_colors(bool fixed, TEXT_ELEM &out);

    // Ids and positions. Before init_grid() they are the same; then what is out of range gives -1, except -2.

    int get_col_id(int position) const;
    int get_col_nr(int id) const;
    int getCurrentColId() const { return get_col_id(Col()); }
    int getColCount() const { return ColCount(); }
    /// Also puts the columns back in the order of their ids.
    void setColCount(int count);
    bool getColHidden(int id) const;
    bool getRowHidden(int row) const { return RowHeights(row) == gui::GridAxis::hidden; }
    /// The position of the next, or previous, column that is shown; with -1, from either end. 0 when there is none.
    int GetFirstVisibleCol(int id) const;
    int GetLastVisibleCol(int id) const;
    int GetFirstVisibleColId(int id) const { return get_col_id(GetFirstVisibleCol(id)); }

    int getAlignColId() const { return get_col_id(QV_standard_grid::AlignColNumber()); }
    void setAlignColId(int id) { QV_standard_grid::setAlignColNumber(get_col_nr(id)); }
    int AlignColNumber() const { return getAlignColId(); }
    void setAlignColNumber(int id) { setAlignColId(id); }
    int getSortColId() const { return get_col_id(SortColNumber()); }
    void setSortColId(int id) { setSortColNumber(get_col_nr(id)); }
    int SortColId() const { return getSortColId(); }
    /// As asked for; the base grid also fixes the hidden columns that follow these.
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int count);
    /// The columns up to the align column do not scroll.
    bool getAlignColFixed() const;
    void setAlignColFixed(bool fixed);
    bool AlignColFixed() const { return getAlignColFixed(); }

    // Changing columns. An unknown column is ignored.

    void setColWidths(int position, int width);
    void set_width(int id, int width);
    /// A column that is shown again gets the width it had.
    void setColHidden(int id, bool hidden);
    /// The user can no longer show or hide the column.
    void ColDisable(int id, bool hide);
    void ExchangeColumns(int positionA, int positionB, bool swapWidths);
    /// Fits the columns to the first maxRows rows; 0 means all.
    void AdjustAllColSizes(int maxRows);
    /// Order, widths and hidden columns as they were set up.
    void set_to_default();

    void setColEditors(int id, QWidget *editor) { QV_editors_grid::setColEditors(get_col_nr(id), editor); }
    QWidget *getColEditors(int id) const { return QV_editors_grid::getColEditors(get_col_nr(id)); }
    QWidget *getEditorForCell(int position, int row) override;

    // Stored layouts

    void ReadColumnsFromConfig();
    void WriteColumnsToConfig();
    /// Also brings the layout in line with the grid's columns.
    void SetColumnsFromGridData(config::Grid *layout);
    void SetColumnsToGridData(config::Grid *layout) const;
    void addMissingColumns(config::Grid *layout) const;
    /// The id of the column with this QV_column::Id, or -1.
    int getColumnIdFromString(const QString &text) const;

    // The button in the top left cell, and its menu

    bool ShowButtonAndMenu() const { return m_showButton; }
    void setShowButtonAndMenu(bool on) { setAndInvalidate(m_showButton, on); }
    int ButtonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int width) { setAndInvalidate(m_buttonWidth, width); }
    bool getIsMenuButtonDown() const { return m_buttonDown; }
    QMenu &gridMenu() const { return *m_menu; }
    void switchOneLineList();
    void executeColumnDialog();
    void load_cols_to_list(Tdlg_cols *dialog);

    // Export. A failed one leaves an existing file as it was.

    /// Asks for the file and the format in SaveDialog; nothing without one.
    void ExportGridToFile();
    /// Both show a failed write to the user and answer false.
    bool ExportToXls(const QString &fileName);
    bool trySaveXls(const XlsWorkbook *workbook, const QString &fileName);
    /// In Windows-1250. Throws platform::Error.
    void ExportToCsv(const QString &fileName);
    /// A line for each row, empty for a hidden one; without position 0.
    void exportCsvContent(platform::StringList *lines);
    /// Fills cellData() as for painting, but without the selection; false for a hidden cell.
    bool fillCellForExport(int position, int row);

    void MouseDown(const QMouseEvent &event) override;
    void MouseMove(const QMouseEvent &event) override;
    void MouseUp(const QMouseEvent &event) override;

protected:
    /// Appends to the grid menu; the image is an index into Images.
    QAction *addMenuItem(const char *name, int textId, int image, std::function<void()> handler);
    bool usesColumns() const { return m_usesColumns; }

    bool initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state) override;
    void finishCellDrawing() override;
    void recalcAlignColSize(int clientWidth) override;
    bool invokeOnSelectCellEvents(int col, int row) override;
    void handleArrowsChangeRow(int &key) override;
    bool SelectCell(int col, int row) override;
    void ColWidthsChanged() override;
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void ColumnMoved(int from, int to) override;
    bool BeginRowDrag(int origin, int destination, QPoint point) override;
    bool EndRowDrag(int origin, int destination, QPoint point) override;

private:
    class ViewPause;

    bool isShownAt(int position) const { return ColWidths(position) != gui::GridAxis::hidden; }
    bool sharesSpareWidth(int position) const;
    void resetColumnOrder();
    /// The editors and the sort arrow go with their columns; the widths are the caller's to set.
    void setColumnOrder(ColumnOrder order);
    void restoreAlignCol();
    void skipHiddenColumn(int col, int row);

    void createMenu();
    bool isOnMenuButton(QPoint point) const;
    void popupGridMenu();

    QV_columns m_columns{this};
    INIT_GRID m_setup;
    bool m_usesColumns = false;
    ColumnOrder m_order;
    std::vector<int> m_widths; ///< by id, kept while a column is hidden
    int m_fixedCols = 0;
    QString m_id;
    QString m_documentName;
    QString m_documentFolder;

    bool m_showButton = true;
    bool m_buttonDown = false;
    int m_buttonWidth = 15;
    QMenu *m_menu = nullptr;
    QAction *m_columnsItem = nullptr;
    QAction *m_exportItem = nullptr;
    QAction *m_oneLineItem = nullptr;
    QAction *m_adjustItem = nullptr;

    int m_pressY = 0;
    TGridCoord m_pressedCell;

    std::unique_ptr<QV::AccessibleProvider> m_accessibility;
};

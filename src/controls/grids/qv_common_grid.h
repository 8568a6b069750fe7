#pragma once

#include "controls/grids/qv_column_grid.h"

class QV_HintWindow;

/// A grid with an item for each row, sorted by a click on the header, and with hints for texts that do not fit.
class QV_common_grid : public QV_column_grid {
    Q_OBJECT

public:
    /// The tables of a grid that is given no others. The fonts are null while no common grid exists.
    static inline QV_FONT *DefFonts = nullptr;
    static inline TEXT_ELEM *const DefElems = default_text_elem.data();

    explicit QV_common_grid(QWidget *parent = nullptr);
    ~QV_common_grid() override;

    /// (column id, item, item) → negative, zero or positive. Header clicks sort only while it is set.
    std::function<int(QV_common_grid *, int, void *, void *)> OnSortCol;
    /// (column id) → false refuses.
    std::function<bool(QV_common_grid *, int)> OnCanSortCol;

    /// Rows without an item that a subclass adds to its count.
    int AdditionalsRows() const { return m_additionalRows; }
    void setAdditionalsRows(int count) { m_additionalRows = std::max(count, 0); }

    /// Null for a row without one.
    void *getItem(int row) const { return row >= 0 && row < std::ssize(m_items) ? m_items[row] : nullptr; }
    /// Counts the rows anew and redraws. To be called after every change of the items; nothing else does it.
    void ForceRedraw(bool updateView = true);

    /// Sorts by the column, the other way round if it is the sort column already.
    virtual void sort(int colId);
    /// Makes this the grid that sort_col_proc() compares for; a subclass then sorts its items.
    virtual void sort();
    static int sort_col_proc(void *const *item1, void *const *item2);

    /// The one window of all grids.
    static QV_HintWindow *hintWindow() { return m_hint; }

    void MouseDown(const QMouseEvent &event) override;
    void MouseMove(const QMouseEvent &event) override;

protected:
    /// Refills m_items and answers the number of rows, the fixed ones included.
    virtual int countGridRows() { return RowCount(); }

    bool initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state) override;
    bool initCellSelecting(int col, int row) override;
    bool viewportEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void TopLeftChanged() override;

    std::vector<void *> m_items; ///< by row; not owned

private:
    static void initialize_static_variables();
    static void deinitialize_static_variables();

    void sortByHeaderClick(QPoint point);
    bool showHint(TGridCoord cell);

    static inline int m_ref_count = 0;
    static inline QV_HintWindow *m_hint = nullptr;
    static inline QV_common_grid *m_sort_grid = nullptr;
    static inline int m_sort_col_id = -1;

    int m_additionalRows = 0;
};

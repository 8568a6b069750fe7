#pragma once

#include "controls/edits/cell_editor.h"
#include "controls/grids/qv_standard_grid.h"

/// A grid whose cells are edited by input controls, one for each column.
///
/// An editor is a CellEditor. Attaching makes it a Qt child of the grid, which destroys it unless it is gone before.
class QV_editors_grid : public QV_standard_grid, public CellEditorHost {
    Q_OBJECT

public:
    using QV_standard_grid::QV_standard_grid;
    ~QV_editors_grid() override;

    /// (column, row, new column, new row, Qt::Key): where the current cell goes after an edit.
    platform::Event<QV_editors_grid *, int, int, int &, int &, int> OnSelectNextCell;
    /// False keeps a typed character from opening the editor.
    std::function<bool(QV_editors_grid *, char16_t)> OnCanActivateEditor;
    platform::Event<QV_editors_grid *> OnBeforeDblClick;

    bool DblClickActivateEditor() const { return m_dblClickActivateEditor; }
    void setDblClickActivateEditor(bool on) { m_dblClickActivateEditor = on; }
    /// Off, OnKeyPress sees a typed character first, and can keep it from opening the editor.
    bool UseKeyPress() const { return m_useKeyPress; }
    void setUseKeyPress(bool on) { m_useKeyPress = on; }

    /// Null clears the column. Throws platform::Error for a control that cannot edit cells.
    void setColEditors(int col, QWidget *control);
    QWidget *getColEditors(int col) const;
    virtual QWidget *getEditorForCell(int col, int row);
    /// The current cell's editor while it is open.
    QWidget *getActiveEditor();
    /// Null for null. Throws as setColEditors() does.
    static QV_grid_capability *getGridCapability(QWidget *control);
    void RemoveEditor(QWidget *control) override;
    static void clearGridCapability(QWidget *control);
    void clearEditorList();

    gui::Rect getEditorRect();
    void updateEditorRect();
    /// Ends the edit; false when the editor refuses.
    bool CheckFinishEditing(QWidget *control);
    /// Opens the current cell's editor as the Enter key does, once control is back in the event loop.
    void postEnterEditorMessage();
    /// Backspace, or a character whose 8-bit code is 32 or more; one that 8-bit text cannot hold opens nothing.
    static bool isKeyThatActivateEditor(char16_t key);
    bool IsMouseDown() const { return m_mouseDown; }
    void CancelMouseDown() { m_mouseDown = false; }

    /// Switching off ends a pending edit first.
    void setValidData(bool valid) override;

    void KeyPress(char16_t &character) override;
    void MouseDown(const QMouseEvent &event) override;
    void MouseUp(const QMouseEvent &event) override;
    void DblClick() override;

protected:
    /// False when no editor was opened.
    virtual bool showEditor(int col, int row);
    virtual void setEditorRect(gui::Rect rect);
    virtual void editor_exit();
    /// The key is the Qt::Key that ended the edit, or 0.
    virtual bool select_next_cell(int key);
    /// The state of the cell whose editor was opened last.
    std::uint32_t editedCellState() const { return m_editedCellState; }

    bool initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state) override;
    void invokeCellDataEvent() override;
    bool CanEditShow() override;
    bool SelectCell(int col, int row) override;
    void ColWidthsChanged() override;
    void RowHeightsChanged() override;
    void TopLeftChanged() override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QWidget &gridWidget() override { return *this; }
    QWidget &editorParent() override { return *viewport(); }
    void editorLeft(int key, Qt::KeyboardModifiers shift) override;
    void fitCurrentRow() override;

    /// Where the editor of the filled cell goes.
    gui::Rect editorRectOfCell();
    void setEditorValues(CellEditor &editor);
    void setEditorMargins(CellEditor &editor);
    void showAndFocusEditor(QWidget &control);
    void sendLastPressedKey();
    void updateTextFromEditor();
    void openByCharacter(char16_t character);
    TGridCoord findNextEditableCell();

    std::vector<QWidget *> m_editors; ///< by column
    std::uint32_t m_editedCellState = 0;
    char16_t m_typedCharacter = 0; ///< on its way to the editor that it opens
    int m_exitKey = 0;
    bool m_mouseDown = false;
    bool m_dblClickActivateEditor = false;
    bool m_useKeyPress = true;
};

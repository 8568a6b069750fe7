#pragma once

#include "controls/edits/cell_editor.h"

/// The member through which an input control reports its keys and its exit to the grid whose cell it edits.
/// A grid detaches its editors before it is destroyed.
class QV_grid_capability {
public:
    static inline bool BeepOnEnter = false;

    QV_grid_capability(CellEditor &editor, QWidget &control);
    ~QV_grid_capability();
    Q_DISABLE_COPY_MOVE(QV_grid_capability)

    /// Null while detached.
    CellEditorHost *grid() const { return m_grid; }
    bool attached() const { return m_grid != nullptr; }
    /// Null detaches. Attaching makes the control a child of the grid and takes it out of the tab order.
    void set_grid(CellEditorHost *grid);

    /// While attached, takes Tab, Enter, Escape, Up and Down: the grid becomes active once the key is handled.
    bool key_down(int &key, Qt::KeyboardModifiers shift);
    /// Consumes Enter. Always false.
    bool key_press(char16_t &character);
    /// While attached, hides the control and tells the grid which key, if any, ended the edit.
    void do_exit();

    /// Whether an open editor needs the key more than the window's shortcuts do.
    bool claims(int key) const;
    /// Remembers the key for do_exit() without moving the focus.
    void setPendingKey(int key, Qt::KeyboardModifiers shift = {});
    /// Both do nothing while detached.
    void activateGrid();
    void fitCurrentRow();

private:
    CellEditorHost *m_grid = nullptr;
    CellEditor &m_editor;
    QWidget &m_control;
    int m_pendingKey = 0;
    Qt::KeyboardModifiers m_pendingShift;
};

/*
 * Carries the end of a cell edit from the key to the grid. key_down() remembers an ending key and
 * posts a move of the focus to the grid; do_exit(), run when the control is left, hides the
 * control and hands the remembered key over. An exit without such a key reports 0.
 */
#include "controls/edits/qv_grid_capability.h"

#include "platform/core/event.h"
#include "platform/gui/active_control.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

bool endsEditing(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Escape || key == Qt::Key_Up ||
           key == Qt::Key_Down;
}

} // namespace

QV_grid_capability::QV_grid_capability(CellEditor &editor, QWidget &control)
    : m_editor(editor)
    , m_control(control)
{
}

QV_grid_capability::~QV_grid_capability()
{
    if (m_grid)
        m_grid->RemoveEditor(&m_control);
}

void QV_grid_capability::set_grid(CellEditorHost *grid)
{
    m_grid = grid;
    if (!grid)
        return;
    if (m_control.parentWidget() != &grid->editorParent())
        m_control.setParent(&grid->editorParent());
    m_editor.adaptToGrid();
    m_control.setFocusPolicy(Qt::ClickFocus);
}

bool QV_grid_capability::key_down(int &key, Qt::KeyboardModifiers shift)
{
    if (!m_grid)
        return false;
    if (!endsEditing(key)) {
        // Any other key clears the memory, so that a later exit by mouse does not report an old
        // Tab.
        setPendingKey(0);
        return false;
    }
    setPendingKey(key, shift);
    // Posted, since moving the focus now could run the exit while the key is still being handled.
    // The lambda holds the grid's widget and not this object, which may be gone by then.
    QWidget *grid = &m_grid->gridWidget();
    platform::post(grid, [grid] { gui::setActiveControl(grid); });
    return true;
}

bool QV_grid_capability::key_press(char16_t &character)
{
    if (character == u'\r') {
        character = 0;
        if (BeepOnEnter)
            QApplication::beep();
    }
    return false;
}

void QV_grid_capability::do_exit()
{
    if (!m_grid)
        return;
    // Taken first: the grid may open this editor again, or destroy it.
    const int key = std::exchange(m_pendingKey, 0);
    // Hiding can run code that destroys the control or detaches the grid. The control is tested
    // first, because m_grid may go with it.
    const QPointer<QWidget> alive = &m_control;
    m_control.hide();
    if (alive && m_grid)
        m_grid->editorLeft(key, m_pendingShift);
}

bool QV_grid_capability::claims(int key) const
{
    // Delete, Backspace and Insert are claimed but do not end the edit.
    return m_grid && (endsEditing(key) || key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Insert);
}

void QV_grid_capability::setPendingKey(int key, Qt::KeyboardModifiers shift)
{
    m_pendingKey = key;
    m_pendingShift = shift;
}

void QV_grid_capability::activateGrid()
{
    if (m_grid)
        gui::setActiveControl(&m_grid->gridWidget());
}

void QV_grid_capability::fitCurrentRow()
{
    if (m_grid && m_control.isVisible())
        m_grid->fitCurrentRow();
}

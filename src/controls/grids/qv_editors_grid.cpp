// The columns' editors, and the input that opens them.
#include "controls/grids/qv_editors_grid.h"

#include "controls/edits/qv_grid_capability.h"
#include "platform/core/error.h"
#include "platform/core/windows1250.h"

QV_editors_grid::~QV_editors_grid()
{
    // Detaches the editors while the grid is still whole. As Qt children they are destroyed later,
    // by the base destructors, and must not call back into it then.
    clearEditorList();
}

QV_grid_capability *QV_editors_grid::getGridCapability(QWidget *control)
{
    if (!control)
        return nullptr;
    auto *editor = dynamic_cast<CellEditor *>(control);
    if (!editor)
        throw platform::Error("Niedozwolony typ edytora w QV_editors_grid!");
    return &editor->gridCapability();
}

void QV_editors_grid::setColEditors(int col, QWidget *control)
{
    if (col < 0 || col >= ColCount())
        return;
    // Looked up before anything changes, so an unsuitable control throws and leaves the column as
    // it was.
    QV_grid_capability *capability = getGridCapability(control);
    if (QWidget *open = getColEditors(col); open && col == Col())
        open->hide();

    if (col >= std::ssize(m_editors))
        m_editors.resize(col + 1);
    QWidget *previous = std::exchange(m_editors[col], control);
    // One control may serve several columns. If it edits columns 1 and 3, replacing it in 1 leaves
    // a count of 1 and it stays attached; replacing it in 3 too detaches it. Setting the same
    // control again also leaves it attached.
    if (previous && std::ranges::count(m_editors, previous) == 0)
        clearGridCapability(previous);
    if (!capability)
        return;
    // The former grid must drop the control from its list before this one takes it over, or both
    // would hold it.
    if (capability->grid() && capability->grid() != this)
        capability->grid()->RemoveEditor(control);
    capability->set_grid(this);
    control->hide();
}

QWidget *QV_editors_grid::getColEditors(int col) const
{
    return col >= 0 && col < std::ssize(m_editors) ? m_editors[col] : nullptr;
}

QWidget *QV_editors_grid::getEditorForCell(int col, int /*row*/)
{
    return getColEditors(col);
}

QWidget *QV_editors_grid::getActiveEditor()
{
    QWidget *control = getEditorForCell(Col(), Row());
    // isHidden() rather than isVisible(): an editor that was shown counts as open even while the
    // window around it is not visible.
    return control && !control->isHidden() ? control : nullptr;
}

void QV_editors_grid::RemoveEditor(QWidget *control)
{
    // The edit is closed while the list still knows the control, and the grid's menu, which
    // showEditor() took away, is put back.
    if (EditorMode() && getColEditors(Col()) == control) {
        HideEditor();
        setContextMenu(PopupMenu());
    }
    std::ranges::replace(m_editors, control, nullptr);
}

void QV_editors_grid::clearGridCapability(QWidget *control)
{
    if (QV_grid_capability *capability = getGridCapability(control))
        capability->set_grid(nullptr);
}

void QV_editors_grid::clearEditorList()
{
    m_editors.clear();
    // The children, not the list: editors of single cells are attached too.
    for (QObject *child : viewport()->children()) {
        if (auto *editor = dynamic_cast<CellEditor *>(child))
            editor->gridCapability().set_grid(nullptr);
    }
}

bool QV_editors_grid::initCellDrawing(int col, int row, const gui::Rect &rect, TGridDrawState state)
{
    // Asked before the base class fills m_cell, so that an override which looks at cells itself
    // cannot disturb the one being drawn.
    const bool hasEditor = getEditorForCell(col, row);
    if (!QV_standard_grid::initCellDrawing(col, row, rect, state))
        return false;
    if (hasEditor)
        m_cell.EnableEditor();
    else
        m_cell.DisableEditor();
    return true;
}

void QV_editors_grid::invokeCellDataEvent()
{
    QV_standard_grid::invokeCellDataEvent();
    // Comes after the event so that, for the current cell, the text being typed replaces the
    // stored one.
    updateTextFromEditor();
}

void QV_editors_grid::updateTextFromEditor()
{
    if (m_cell.col != Col() || m_cell.row != Row())
        return;
    if (const auto *editor = dynamic_cast<CellEditor *>(getActiveEditor()))
        m_cell.text = editor->editorText();
}

void QV_editors_grid::KeyPress(char16_t &character)
{
    // A plus sign is swallowed: it neither opens an editor nor reaches the base class.
    if (character == u'+') {
        character = 0;
        return;
    }
    const QPointer<QV_editors_grid> alive = this;
    // The setting decides who sees the character first. When off, the base class does, and a
    // handler that zeroes the character keeps the editor shut, since 0 activates nothing. When on,
    // the editor is tried first and the base class gets the character only if no edit has begun.
    if (!m_useKeyPress) {
        QV_standard_grid::KeyPress(character);
        if (alive && isKeyThatActivateEditor(character) && hasOption(goEditing))
            openByCharacter(character);
    } else {
        if (hasOption(goEditing) && isKeyThatActivateEditor(character) &&
            (!OnCanActivateEditor || OnCanActivateEditor(this, character)))
            openByCharacter(character);
        if (alive && !EditorMode())
            QV_standard_grid::KeyPress(character);
    }
    // An edit has taken the character, so the caller must not process it again.
    if (alive && EditorMode())
        character = 0;
}

bool QV_editors_grid::isKeyThatActivateEditor(char16_t key)
{
    const std::optional<char> byte = platform::encodeWindows1250(key);
    // The cast matters where char is signed: ą is 0xB9 in Windows-1250, which would be negative
    // and fail the comparison with 32.
    return key == u'\b' || (byte && static_cast<unsigned char>(*byte) >= 32);
}

void QV_editors_grid::openByCharacter(char16_t character)
{
    // showEditor() hands this on through sendLastPressedKey() during the call. It is cleared
    // afterwards so that a character which opened nothing does not turn up in a later edit.
    m_typedCharacter = character;
    ShowEditor();
    m_typedCharacter = 0;
}

void QV_editors_grid::postEnterEditorMessage()
{
    platform::post(this, [this] {
        char16_t enter = u'\r';
        // Code 13 is below 32 and so does not count as typed text; it passes on to the base class.
        KeyPress(enter);
    });
}

void QV_editors_grid::MouseDown(const QMouseEvent &event)
{
    m_mouseDown = true;
    // If the open editor refuses to close, the press goes no further and the current cell stays.
    if (CheckFinishEditing(getEditorForCell(Col(), Row())))
        QV_standard_grid::MouseDown(event);
}

void QV_editors_grid::MouseUp(const QMouseEvent &event)
{
    m_mouseDown = false;
    QV_standard_grid::MouseUp(event);
}

void QV_editors_grid::DblClick()
{
    platform::fire(OnBeforeDblClick, this);
    const TGridCoord cell = MouseCoord(hitTestPoint());
    // A double click on a checkbox cell is left to the base class even when double clicks open
    // editors.
    if (m_dblClickActivateEditor && isDataCell(cell) && !(GetCellState(cell.col, cell.row) & CellState::Checkbox))
        postEnterEditorMessage();
    else
        QV_standard_grid::DblClick();
}

void QV_editors_grid::wheelEvent(QWheelEvent *event)
{
    // While an editor is open the wheel is consumed, so the grid does not scroll beneath it.
    if (getActiveEditor()) {
        event->accept();
        return;
    }
    gui::setActiveControl(this);
    QV_standard_grid::wheelEvent(event);
}

bool QV_editors_grid::SelectCell(int col, int row)
{
    // The edit has to end before the current cell changes, because the editor is looked up by
    // Col() and Row(). A refusal makes the new cell unselectable.
    return CheckFinishEditing(getEditorForCell(Col(), Row())) && QV_standard_grid::SelectCell(col, row);
}

void QV_editors_grid::ColWidthsChanged()
{
    QV_standard_grid::ColWidthsChanged();
    updateEditorRect();
}

void QV_editors_grid::RowHeightsChanged()
{
    QV_standard_grid::RowHeightsChanged();
    updateEditorRect();
}

void QV_editors_grid::TopLeftChanged()
{
    QV_standard_grid::TopLeftChanged();
    updateEditorRect();
}

// Entering, leaving and the keyboard.
#include "controls/edits/qv_multi_edit.h"

void QV_multi_edit::DoEnter()
{
    if (isHidden() && m_capability.attached()) {
        // No visit is open, so the owner is not asked.
        m_capability.activateGrid();
        return;
    }
    const QPointer<QWidget> alive = this;
    m_visitOpen = true;
    beginVisit();
    Change();
    if (!alive)
        return;
    if (AutoSelect())
        selectAll();
    Control::DoEnter();
    if (!alive)
        return;
    saveOnEntry();
    // Comes last and only without AutoSelect, as moving the caret would drop the selection.
    if (!AutoSelect() && m_capability.attached())
        moveCursor(QTextCursor::End);
}

bool QV_multi_edit::DoExit()
{
    setLookActive(false);
    document()->setModified(getText() != m_savedText);
    // Cleared before the owner is asked, so that a DoExit() that comes again during OnExit, for
    // example because the handler opens a message box, passes false and does not ask twice.
    const bool wasOpen = std::exchange(m_visitOpen, false);
    // True also stands for an edit destroyed by its handler, so no member is touched on this path.
    if (endVisit(wasOpen))
        return true;
    m_visitOpen = true;
    return false;
}

bool QV_multi_edit::wantsKey(int key, gui::ShiftState /*shift*/) const
{
    return m_capability.claims(key) || (!m_wantReturns && (key == Qt::Key_Return || key == Qt::Key_Escape));
}

void QV_multi_edit::KeyDown(int &key, gui::ShiftState shift)
{
    m_ctrlHeld = shift.testFlag(Qt::ControlModifier);
    if (!beginKeyDown(key, shift))
        return;
    const QPointer<QWidget> alive = this;

    const bool isArrow = key == Qt::Key_Up || key == Qt::Key_Down;
    // Return stays with WantReturns or Ctrl. Ctrl swaps what an arrow does: with m_arrowsLeave
    // set, a plain arrow goes to the grid and Ctrl+arrow stays; with it unset, it is the other way
    // round. Other keys are offered to the grid.
    const bool staysInText =
        key == Qt::Key_Return ? m_wantReturns || m_ctrlHeld : isArrow && m_arrowsLeave == m_ctrlHeld;
    // An arrow is offered without its Ctrl, which has done its work in the choice above.
    if (!staysInText)
        offerToGrid(key, shift.setFlag(Qt::ControlModifier, m_ctrlHeld && !isArrow));
    if (alive)
        clickButtonOn(key);
}

void QV_multi_edit::KeyPress(char16_t &character)
{
    // Ctrl+Enter types a line feed, the line break that gets past WantReturns.
    if (character == u'\r' && m_ctrlHeld)
        character = u'\n';
    else if (character == u'\n' && !m_ctrlHeld && !m_wantReturns)
        character = 0;

    const QPointer<QWidget> alive = this;
    overwrite(character);
    if (alive)
        Control::KeyPress(character);
    if (!alive)
        return;
    if (!m_wantReturns)
        m_capability.key_press(character);

    // Backspace and other control characters pass even when no room is left.
    const bool lengthens = character >= u' ' || character == u'\r' || character == u'\n';
    if (lengthens && room() == 0)
        character = 0;
    if (character == u'\n' && !isReadOnly()) {
        character = 0;
        asOneChange([this] { textCursor().insertBlock(); });
    }
}

void QV_multi_edit::overwrite(char16_t &character)
{
    QTextCursor cursor = textCursor();
    if (InsertMode() || isReadOnly() || !overwrites(character, documentText(), cursor.selectionStart()))
        return;
    // Selecting the next character makes insertText() replace it; an existing selection is
    // replaced as it stands.
    if (!cursor.hasSelection())
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    asOneChange([&] {
        cursor.insertText(QChar(std::exchange(character, 0)));
        setTextCursor(cursor);
    });
}

void QV_multi_edit::keyPressEvent(QKeyEvent *event)
{
    asOneChange([&] { QPlainTextEdit::keyPressEvent(event); });
}

void QV_multi_edit::MouseUp(const QMouseEvent &event)
{
    const QPointer<QWidget> alive = this;
    clickOnRelease(event);
    if (alive)
        Control::MouseUp(event);
}

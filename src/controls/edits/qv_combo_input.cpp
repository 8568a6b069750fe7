// Entering, leaving and the keyboard.
#include "controls/edits/qv_combo.h"

#include <QLineEdit>

namespace {

// Follows a visit to the combo from DoEnter() to DoExit() and turns its keys into choices,
// completion or a step to the next control. KeyPress() decides whether the coming edit may be
// completed, and textTyped() uses that permission up when the edit arrives. Keys that move through
// the items go from navigate() to choose(), which reports a change only if the item differs. The
// hooks may delete the combo, so its life is checked after them.
bool isUpOrDown(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

bool closesList(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Tab || key == Qt::Key_Escape;
}

} // namespace

void QV_combo::DoEnter()
{
    beginVisit();
    // DoExit() compares with this text to set Changed().
    save_contents();
    selectAllIfDue();
    Control::DoEnter();
}

bool QV_combo::DoExit()
{
    // Without OnCloseUp, whose handlers like to move the focus: it is on its way elsewhere.
    m_dropped = false;
    hidePopup();
    setLookActive(false);
    // Set before Control::DoExit(), so that whatever runs from there already finds the answer.
    m_changed = Text() != m_savedText;
    const QPointer<QWidget> alive = this;
    Control::DoExit();
    if (alive)
        m_capability.do_exit();
    return true;
}

bool QV_combo::wantsKey(int key, gui::ShiftState shift) const
{
    // Ctrl+Up and Ctrl+Down are the window's; taken here, they would replace the typed text by an item.
    const bool isCommand = isUpOrDown(key) && shift.testFlag(Qt::ControlModifier);
    // An open list claims every key.
    return m_dropped || (m_capability.claims(key) && !isCommand);
}

void QV_combo::KeyDown(int &key, gui::ShiftState shift)
{
    const QPointer<QWidget> alive = this;
    // A key that yields no character, such as Delete, must not inherit the permission of the
    // letter before it.
    m_completeNextEdit = false;
    // Without modifiers only: Alt+Down toggles the list in keyPressEvent(), which would close
    // again what was opened here.
    if (isUpOrDown(key) && !shift && m_autoDropDown)
        showPopup();
    else if (m_dropped && (key == Qt::Key_Return || key == Qt::Key_Tab))
        choose(highlightedRow());
    if (alive)
        Control::KeyDown(key, shift);
    if (!alive)
        return;

    // The hook gets the key by reference, so from here on it may be another one or 0.
    if (key == Qt::Key_Escape) {
        abortVisit();
        selectAllIfDue();
    }
    // Up and Down stay with the combo: the grid is not asked and no key is left pending for it.
    if (isUpOrDown(key)) {
        m_capability.setPendingKey(0);
        return;
    }
    // The grid hears of the key before the list closes, because closing may already end the edit.
    const bool taken = m_capability.key_down(key, shift);
    if (m_dropped && closesList(key))
        hidePopup();
    // Only a key that the grid did not take moves on, with Shift+Tab going backwards.
    if (alive && !taken && (key == Qt::Key_Return || key == Qt::Key_Tab))
        key == Qt::Key_Return ? select_next() : gui::selectNext(this, !(shift & Qt::ShiftModifier));
}

void QV_combo::KeyPress(char16_t &character)
{
    const QPointer<QWidget> alive = this;
    const bool printable = QChar::isPrint(character);
    if (printable && m_autoDropDown)
        showPopup();
    if (alive && lineEdit())
        overwriteIn(*lineEdit(), character);
    if (alive)
        Control::KeyPress(character);
    if (!alive)
        return;
    m_capability.key_press(character);
    // A hook that sets the character to 0 swallows it; no edit follows, so nothing may be
    // completed.
    m_completeNextEdit = m_autoComplete && printable && character != 0;
}

void QV_combo::keyPressEvent(QKeyEvent *event)
{
    // With Alt only Up and Down toggle, without it only F4.
    const bool toggles = event->modifiers() & Qt::AltModifier ? isUpOrDown(event->key()) : event->key() == Qt::Key_F4;
    if (toggles)
        setDroppedDown(!m_dropped);
    else if (!navigate(event->key()))
        QComboBox::keyPressEvent(event);
}

bool QV_combo::navigate(int key)
{
    int row = m_dropped ? highlightedRow() : ItemIndex();
    // Typed text that equals an item counts as that item. Otherwise the row stays -1, from where
    // Down leads to 0, and Up to -2, which is clamped to 0.
    const auto current = [&] { return row >= 0 || !isEditable() ? row : static_cast<int>(m_items.indexOf(Text())); };
    // One row less than the list shows, so 8 visible rows move by 7.
    const int page = std::max(DropDownCount() - 1, 1);
    switch (key) {
    case Qt::Key_Up:
        row = current() - 1;
        break;
    case Qt::Key_Down:
        row = current() + 1;
        break;
    case Qt::Key_PageUp:
        row = current() - page;
        break;
    case Qt::Key_PageDown:
        row = current() + page;
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With typing, these keys belong to the cursor in the text.
        if (isEditable())
            return false;
        row = key == Qt::Key_Home ? 0 : count() - 1;
        break;
    default:
        return false;
    }
    // An empty list uses the key up without a choice; std::clamp() must not get an upper bound
    // below its lower one.
    if (count() > 0)
        choose(std::clamp(row, 0, count() - 1));
    return true;
}

void QV_combo::choose(int row)
{
    // No row is highlighted after typing, so Return then keeps the typed text.
    if (row < 0)
        return;
    // Asked before the item is set. A partly typed text has no index, so choosing its item counts
    // as a change.
    const bool changes = row != ItemIndex();
    setItemIndex(row);
    if (lineEdit())
        lineEdit()->selectAll();
    if (changes)
        Change();
}

void QV_combo::selectAllIfDue()
{
    if (m_autoSelect && lineEdit())
        lineEdit()->selectAll();
}

void QV_combo::textTyped()
{
    QLineEdit &edit = *lineEdit();
    const QString typed = edit.text();
    // Only at the end of the text, since the completion is appended there.
    if (std::exchange(m_completeNextEdit, false) && edit.cursorPosition() == typed.size()) {
        const auto match = std::ranges::find_if(
            std::as_const(m_items), [&](const QString &item) { return item.startsWith(typed, Qt::CaseInsensitive); });
        if (match != m_items.cend()) {
            // The typed letters keep their case: "pr" with the item "Praha" becomes "praha", with
            // "aha" selected for the next letter to replace.
            edit.setText(typed + match->mid(typed.size()));
            edit.setSelection(static_cast<int>(typed.size()), static_cast<int>(match->size() - typed.size()));
        }
    }
    // Takes the mark off the list, or Return would replace the typed text by the marked row.
    if (m_dropped)
        highlight(-1);
    // Comes after the completion, so that handlers see the completed text.
    Change();
}

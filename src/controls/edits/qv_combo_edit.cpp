// Completion and the keyboard.
#include "controls/edits/qv_combo_edit.h"

#include "controls/edits/qv_drop_down_window.h"
#include "platform/core/windows1250.h"

#include <QCoreApplication>

namespace {

// Completes typed text from the first column of the list and lets the keyboard move in the open
// list. KeyDown() notes the key in m_lastKey, Change() completes only while that note invites it,
// and event() wipes it when the key press is done. Keys that move in the list take over the row's
// text through takeItem(), and finishChoice() settles the focus and closes the list. Handlers
// called on the way may delete the object, so a QPointer is checked before it is touched again.
bool movesInList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Home || key == Qt::Key_End;
}

bool invitesCompletion(int key)
{
    // A key of 0 stands for a change without typing. After Backspace or Delete, completing would
    // bring back what was just removed.
    return key != 0 && key != Qt::Key_Backspace && key != Qt::Key_Return && key != Qt::Key_Delete &&
           key != Qt::Key_Escape;
}

} // namespace

QV_combo_edit::QV_combo_edit(QWidget *parent)
    : QV_multi_edit(parent)
{
    Button()->OnClick = std::bind_front(&QV_combo_edit::buttonOnClick, this);
    // The window comes first, because createListBox() puts the list into it.
    createDropDownWindow();
    createListBox();
}

QV_combo_edit::~QV_combo_edit()
{
    // Now, while its handlers still have an object to call.
    delete m_window;
}

QString QV_combo_edit::cellText(int index, int column, TColor *color)
{
    return platform::fromWindows1250(m_list->GetString(index, column, color));
}

int QV_combo_edit::findItem(const QString &text)
{
    // Every string starts with the empty one, so an empty text must not enter the loop.
    for (int index = 0; !text.isEmpty() && index < m_list->get_count(); ++index) {
        if (cellText(index, 0).startsWith(text))
            return index;
    }
    return -1;
}

bool QV_combo_edit::SelectItem(const QString &text)
{
    const int index = findItem(text);
    m_list->setItemIndex(index);
    return index >= 0;
}

void QV_combo_edit::takeItem(int index)
{
    if (index < 0 || isReadOnly())
        return;
    const QPointer<QWidget> alive = this;
    // Otherwise Change() could complete the chosen text further: with the rows "Anna" and "An",
    // taking "An" would give "Anna".
    m_lastKey = 0;
    setText(cellText(index, 0));
    if (alive)
        selectAll();
}

void QV_combo_edit::finishChoice(int key)
{
    const QPointer<QWidget> alive = this;
    // The grid gets the key before it is activated; a choice by mouse passes 0.
    if (m_capability.attached() && m_exitAfterCloseUp) {
        m_capability.setPendingKey(key);
        m_capability.activateGrid();
    } else {
        gui::setActiveControl(this);
    }
    // If the change of focus has closed the list already, this call returns at once.
    if (alive)
        setDroppedDown(false);
}

void QV_combo_edit::Change()
{
    // Flattening would drop the space that was just typed, and the next letter would replace it.
    const QString typed = FlushReturns() ? documentText() : getText();
    // With "Pr" typed and "Praha" as the first match, the text becomes "Praha" and the part from
    // position 2 on is selected. Without a match, or when the row is already typed in full, the
    // change is passed on as it is.
    const int match = m_autoComplete && invitesCompletion(m_lastKey) ? findItem(typed) : -1;
    const QString completed = match < 0 ? typed : cellText(match, 0);
    if (completed == typed) {
        QV_multi_edit::Change();
        return;
    }
    // Without a last key, the change that this raises is only passed on.
    const QPointer<QWidget> alive = this;
    m_lastKey = 0;
    setText(completed);
    if (alive)
        selectFrom(static_cast<int>(typed.size()));
}

void QV_combo_edit::DoEnter()
{
    const QPointer<QWidget> alive = this;
    if (m_autoDropDown)
        setDroppedDown(true);
    if (alive)
        QV_multi_edit::DoEnter();
}

bool QV_combo_edit::DoExit()
{
    const QPointer<QWidget> alive = this;
    setDroppedDown(false);
    // A deleted input reports true and leaves the base class alone.
    return !alive || QV_multi_edit::DoExit();
}

bool QV_combo_edit::wantsKey(int key, gui::ShiftState shift) const
{
    return (m_droppedDown && (key == Qt::Key_Return || movesInList(key))) || QV_multi_edit::wantsKey(key, shift);
}

void QV_combo_edit::KeyDown(int &key, gui::ShiftState shift)
{
    m_lastKey = key;
    // An open list without rows leaves these keys to the input.
    const bool choosing = m_droppedDown && m_list->get_count() > 0;
    if (choosing && movesInList(key)) {
        // Setting the key to 0 marks it as used for the caller. The list moves its own selection,
        // and the row it arrives at is then taken over.
        QKeyEvent move(QEvent::KeyPress, std::exchange(key, 0), Qt::NoModifier);
        QCoreApplication::sendEvent(m_list, &move);
        takeItem(m_list->ItemIndex());
    } else if (choosing && key == Qt::Key_Return) {
        finishChoice(std::exchange(key, 0));
    } else {
        QV_multi_edit::KeyDown(key, shift);
    }
}

bool QV_combo_edit::event(QEvent *event)
{
    const QPointer<QWidget> alive = this;
    const bool handled = QV_multi_edit::event(event);
    // A later change that no key caused, such as a setText(), must find no key to complete for.
    if (alive && event->type() == QEvent::KeyPress)
        m_lastKey = 0;
    return handled;
}

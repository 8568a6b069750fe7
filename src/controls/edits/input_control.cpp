/*
 * Carries out the habits that input controls share: a visit begins with active colours and may be
 * aborted, keys go to the grid before Enter moves on, and typing may overwrite.
 */
#include "controls/edits/input_control.h"

#include "platform/gui/active_control.h"

#include <QLineEdit>

InputControl::InputControl(QWidget &widget)
    : FocusColors(widget)
    , m_capability(*this, widget)
{
}

void InputControl::select_next()
{
    gui::selectNext(&m_control);
}

void InputControl::placeEditor(const gui::Rect &rect)
{
    m_control.setGeometry(rect.toQRect());
}

void InputControl::Change()
{
    platform::fire(OnChange, &m_control);
}

void InputControl::beginVisit()
{
    setLookActive(true);
    m_aborted = false;
}

void InputControl::abortVisit()
{
    // Set first, so that return_contents() already finds the visit aborted.
    m_aborted = true;
    return_contents();
}

void InputControl::offerToGrid(int &key, Qt::KeyboardModifiers shift)
{
    if (!m_capability.key_down(key, shift) && key == Qt::Key_Return)
        select_next();
}

bool InputControl::overwrites(char16_t character, QStringView text, qsizetype position) const
{
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    // A line break is not replaced, and at the end of the text the character is left for normal
    // insertion.
    return !m_insertMode && !isControl(character) && position < text.size() && !isControl(text[position]);
}

void InputControl::overwriteIn(QLineEdit &edit, char16_t &character) const
{
    const int position = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    if (edit.isReadOnly() || !overwrites(character, edit.text(), position))
        return;
    // Selecting the next character makes insert() replace it; an existing selection is replaced
    // whole.
    if (!edit.hasSelectedText())
        edit.cursorForward(true);
    edit.insert(QChar(std::exchange(character, 0)));
}

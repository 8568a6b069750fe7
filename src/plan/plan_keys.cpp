// The keyboard.
#include "plan/plan.h"

namespace QV {

// Moves the selection by key and starts edits by typing. wantsKey() says which keys the plan
// claims, KeyDown() handles movement and Return, and KeyPress() handles Escape and characters. The
// base class goes first in both, and its handlers may rebuild the rows, so the watch on the rows
// is tested before a row is used.
bool TPlan::wantsKey(int key, gui::ShiftState shift) const
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Escape:
        return !dragIs<NoDrag>();
    case Qt::Key_Return:
        return selectedCellHasEditor();
    default:
        // Qt numbers its special keys from Key_Escape upwards, so lower values are characters. Tab
        // lies above and is named separately.
        return (key == Qt::Key_Tab || key < Qt::Key_Escape) && !(shift & (Qt::ControlModifier | Qt::AltModifier));
    }
}

void TPlan::KeyDown(int &key, gui::ShiftState shift)
{
    const auto rows = watchRows();
    Control::KeyDown(key, shift);
    if (rows.expired() || !SelectedRow())
        return;

    // One row of the old page stays in view: 10 whole rows give a step of 9. The step is at least
    // 1, even in a very low window.
    const int page = std::max(m_rows.wholeInView() - 1, 1);
    switch (key) {
    case Qt::Key_Up:
        SelectPrevRow(1);
        break;
    case Qt::Key_Down:
        SelectNextRow(1);
        break;
    case Qt::Key_PageUp:
        SelectPrevRow(page);
        break;
    case Qt::Key_PageDown:
        SelectNextRow(page);
        break;
    case Qt::Key_Home:
        SelectPrevRow(m_rows.Count());
        break;
    case Qt::Key_End:
        SelectNextRow(m_rows.Count());
        break;
    case Qt::Key_Left:
        selectPrevColumn();
        break;
    case Qt::Key_Right:
        selectNextColumn();
        break;
    case Qt::Key_Return:
        if (!selectedCellHasEditor())
            return;
        ShowEditor(SelectedRow(), SelectedColumn(), key);
        break;
    default:
        return;
    }
    // Reached only by keys that were dealt with; the others return earlier and keep their value.
    key = 0;
}

void TPlan::KeyPress(char16_t &character)
{
    constexpr char16_t escape = 27;
    const auto rows = watchRows();
    Control::KeyPress(character);
    if (rows.expired())
        return;

    if (character == escape && (!dragIs<NoDrag>() || m_columnMovePending)) {
        character = 0;
        endDrag();
    } else if (character >= u' ' && selectedCellHasEditor()) {
        const char16_t typed = std::exchange(character, 0);
        ShowEditor(SelectedRow(), SelectedColumn(), QChar(typed).toUpper().unicode());
        // The text in the editor is selected, so the character replaces it. A yes/no cell opens no
        // editor and gets none.
        if (!rows.expired() && ActiveEditor())
            gui::sendCharacter(ActiveEditor(), typed);
    }
}

} // namespace QV

#pragma once

#include <QLineEdit>
#include <QSignalBlocker>

/// Empties the edit without telling anyone of the change.
inline void clear_edit_without_on_change(QLineEdit *edit)
{
    const QSignalBlocker blocker(edit);
    edit->clear();
}

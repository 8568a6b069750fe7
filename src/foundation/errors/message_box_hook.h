// The foundation has no widgets: its few message boxes are shown by whoever installs this hook.
#pragma once

#include <QString>

enum class SystemMessageKind {
    Plain,         ///< OK
    Error,         ///< OK, stop icon
    ErrorOrCancel, ///< OK and Cancel, stop icon
};

enum class SystemMessageAnswer { Ok = 1, Cancel = 2 };

using MessageBoxHook = SystemMessageAnswer (*)(const QString &text, const QString &caption, SystemMessageKind kind);

/// Null removes the hook.
void set_message_box_hook(MessageBoxHook hook);

/// Shows a modal box without an owner. With no hook the text is logged as a warning, and the answer is Cancel where
/// there is a choice: nobody has agreed to end the process.
SystemMessageAnswer show_system_message(const QString &text, const QString &caption, SystemMessageKind kind);

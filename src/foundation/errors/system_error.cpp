/*
 * Turns errno values into readable text, for callers or for a message box.
 */
#include "foundation/errors/system_error.h"

#include "foundation/errors/message_box_hook.h"

#include <cerrno>
#include <cstring>

QString get_windows_error_message(int code, bool with_code)
{
    // An unknown code gives a null pointer, which becomes an empty string.
    const QString text = strerrordesc_np(code);
    return with_code && !text.isEmpty() ? QString::number(code) + ": " + text : text;
}

QString get_last_error_message(bool with_code)
{
    // Call this right after the failure, since other library calls may change errno.
    return get_windows_error_message(errno, with_code);
}

void show_win_last_error()
{
    const QString text = get_last_error_message(false);
    show_system_message(text, "WinError", SystemMessageKind::Plain);
}

/*
 * Hands each message box to the one installed function, or logs it and picks an answer itself.
 */
#include "foundation/errors/message_box_hook.h"

namespace {

MessageBoxHook messageBoxHook = nullptr;

} // namespace

void set_message_box_hook(MessageBoxHook hook)
{
    messageBoxHook = hook;
}

SystemMessageAnswer show_system_message(const QString &text, const QString &caption, SystemMessageKind kind)
{
    if (messageBoxHook)
        return messageBoxHook(text, caption, kind);
    qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
    // The other kinds offer only OK, so that is their only possible answer.
    return kind == SystemMessageKind::ErrorOrCancel ? SystemMessageAnswer::Cancel : SystemMessageAnswer::Ok;
}

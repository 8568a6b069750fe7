#pragma once

#include "foundation/errors/message_box_hook.h"

/// The foundation's message box as a window; to be installed with set_message_box_hook() once there is an application.
SystemMessageAnswer show_system_message_box(const QString &text, const QString &caption, SystemMessageKind kind);

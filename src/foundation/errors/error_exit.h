// Last-resort reports of internal errors. Formats are those of platform::format().
#pragma once

#include "foundation/errors/message_box_hook.h"
#include "platform/core/format.h"

/// Shows the message with OK and Cancel; true for Cancel.
bool qvtxlib_vprint_error_exit(QStringView format, std::span<const platform::FormatArgument> arguments);

/// Shows the message; OK ends the process at once with code 22, Cancel returns.
void error_exit_list(QStringView format, std::span<const platform::FormatArgument> arguments);

template <class... Arguments>
void error_exit(QStringView format, const Arguments &...arguments)
{
    error_exit_list(format, std::array<platform::FormatArgument, sizeof...(Arguments)>{arguments...});
}

/// Both end in error_exit().
void qv_assertfail(const char *expression, const char *file, int line);
void qv_assertfail_comments(const char *expression, const char *file, int line, const char *comment);

/// These only show the message.
SystemMessageAnswer error_message_text(const QString &text);
SystemMessageAnswer dispaly_error(const QString &text);

template <class... Arguments>
SystemMessageAnswer error_message(QStringView format, const Arguments &...arguments)
{
    return error_message_text(platform::format(format, arguments...));
}

/// Ends the process with code 1.
[[noreturn]] void dispaly_out_of_memory_and_exit();

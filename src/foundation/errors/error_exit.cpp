/*
 * Reports internal errors in a message box and can end the process. Assertions go through
 * error_exit_list(), where the user's answer decides whether the process goes on. Running out of
 * memory leaves no such choice; both endings meet in endProcess().
 */
#include "foundation/errors/error_exit.h"

#include "foundation/text/localization.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char *exitCaption = "Error Exit";

/// Runs no destructors: they would save settings from a state that cannot be trusted.
[[noreturn]] void endProcess(int code)
{
    // _Exit() need not write out buffered streams, so this comes first.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

bool qvtxlib_vprint_error_exit(QStringView format, std::span<const platform::FormatArgument> arguments)
{
    const QString text = platform::formatList(format, arguments).left(1023);
    return show_system_message(text, exitCaption, SystemMessageKind::ErrorOrCancel) == SystemMessageAnswer::Cancel;
}

void error_exit_list(QStringView format, std::span<const platform::FormatArgument> arguments)
{
    // Any answer but Cancel ends the process.
    if (!qvtxlib_vprint_error_exit(format, arguments))
        endProcess(22);
}

// Returns after Cancel, so the code behind a failed assertion may still run.
void qv_assertfail(const char *expression, const char *file, int line)
{
    error_exit(u"\nAssertion failed: %hs\nfile %hs, line %d\n", expression, file, line);
}

void qv_assertfail_comments(const char *expression, const char *file, int line, const char *comment)
{
    error_exit(u"\nAssertion failed: %hs\nfile %hs, line %d\n%hs\n", expression, file, line, comment);
}

SystemMessageAnswer error_message_text(const QString &text)
{
    return show_system_message(text.left(511), exitCaption, SystemMessageKind::Error);
}

SystemMessageAnswer dispaly_error(const QString &text)
{
    return show_system_message(text, GetLocalizationText(TXT_WARNING_ERROR), SystemMessageKind::Error);
}

void dispaly_out_of_memory_and_exit()
{
    // Building the message needs memory too. If that also runs out, a fixed text goes to stderr,
    // and the process still ends with code 1.
    try {
        dispaly_error(GetLocalizationText(TXT_ERROR_OUT_OF_MEMORY));
    } catch (const std::bad_alloc &) {
        std::fputs("Out of memory\n", stderr);
    }
    endProcess(1);
}

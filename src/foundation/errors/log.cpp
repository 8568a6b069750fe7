/*
 * Filters messages against one process-wide setting and prints those admitted on the standard
 * output.
 */
#include "foundation/errors/log.h"

#include "platform/core/windows1250.h"

#include <QTime>

#include <cstdio>

#include <unistd.h>

namespace {

struct LogSettings {
    int level = 1;
    bool flag = true;
    bool toConsole = false;
} settings;

} // namespace

void log_level_set(int level, bool flag, bool to_console)
{
    settings = {level, flag, to_console};
}

void log_level_print_list(int level, const char *format, std::span<const platform::FormatArgument> arguments)
{
    if (level > settings.level || !settings.toConsole)
        return;
    // The cut to 511 characters comes before the line breaks are widened, so the output can be
    // longer.
    QString message = platform::formatList(platform::fromWindows1250(format), arguments).left(511);
    // Ten spaces match the width of the time prefix, 2+1+2+1+2 and two spaces, so continued lines
    // align.
    message.replace(u'\n', "\n          ");
    const QTime time = QTime::currentTime();
    std::printf("%2d:%02d:%02d  %s\n", time.hour(), time.minute(), time.second(), qUtf8Printable(message));
}

int std_commit_file(int descriptor)
{
    return ::fsync(descriptor);
}

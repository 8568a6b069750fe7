/*
 * Keeps the process's arguments in one shared list, which the lookups below read. The list is
 * filled while the library loads and can be refilled from a text, each time from empty. The
 * splitter remembers its place between calls, so only one text can be split at a time.
 */
#include "foundation/files/command_line.h"

#include "foundation/files/paths.h"

#include <filesystem>
#include <fstream>

int win_argc = 0;
QStringList win_argv;

namespace {

// Must stay below win_argc and win_argv: objects in one source file are constructed in order, and
// this constructor fills them.
const struct ArgumentsWhileLoaded {
    ArgumentsWhileLoaded() { init_win_args(); }
    ~ArgumentsWhileLoaded() { free_win_args(); }
} argumentsWhileLoaded;

} // namespace

void init_win_args()
{
    free_win_args();
    std::ifstream arguments("/proc/self/cmdline");
    for (std::string argument; std::getline(arguments, argument, '\0');)
        win_argv.append(QString::fromStdString(argument));
    win_argc = static_cast<int>(win_argv.size());

    // A program started through the search path is given only its bare name.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && win_argc > 0)
        win_argv.front() = QString::fromStdString(program.native());
}

void init_win_args(QStringView command_line)
{
    // Copied before the list is cleared, as the view may point into it; the splitter also needs
    // text it can write to.
    std::u16string text = command_line.toString().toStdU16String();
    free_win_args();
    for (char16_t *argument = next_command_line_arg(text.data()); argument; argument = next_command_line_arg(nullptr))
        win_argv.append(QString::fromUtf16(argument));
    win_argc = static_cast<int>(win_argv.size());
}

void free_win_args()
{
    win_argv.clear();
    win_argc = 0;
}

char16_t *next_command_line_arg(char16_t *text)
{
    static char16_t *rest = nullptr;
    char16_t *in = text ? text : rest;
    rest = nullptr;
    while (in && *in == u' ')
        ++in;
    if (!in || !*in)
        return nullptr;

    char16_t *const argument = in;
    char16_t *out = in;
    // Dropping quotes only shortens the text, so out never overtakes in: a"b c"d becomes ab cd.
    for (bool quoted = false; *in && (quoted || *in != u' '); ++in) {
        if (*in == u'"')
            quoted = !quoted;
        else
            *out++ = *in;
    }
    // Tested before the terminator is written, which lands on this very space when no quotes were
    // dropped.
    if (*in)
        rest = in + 1;
    *out = 0;
    return argument;
}

std::optional<QString> get_prog_arg(QChar c)
{
    for (const QString &argument : win_argv.mid(1)) {
        // A bare "-c" gives an empty string, not nullopt.
        if (argument.size() >= 2 && (argument[0] == u'-' || argument[0] == u'/') && argument[1] == c)
            return argument.sliced(2);
    }
    return std::nullopt;
}

QString make_full_file_name(const QString &name)
{
    return extract_from_path(win_argv.value(0), PATH_FOLDER) + get_file_name_ptr(name).toString();
}

// The arguments of the process, which for a plug-in are the host's.
#pragma once

#include <QStringList>

#include <optional>

/// Filled when the library is loaded. The first argument is the program's path.
extern int win_argc;
extern QStringList win_argv;

/// Takes the arguments from the process, or from a command line split as by next_command_line_arg().
void init_win_args();
void init_win_args(QStringView command_line);
void free_win_args();

/// Starts on a text or, with null, goes on with it. Returns the next argument, ended in place, or null at the end.
/// Spaces separate arguments, except between double quotes, which are dropped.
char16_t *next_command_line_arg(char16_t *text);

/// What follows "-c" or "/c" in the first argument that starts so.
std::optional<QString> get_prog_arg(QChar c);

/// The file of that name, whatever its own folder, in the program's folder.
QString make_full_file_name(const QString &name);

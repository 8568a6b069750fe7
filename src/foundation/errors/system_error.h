// The operating system's texts for its error codes, which here are values of errno.
#pragma once

#include <QString>

/// Empty for an unknown code. `with_code` puts the code and ": " in front.
QString get_windows_error_message(int code, bool with_code);
QString get_last_error_message(bool with_code);
void show_win_last_error();

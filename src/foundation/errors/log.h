// The levelled console log, and the general log, which is switched off. Formats are those of platform::format().
#pragma once

#include "platform/core/format.h"

/// Lower levels are more important. At the start the level is 1 and the console is off.
void log_level_set(int level, bool flag, bool to_console);

void log_level_print_list(int level, const char *format, std::span<const platform::FormatArgument> arguments);

/// Prints the time and the message on the standard output, when the settings admit it.
template <class... Arguments>
void log_level_print(int level, const char *format, const Arguments &...arguments)
{
    log_level_print_list(level, format, std::array<platform::FormatArgument, sizeof...(Arguments)>{arguments...});
}

// The general log keeps no file, so these do nothing.

inline void log_print(const char * /*format*/, const auto &...) {}
inline void log_shift_print(const char * /*format*/, const auto &...) {}
inline void log_time_print(const char * /*format*/, const auto &...) {}
inline void log_keep_buffer() {}
inline void log_memory_usage() {}
inline void log_flush_buffer() {}

/// Forces what was written to a file descriptor onto the disk: 0, or -1 on failure.
int std_commit_file(int descriptor);

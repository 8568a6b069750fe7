// Where formatters put their results, so that they allocate nothing. For the user-interface thread only.
#pragma once

#include <cstddef>

/// The characters a slot holds, terminator included.
inline constexpr std::size_t FORMAT_BUFFER_SIZE = 101;

/// The next of 20 slots: what is written there stays until 20 more have been taken.
char *get_format_buffer();
char16_t *get_wide_format_buffer();

// Copying and joining zero-terminated texts. A size counts the terminator, what does not fit is cut off, and a null
// source counts as empty. Functions that fill a buffer return it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

using HeapText = std::unique_ptr<char[]>;
using HeapWideText = std::unique_ptr<char16_t[]>;
using HeapBlock = std::unique_ptr<std::byte[]>;

/// The rest of the buffer is zeroed, so a stored field holds nothing stale.
char *str_n_cpy(char *target, const char *source, std::size_t size);
char16_t *wcs_n_cpy(char16_t *target, const char16_t *source, std::size_t size);
char *str_n_cat(char *target, const char *source, std::size_t size);

/// The parts joined. The first part may be the target itself.
char *str_n_cpycat(char *target, std::size_t size, std::initializer_list<const char *> parts);
char16_t *wcs_n_cpycat(char16_t *target, std::size_t size, std::initializer_list<const char16_t *> parts);
char *strcpycat(std::span<char> target, const char *a, const char *b);
char16_t *wcscpycat(std::span<char16_t> target, const char16_t *a, const char16_t *b);

/// Copies, then trims.
char *strcpy_and_norm(char *target, const char *source, std::size_t size);
/// Cut or padded with spaces to exactly `width` characters; the target holds one more.
char *str_copy_expand(char *target, const char *source, std::size_t width);

/// Null gives null.
HeapText str_dup(const char *text);
HeapWideText wcs_dup(const char16_t *text);
HeapText strdup_n_cpycat(std::initializer_list<const char *> parts);
HeapText strdup_n_cat(HeapText text, std::initializer_list<const char *> parts);

/// Null when memory is short.
HeapBlock memdup(const void *block, std::size_t size);
/// Tries for `max` bytes, halving after each failure while the size is above `min`; `size` is the last one tried.
HeapBlock malloc_max(std::uint32_t min, std::uint32_t max, std::uint32_t *size);

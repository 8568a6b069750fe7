// Comparing zero-terminated texts, and comparators for qsort().
#pragma once

#include <cstddef>

/// Negative, zero or positive. Null comes before every text.
int str_cmp(const char *a, const char *b);
int wcs_cmp(const char16_t *a, const char16_t *b);
/// The same ignoring case; in 8-bit text only that of A to Z.
int str_icmp(const char *a, const char *b);
int wcs_icmp(const char16_t *a, const char16_t *b);
/// For qsort() over an array of text pointers.
int str_ptr_cmp(const void *a, const void *b);
/// For qsort() over an array of int.
int cmp_int_int(const void *a, const void *b);

/// Polish alphabetical order, ignoring case, with numbers compared by value: "a2" comes before "a10".
int strcmp_pl_i_dig(const char *a, const char *b);

bool str_start_with(const char *text, const char *prefix);

// These three take Mazovia text.

bool stri_start_with(const char *text, const char *prefix);
char to_upper_pl(char c);
/// Copies at most `count` bytes in upper case, stopping after the terminator.
char *str_pl_to_upper(char *target, const char *source, std::size_t count);

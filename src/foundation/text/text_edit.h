// Changing zero-terminated texts in place: characters, spaces and words. What can lengthen a text takes its whole
// buffer. "Space" is U+0020 alone, "white space" whatever w1250_is_space() accepts.
#pragma once

#include <QString>

#include <cstddef>
#include <span>

/// Null counts as empty.
template <class Char>
bool str_is_empty(const Char *text)
{
    return !text || !*text;
}

template <class Char>
void str_set_empty(Char *text)
{
    *text = 0;
}

/// An index beyond the text changes nothing.
char *delete_char(char *text, std::size_t index);
/// False, changing nothing, when the buffer is full or the index lies beyond the terminator.
bool insert_char(std::span<char> buffer, char c, std::size_t index);
bool insert_char(std::span<char16_t> buffer, char16_t c, std::size_t index);
/// Removes the first `c` and returns where it stood; null when there is none.
char *del_chr(char *text, char c);

// These return their argument, which may be null.

char *replace_chars(char *text, char from, char to);
char *str_chr_from_to(char *text, char from, char to);
char *remove_chars(char *text, char a, char b);
/// Line feeds become spaces, carriage returns go.
char *change_end_line_to_space(char *text);
char *change_comma_into_period(char *text);
/// Removes trailing spaces and no-break spaces.
char *trim_right(char *text);
char16_t *wtrim_right(char16_t *text);
/// Also removes leading spaces.
char *trim(char *text);
char16_t *wtrim(char16_t *text);
/// Removes all white space.
char *remove_all_spaces(char *text);
/// Of each run of white space the last character stays.
char *remove_duplicate_spaces(char *text);

void remove_chars(QString &text, QChar a, QChar b);
/// Shortens each run of spaces to one, between two positions counted from 1; -1 is the end.
void remove_multiple_spaces(QString &text, qsizetype from = 1, qsizetype to = -1);

/// The first character that is no space; null when there is none.
const char *skip_space(const char *text);
/// The first character that is not white space, and the first that is; else the terminator.
const char *skip_spaces(const char *text);
const char *skip_till_space(const char *text);
/// The same, looking back from the index; else the start.
const char *backskip_spaces(const char *text, std::size_t index);
const char *backskip_till_space(const char *text, std::size_t index);
std::size_t len_without_spaces(const char *text);

/// Pads with spaces, or cuts, to fill a buffer of `size` bytes. Returns the length.
std::size_t insert_spaces_at_end(char *text, std::size_t size);
/// Pads a shorter text to the width, as far as the buffer allows; the odd space goes to the left.
char *center_string(std::span<char> buffer, std::size_t width);

/// Where the next word starts, or the terminator; and where the word before the index starts.
std::size_t find_next_word(const char *text, std::size_t index);
std::size_t find_prev_word(const char *text, std::size_t index);
void del_next_word(char *text, std::size_t index);
/// Returns the index at which the rest now stands.
std::size_t del_prev_word(char *text, std::size_t index);

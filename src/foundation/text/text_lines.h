// Splitting texts into lines and words.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

template <class Char>
using LineArray = std::vector<std::basic_string<Char>>;

/// Ends every line in place, where its line feed stood, and returns their starts. An empty text is one line.
std::vector<char *> line_no_length(int *count, int *max_len, char *text);
std::vector<char16_t *> line_no_length(int *count, int *max_len, char16_t *text);

enum Wrap_Flags : unsigned {
    WRAP_SOFT = 1,        ///< every line feed first becomes a space
    WRAP_MARK_BREAKS = 2, ///< a line feed is written at every break
    WRAP_HARD = 4,        ///< a line feed ends the line; otherwise it only allows a break
};

/// How many lines the text takes when wrapped at spaces; 0 when a word is longer than the width.
int how_many_lines(char *text, int width, unsigned flags);
/// Wraps a copy and splits it at its line feeds. From a word that is too long on, the rest stays unwrapped.
/// A null or empty text has no lines.
LineArray<char> cut_string_ext(const char *text, int width, unsigned flags);
LineArray<char> cut_string(const char *text, int width);
/// Wraps at line feeds, at spaces, behind any of `break_chars`, and inside a word when nothing else fits.
LineArray<char> cut_chr_string(const char *text, int width, const char *break_chars);
LineArray<char16_t> cut_chr_string(const char16_t *text, int width, const char16_t *break_chars);

/// Releases the lines before their array goes out of scope.
template <class Char>
void free_cut_string(LineArray<Char> &lines)
{
    lines = LineArray<Char>();
}

/// Starts the one word tokenizer of the process on a text, which it changes. `mark` is an index to be followed.
void set_word_string(char *text, int max_len, const char *delimiters, int mark);
/// The next token: a word, whose length counts the delimiter consumed behind it; a piece of a word longer than
/// `max_len`; or a lone delimiter. At the end the length is 0. `mark_offset` is -1 unless the mark lies in the token.
char *get_word_string(int *length, int *mark_offset);

/// The words between spaces. Double quotes keep their text together and are dropped.
QStringList cut_search_mask(QStringView mask);

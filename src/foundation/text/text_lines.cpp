/*
 * Breaks texts into lines and words by three separate routes. Wrapping at spaces writes line feeds
 * into a private copy, which is then split in place and copied into strings; wrapping with break
 * characters works on views and leaves its source alone. The word tokenizer keeps its progress in
 * one static object between calls, so set_word_string() must come first, and a second text
 * replaces the one in progress. Search masks are split on their own, character by character.
 */
#include "foundation/text/text_lines.h"

#include "foundation/text/text_edit.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

template <class Char>
std::vector<Char *> splitInPlace(int *count, int *maxLength, Char *text)
{
    // The first line starts at the text itself, so lines.back() is valid from the first character
    // on. "ab\ncde" gives a count of 2 and a longest line of 3.
    std::vector<Char *> lines{text};
    *maxLength = 0;
    for (; *text; ++text) {
        if (*text == '\n') {
            *text = 0;
            lines.push_back(text + 1);
        } else {
            *maxLength = std::max(*maxLength, static_cast<int>(text + 1 - lines.back()));
        }
    }
    *count = static_cast<int>(lines.size());
    return lines;
}

template <class Char>
LineArray<Char> wrapAnywhere(const Char *text, int width, const Char *breakChars)
{
    using View = std::basic_string_view<Char>;
    if (str_is_empty(text))
        return {};
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    const View breakers = breakChars ? View(breakChars) : View();

    LineArray<Char> lines;
    for (View rest = text;;) {
        // The character just behind a full line counts when it is one that a break drops.
        const View window = rest.substr(0, limit + 1);
        std::size_t length = window.find('\n');
        std::size_t dropped = 1;
        if (length == View::npos) {
            if (rest.size() <= limit) {
                lines.emplace_back(rest);
                return lines;
            }
            length = window.rfind(' ');
            // A break character stays on its line and so must lie within the limit, whereas a
            // space may stand just behind it. With '-' and width 4, "ab-cdef" gives "ab-" and
            // "cdef".
            const std::size_t breaker = window.find_last_of(breakers, limit - 1);
            if (length == View::npos || (breaker != View::npos && breaker > length)) {
                // With neither a space nor a break character in reach, the word itself is cut at
                // the limit.
                length = breaker == View::npos ? limit : breaker + 1;
                dropped = 0;
            }
        }
        lines.emplace_back(rest.substr(0, length));
        // At least one character goes in each pass, since a dropped space or line feed counts even
        // when the line is empty.
        rest.remove_prefix(length + dropped);
    }
}

// State kept between calls. `start` and `position` point into the caller's text, which must
// therefore stay alive and in place; the delimiters are copied.
struct WordTokenizer {
    const char *start = nullptr;
    char *position = nullptr;
    char saved = '\0'; ///< what belongs at `position`, where a terminator may stand instead
    std::string delimiters;
    int maxLength = 0;
    int mark = 0;
} tokenizer;

} // namespace

std::vector<char *> line_no_length(int *count, int *max_len, char *text)
{
    return splitInPlace(count, max_len, text);
}

std::vector<char16_t *> line_no_length(int *count, int *max_len, char16_t *text)
{
    return splitInPlace(count, max_len, text);
}

int how_many_lines(char *text, int width, unsigned flags)
{
    if (flags & WRAP_SOFT)
        replace_chars(text, '\n', ' ');

    int count = 1;
    const char *line = text;
    for (char *word = text;;) {
        // At width 5, "ab cd ef" keeps "ab cd" together because its end is exactly 5 away; "ef"
        // would end at 8, so the space before it becomes the break and the count is 2.
        char *const end = word + std::strcspn(word, " \n");
        // The line before a word that is too long is broken all the same.
        if (end - line > width && word != line) {
            // The test above excludes the first word of a line, so a separator always stands at
            // word[-1].
            if (flags & WRAP_MARK_BREAKS)
                word[-1] = '\n';
            line = word;
            ++count;
        }
        if (end - word > width)
            return 0;
        if (!*end)
            return count;
        word = end + 1;
        if (*end == '\n' && (flags & WRAP_HARD)) {
            line = word;
            ++count;
        }
    }
}

LineArray<char> cut_string_ext(const char *text, int width, unsigned flags)
{
    if (str_is_empty(text))
        return {};
    std::string copy = text;
    how_many_lines(copy.data(), width, flags);
    int count = 0;
    int longest = 0;
    const std::vector<char *> lines = line_no_length(&count, &longest, copy.data());
    // The pointers lead into `copy`, so the strings are built before it goes out of scope.
    return {lines.begin(), lines.end()};
}

LineArray<char> cut_string(const char *text, int width)
{
    return cut_string_ext(text, width, WRAP_SOFT | WRAP_MARK_BREAKS);
}

LineArray<char> cut_chr_string(const char *text, int width, const char *break_chars)
{
    return wrapAnywhere(text, width, break_chars);
}

LineArray<char16_t> cut_chr_string(const char16_t *text, int width, const char16_t *break_chars)
{
    return wrapAnywhere(text, width, break_chars);
}

void set_word_string(char *text, int max_len, const char *delimiters, int mark)
{
    tokenizer = {text, text, *text, delimiters, std::max(max_len, 1), mark};
}

char *get_word_string(int *length, int *mark_offset)
{
    char *const token = tokenizer.position;
    *length = 0;
    *mark_offset = -1;
    // A saved terminator means that the text is used up; further calls keep returning length 0.
    if (!tokenizer.saved)
        return token;

    *token = tokenizer.saved;
    const auto wordLength = static_cast<int>(std::strcspn(token, tokenizer.delimiters.c_str()));
    // A lone delimiter or a piece of a long word has no spare character behind it to overwrite, so
    // the next one is saved and put back by the next call. With a maximum of 4, "abcdef" yields
    // "abcd" and then "ef".
    if (wordLength == 0 || wordLength > tokenizer.maxLength) {
        *length = wordLength == 0 ? 1 : tokenizer.maxLength;
        tokenizer.position = token + *length;
        tokenizer.saved = std::exchange(*tokenizer.position, '\0');
    } else {
        *length = wordLength + 1;
        const bool isLast = std::exchange(token[wordLength], '\0') == '\0';
        // Behind the last word the position stays on the terminator instead of stepping past the
        // text.
        tokenizer.position = token + (isLast ? wordLength : *length);
        tokenizer.saved = *tokenizer.position;
    }

    // As the length includes the character behind a word, a mark on that delimiter or on the final
    // terminator still belongs to the word.
    const int offset = tokenizer.mark - static_cast<int>(token - tokenizer.start);
    if (offset >= 0 && offset < *length)
        *mark_offset = offset;
    return token;
}

QStringList cut_search_mask(QStringView mask)
{
    QStringList words{QString()};
    bool quoted = false;
    for (const QChar c : mask) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u' ' && !quoted)
            words.emplace_back();
        else
            words.back() += c;
    }
    // Repeated, leading and trailing spaces, and empty quotes, leave empty words that are removed
    // only here. An unclosed quote runs to the end of the mask.
    words.removeAll(QString());
    return words;
}

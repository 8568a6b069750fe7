/*
 * Edits zero-terminated texts inside the memory they already occupy, and holds two counterparts
 * for QString. Small private templates find the terminator, close a gap, open one and trim, so
 * that the char and char16_t functions share one implementation. No pointer function allocates:
 * the pointers handed back lead into the argument. Word movement and word deletion rest on the
 * same skipping functions and on w1250_is_space(), while the trims compare with fixed characters.
 */
#include "foundation/text/text_edit.h"

#include "foundation/text/code_pages.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

template <class Char>
Char *endOf(Char *text)
{
    return text + std::char_traits<Char>::length(text);
}

/// Removes the characters from `first` up to `last`.
template <class Char>
void closeGap(Char *first, const Char *last)
{
    // The two ranges overlap, which move() allows and copy() does not. The extra character is the
    // terminator.
    std::char_traits<Char>::move(first, last, std::char_traits<Char>::length(last) + 1);
}

template <class Predicate>
char *removeIf(char *text, Predicate unwanted)
{
    if (text)
        *std::remove_if(text, endOf(text), unwanted) = '\0';
    return text;
}

template <class Char>
bool insert(std::span<Char> buffer, Char c, std::size_t index)
{
    const std::size_t length = std::char_traits<Char>::length(buffer.data());
    // The result needs length + 2 elements, counting the new character and the terminator: a
    // buffer of 4 accepts a character into "ab" but not into "abc". An index equal to the length
    // appends.
    if (index > length || length + 2 > buffer.size())
        return false;
    std::char_traits<Char>::move(&buffer[index + 1], &buffer[index], length - index + 1);
    buffer[index] = c;
    return true;
}

template <class Char>
Char *trimRight(Char *text)
{
    if (!text)
        return nullptr;
    Char *end = endOf(text);
    // The cast brings 0xA0 to the text's own type; where char is signed, that byte reads as -96
    // and would never equal the plain number.
    while (end != text && (end[-1] == ' ' || end[-1] == static_cast<Char>(0xA0)))
        --end;
    *end = 0;
    return text;
}

template <class Char>
Char *trimBoth(Char *text)
{
    // Trimming the right end first leaves a text of spaces empty, and the search for the first
    // character then stops at once.
    if (!trimRight(text))
        return nullptr;
    const Char *first = text;
    while (*first == ' ')
        ++first;
    closeGap(text, first);
    return text;
}

} // namespace

char *delete_char(char *text, std::size_t index)
{
    if (index < std::strlen(text))
        closeGap(text + index, text + index + 1);
    return text;
}

bool insert_char(std::span<char> buffer, char c, std::size_t index)
{
    return insert(buffer, c, index);
}

bool insert_char(std::span<char16_t> buffer, char16_t c, std::size_t index)
{
    return insert(buffer, c, index);
}

char *del_chr(char *text, char c)
{
    // For '\0' this finds the terminator; nothing is removed then, and the terminator's address is
    // returned.
    char *found = std::strchr(text, c);
    return found ? delete_char(found, 0) : nullptr;
}

char *replace_chars(char *text, char from, char to)
{
    if (text)
        std::replace(text, endOf(text), from, to);
    return text;
}

char *str_chr_from_to(char *text, char from, char to)
{
    return replace_chars(text, from, to);
}

char *remove_chars(char *text, char a, char b)
{
    return removeIf(text, [=](char c) { return c == a || c == b; });
}

char *change_end_line_to_space(char *text)
{
    // Carriage returns go first, so "a\r\nb" ends as "a b" with a single space.
    return replace_chars(remove_chars(text, '\r', '\r'), '\n', ' ');
}

char *change_comma_into_period(char *text)
{
    return replace_chars(text, ',', '.');
}

char *trim_right(char *text)
{
    return trimRight(text);
}

char16_t *wtrim_right(char16_t *text)
{
    return trimRight(text);
}

char *trim(char *text)
{
    return trimBoth(text);
}

char16_t *wtrim(char16_t *text)
{
    return trimBoth(text);
}

char *remove_all_spaces(char *text)
{
    return removeIf(text, w1250_is_space);
}

char *remove_duplicate_spaces(char *text)
{
    if (!text)
        return nullptr;
    char *out = text;
    for (const char *in = text; *in; ++in) {
        // A white-space character is dropped when another follows it, so "a \tb" keeps the tab.
        // The write position never overtakes the read position.
        if (!w1250_is_space(in[0]) || !w1250_is_space(in[1]))
            *out++ = *in;
    }
    *out = '\0';
    return text;
}

void remove_chars(QString &text, QChar a, QChar b)
{
    text.remove(a).remove(b);
}

void remove_multiple_spaces(QString &text, qsizetype from, qsizetype to)
{
    // Positions count from 1 and `to` is included, so it serves unchanged as the exclusive end
    // counted from 0. For "a  b  c" with 1 and 4, only "a  b" is searched and the result is "a b
    // c".
    const qsizetype last = to < 0 ? text.size() : std::min(to, text.size());
    const qsizetype first = std::clamp<qsizetype>(from - 1, 0, last);
    QChar *const begin = text.data();
    const QChar *kept = std::unique(begin + first, begin + last, [](QChar a, QChar b) { return a == u' ' && b == a; });
    text.remove(kept - begin, begin + last - kept);
}

const char *skip_space(const char *text)
{
    text += std::strspn(text, " ");
    return *text ? text : nullptr;
}

const char *skip_spaces(const char *text)
{
    // There is no test for the end here; the loop relies on w1250_is_space() rejecting the
    // terminator.
    while (w1250_is_space(*text))
        ++text;
    return text;
}

const char *skip_till_space(const char *text)
{
    while (*text && !w1250_is_space(*text))
        ++text;
    return text;
}

const char *backskip_spaces(const char *text, std::size_t index)
{
    // The character at the index itself is tested first. Index 0 ends the search whatever stands
    // there.
    while (index > 0 && w1250_is_space(text[index]))
        --index;
    return text + index;
}

const char *backskip_till_space(const char *text, std::size_t index)
{
    while (index > 0 && !w1250_is_space(text[index]))
        --index;
    return text + index;
}

std::size_t len_without_spaces(const char *text)
{
    const std::size_t length = std::strlen(text);
    return length - std::count(text, text + length, ' ');
}

std::size_t insert_spaces_at_end(char *text, std::size_t size)
{
    if (size == 0)
        return 0;
    char *const last = text + size - 1;
    // The search stops at the last byte, so a text without a terminator before it is simply cut
    // there. "ab" with size 6 becomes "ab" and three spaces, and 5 is returned.
    std::fill(std::find(text, last, '\0'), last, ' ');
    *last = '\0';
    return size - 1;
}

char *center_string(std::span<char> buffer, std::size_t width)
{
    char *const text = buffer.data();
    const std::size_t length = std::strlen(text);
    // One byte stays reserved for the terminator, so the buffer must not be empty.
    width = std::min(width, buffer.size() - 1);
    if (length < width) {
        insert_spaces_at_end(text, width + 1);
        // All padding is first added on the right, then a part of it is rotated to the front.
        // "abc" at width 6 has 3 spaces to place: (3 + 1) / 2 = 2 go left and 1 stays right.
        std::rotate(text, text + length, text + length + (width - length + 1) / 2);
    }
    return text;
}

std::size_t find_next_word(const char *text, std::size_t index)
{
    return skip_spaces(skip_till_space(text + index)) - text;
}

std::size_t find_prev_word(const char *text, std::size_t index)
{
    // Tests the character before the index, so a caret at the start of a word goes to the previous
    // word and one inside a word to its start.
    while (index > 0 && w1250_is_space(text[index - 1]))
        --index;
    while (index > 0 && !w1250_is_space(text[index - 1]))
        --index;
    return index;
}

void del_next_word(char *text, std::size_t index)
{
    // Takes the rest of the word and the white space behind it: "ab  cd" at index 1 becomes "acd".
    closeGap(text + index, text + find_next_word(text, index));
}

std::size_t del_prev_word(char *text, std::size_t index)
{
    const std::size_t start = find_prev_word(text, index);
    // With "ab cd ef" and index 6 the start is 3, which leaves "ab ef".
    closeGap(text + start, text + index);
    return start;
}

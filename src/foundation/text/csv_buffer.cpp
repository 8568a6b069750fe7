/*
 * Splits a line into fields without allocating text: separators are overwritten by terminators and
 * the list keeps pointers into the line. The cutting loop tracks quotes and drops escaping
 * backslashes, then each finished field loses its quotes. The pointers hold as long as the text
 * that was cut, which for a copy is the member buffer, until the next line replaces it.
 */
#include "foundation/text/csv_buffer.h"

#include "foundation/text/number_text.h"
#include "foundation/text/text_edit.h"

#include <cstring>
#include <string_view>

Csv_Buffer::Csv_Buffer(char separator, bool strict)
    : m_separator(separator)
    , m_strict(strict)
{
}

void Csv_Buffer::set_buffer(char *text)
{
    m_fields.clear();
    if (text)
        cut_line_into_fields(text);
}

void Csv_Buffer::copy_into_buffer(const char *text)
{
    // Longer text is cut off at the limit, and null counts as an empty text.
    const std::size_t length = text ? strnlen(text, MaxLineLength) : 0;
    if (length > 0)
        std::memmove(m_line.data(), text, length); // the text may be one of the fields
    m_line[length] = 0;
    set_buffer(m_line.data());
}

int Csv_Buffer::get_int(std::size_t i, int fallback) const
{
    return i < count() ? scan_int(m_fields[i]).value_or(fallback) : fallback;
}

double Csv_Buffer::get_double(std::size_t i, double fallback)
{
    return i < count() ? scan_double(change_comma_into_period(m_fields[i])).value_or(fallback) : fallback;
}

void Csv_Buffer::cut_line_into_fields(char *text)
{
    char *field = text;
    char *out = text; // falls behind as backslashes are dropped
    bool inQuote = false;
    for (const char *in = text; *in; ++in) {
        // With ';' as separator, a\;b;c gives "a;b" and "c". The last test stops a final backslash
        // from matching a zero separator and taking the loop past the terminator.
        if (backslash && in[0] == '\\' && in[1] == m_separator && in[1] != 0) {
            *out++ = *++in;
        } else if (*in == m_separator && !inQuote) {
            *out++ = 0;
            add_field(field);
            field = out;
        } else {
            // Only the state changes here. The quote is still copied, and add_field() removes it
            // once the field is complete.
            if (quotes && *in == quote)
                update_quotes(in, inQuote, m_separator);
            *out++ = *in;
        }
    }
    *out = 0;
    if (*field)
        add_field(field);
}

void Csv_Buffer::strip_quotes(char *field) const
{
    std::string_view text = field;
    // A lone quote is both first and last character; the length test keeps it from passing for a
    // pair.
    if (text.size() >= 2 && text.front() == quote && text.back() == quote)
        text = text.substr(1, text.size() - 2);

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == quote && i + 1 < text.size() && text[i + 1] == quote)
            ++i;
        *field++ = text[i];
    }
    *field = 0;
}

void Csv_Buffer::update_quotes(const char *p, bool &in_quote, char separator) const
{
    const bool endsField = p[1] == separator || p[1] == 0 || p[1] == '\n' || (p[1] == '\r' && p[2] == '\n');
    // An opening quote always counts. When not strict, a doubled quote closes and reopens, which
    // leaves the state as it was.
    in_quote = !in_quote || (m_strict && !endsField);
}

void Csv_Buffer::add_field(char *field)
{
    if (quotes)
        strip_quotes(field);
    m_fields.add(field);
}

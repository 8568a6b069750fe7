/*
 * Reads a delimited file record by record, where a record may span several lines. Lines are
 * appended to the line buffer of the base class until the record is complete, then its line end is
 * cut and set_buffer() splits it in place. The fields are therefore valid only until the next
 * read. When no complete record can be read, at the end of the file too, the file is closed.
 */
#include "foundation/text/csv_file.h"

#include "foundation/text/code_pages.h"

bool Csv_File::open_file(const QString &path)
{
    close_file();
    m_file.setFileName(path);
    const bool opened = !path.isEmpty() && m_file.open(QIODevice::ReadOnly);
    m_size = opened ? m_file.size() : 0;
    m_position = 0;
    return opened;
}

void Csv_File::close_file()
{
    m_file.close();
}

bool Csv_File::get_line()
{
    char *line = nullptr;
    try_get_line(&line);
    // A null line clears the fields, so none of the previous record remain after a failure.
    set_buffer(line);
    return line != nullptr;
}

std::size_t Csv_File::try_get_line(char **out)
{
    std::size_t length = 0;
    if (!read_record(&length)) {
        // What follows a broken record cannot be told from its rest.
        close_file();
        *out = nullptr;
        return 0;
    }
    cut_cr_nl(&length);
    *out = m_line.data();
    return length;
}

bool Csv_File::read_record(std::size_t *length)
{
    if (!read_another_line(length))
        return false;
    while (records_end_with_separator && !is_separator_at_end(m_line.data(), *length)) {
        // The line end goes before the next line is appended, so these parts join without a break;
        // the loop over open quotes keeps it as part of the field.
        cut_cr_nl(length);
        if (!read_another_line(length))
            return false;
    }
    bool open = quotes && check_change_open_quotes(m_line.data());
    while (open) {
        char *added = m_line.data() + *length;
        if (!read_another_line(length))
            return false;
        // Only the added part is scanned, starting inside the quote, as the earlier part has been
        // counted already.
        open = check_change_open_quotes(added, true);
    }
    return true;
}

bool Csv_File::is_separator_at_end(const char *line, std::size_t length) const
{
    // The separator is tested before white space because it may be white space itself, such as a
    // tab.
    while (length > 0 && line[length - 1] != m_separator && w1250_is_space(line[length - 1]))
        --length;
    return length > 0 && line[length - 1] == m_separator;
}

bool Csv_File::read_another_line(std::size_t *length)
{
    const qint64 room = static_cast<qint64>(MaxLineLength - *length);
    // readLine() reserves one byte for its terminator, so with less than two there is no room for
    // a character.
    if (!m_file.isOpen() || room < 2)
        return false;
    const qint64 read = m_file.readLine(m_line.data() + *length, room);
    if (read <= 0)
        return false;
    m_position += read;
    *length += read;
    return true;
}

void Csv_File::cut_cr_nl(std::size_t *length)
{
    const std::string_view line(m_line.data(), *length);
    *length -= line.ends_with("\r\n") ? 2 : line.ends_with('\n') ? 1 : 0;
    m_line[*length] = 0;
}

bool Csv_File::check_change_open_quotes(char *line, bool in_quote) const
{
    for (char *p = line; *p; ++p) {
        // Turns \" into a doubled quote of the same length, which strip_quotes() later reduces to
        // one.
        if (p[0] == '\\' && p[1] == quote)
            *p = quote;
        if (*p == quote)
            update_quotes(p, in_quote, m_separator);
    }
    return in_quote;
}

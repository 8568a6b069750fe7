#pragma once

#include "foundation/text/csv_buffer.h"

#include <QFile>

/// Reads the records of a delimited file one by one. A quoted field may span lines.
class Csv_File : public Csv_Buffer {
public:
    using Csv_Buffer::Csv_Buffer;

    bool open_file(const QString &path);
    void close_file();
    /// For progress: the size when opened, and how much of it has been read.
    qint64 file_size() const { return m_size; }
    qint64 file_position() const { return m_position; }

    /// Reads and cuts the next record. False at the end of the file, and for a record that cannot be completed.
    bool get_line();
    /// Reads the next record without cutting it and returns its length; `*out` is the record, or null.
    std::size_t try_get_line(char **out);

    /// Whether the last character other than white space is the separator.
    bool is_separator_at_end(const char *line, std::size_t length) const;
    /// Appends the next physical line to the record of this length; false when that adds nothing.
    bool read_another_line(std::size_t *length);
    /// Cuts CR LF or LF from the end of the record.
    void cut_cr_nl(std::size_t *length);
    /// Whether a quote is open at the end. Turns each backslash before a quote into a quote.
    bool check_change_open_quotes(char *line, bool in_quote = false) const;

    /// A record goes on until a line ends with the separator.
    bool records_end_with_separator = false;

private:
    bool read_record(std::size_t *length);

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_position = 0;
};

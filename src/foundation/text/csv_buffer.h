#pragma once

#include "foundation/text/dptr_vct.h"

#include <array>
#include <cstddef>

/// Cuts one line of delimited text into fields, in place: the fields point into the text that was cut.
class Csv_Buffer {
public:
    static constexpr std::size_t MaxLineLength = 64512;
    /// What Col() gives past the last field.
    static constexpr const char *null = nullptr;

    /// When strict, a quote closes a quoted field only before a separator or the end of a line.
    Csv_Buffer(char separator, bool strict);
    Csv_Buffer(const Csv_Buffer &) = delete;
    Csv_Buffer &operator=(const Csv_Buffer &) = delete;
    virtual ~Csv_Buffer() = default;

    /// Replaces the fields by those of the caller's text, which is changed and must stay alive.
    void set_buffer(char *text);
    /// The same on a copy of at most MaxLineLength characters.
    void copy_into_buffer(const char *text);

    std::size_t count() const { return m_fields.count(); }
    const char *Col(std::size_t i) const { return m_fields[i]; }
    int get_int(std::size_t i, int fallback) const;
    /// Changes the field's commas to points first.
    double get_double(std::size_t i, double fallback);

    /// Adds the text's fields; an empty last one does not count.
    void cut_line_into_fields(char *text);
    /// Removes surrounding quotes and halves doubled ones.
    void strip_quotes(char *field) const;
    /// Applies the quote at `p` to the flag.
    void update_quotes(const char *p, bool &in_quote, char separator) const;

    bool quotes = true;
    char quote = '"';
    /// A backslash before the separator makes it part of the field.
    bool backslash = true;

protected:
    char m_separator;
    std::array<char, MaxLineLength + 1> m_line{};

private:
    void add_field(char *field);

    bool m_strict;
    Dptr_vct<char *> m_fields;
};

#pragma once

#include <array>
#include <string_view>

/// The XML reader's source: the bytes of a text that it does not own, without CR.
class Character_Reader {
public:
    explicit Character_Reader(std::string_view text)
        : m_rest(text)
    {
    }

    /// False at the end. Bytes from 0x80 on arrive as negative numbers.
    bool read(int *c);
    /// Last in, first out, up to 16 bytes. A zero is dropped.
    void unread(int c);
    /// A byte that was pushed back, or 0.
    int pop_char() { return m_pushedCount > 0 ? m_pushed[--m_pushedCount] : 0; }

    /// Counted from 0.
    int line() const { return m_line; }
    /// The bytes read on this line.
    int column() const { return m_column; }

    /// Makes the XML reader return with success.
    bool stop = false;

private:
    std::string_view m_rest;
    int m_line = 0;
    int m_column = 0;
    std::array<signed char, 16> m_pushed{};
    std::size_t m_pushedCount = 0;
};

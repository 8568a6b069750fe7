#include "foundation/xml/character_reader.h"

bool Character_Reader::read(int *c)
{
    *c = pop_char();
    if (*c != 0)
        return true;

    while (m_rest.starts_with('\r'))
        m_rest.remove_prefix(1);
    if (m_rest.empty())
        return false;

    *c = static_cast<signed char>(m_rest.front()); // NOLINT(bugprone-signed-char-misuse): the sign is promised
    m_rest.remove_prefix(1);
    m_line += *c == '\n' ? 1 : 0;
    m_column = *c == '\n' ? 0 : m_column + 1;
    return true;
}

void Character_Reader::unread(int c)
{
    if (m_pushedCount < m_pushed.size())
        m_pushed[m_pushedCount++] = static_cast<signed char>(c);
}

/*
 * Masks the text while a password character is set, and updates Modified before the base exit
 * runs.
 */
#include "controls/edits/qv_line_edit.h"

void QV_line_edit::setPasswordChar(char16_t character)
{
    m_passwordChar = character;
    setEchoMode(character ? Password : Normal);
}

bool QV_line_edit::DoExit()
{
    setModified(text() != m_savedText);
    return QV_standard_edit::DoExit();
}

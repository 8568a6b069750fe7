#pragma once

#include "controls/edits/qv_standard_edit.h"

/// The edit of forms: Escape restores the text of the entry, and leaving sets Modified by comparing with it.
class QV_line_edit : public QV_standard_edit {
    Q_OBJECT

public:
    using QV_standard_edit::QV_standard_edit;

    /// Any character but 0 hides the text behind the style's own mask character.
    char16_t PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(char16_t character);

    void save_contents() override { m_savedText = text(); }
    void return_contents() override { setText(m_savedText); }
    bool DoExit() override;

private:
    QString m_savedText;
    char16_t m_passwordChar = 0;
};

#pragma once

#include "frame/vcl_qv/dialog.h"

class QLineEdit;

namespace dialog {

/// Asks for one line of text. The prompt and the text are shown as they are given.
class TinputDialog : public vcl_qv::Dialog {
    Q_OBJECT

public:
    TinputDialog(QWidget *owner, const QString &prompt, const QString &text);

    QString getText() const;

private:
    QLineEdit *m_inputValue;
};

/// Empty unless the user confirms with OK.
QString getTextFromUser(QWidget *owner, const QString &prompt, const QString &text);

} // namespace dialog

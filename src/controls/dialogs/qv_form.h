#pragma once

#include <QDialog>

/// The root of the library's forms. No exception leaves its event().
class TQVForm : public QDialog {
    Q_OBJECT

public:
    explicit TQVForm(QWidget *owner = nullptr);

protected:
    bool event(QEvent *event) override;
};

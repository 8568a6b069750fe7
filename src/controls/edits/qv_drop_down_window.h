#pragma once

#include "platform/core/event.h"

#include <QEvent>
#include <QWidget>

/// A borderless window on top of all others that never takes the keyboard from the input it drops from.
class QV_drop_down_window : public QWidget {
    Q_OBJECT

public:
    explicit QV_drop_down_window(QWidget *input);
    ~QV_drop_down_window() override;

    /// The window should close: the user pressed elsewhere, or the input moved, was hidden or lost its window's focus.
    platform::Event<QWidget *> OnCancel;

    /// The control becomes a child that fills the window.
    void setHostedControl(QWidget *control);
    /// A press on this control does not cancel: it toggles the window by itself.
    void setToggleControl(QWidget *control) { m_toggle = control; }

    /// Between these the mouse pointer is an arrow, everywhere.
    void Show();
    void Hide();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool cancels(const QWidget &receiver, QEvent::Type type) const;

    QWidget *m_toggle = nullptr;
    bool m_open = false;
};

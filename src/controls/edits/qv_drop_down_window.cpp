/*
 * Shows a hosted control in a frameless window while the input keeps the keyboard. While open, it
 * filters the events of the whole application and raises OnCancel for those that should close it;
 * it does not hide itself then, so the handler has to call Hide(). The filter and the override
 * cursor are set and taken back in pairs, and m_open makes repeated calls harmless.
 */
#include "controls/edits/qv_drop_down_window.h"

#include <QApplication>
#include <QVBoxLayout>

QV_drop_down_window::QV_drop_down_window(QWidget *input)
    : QWidget(input, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_WindowPropagation);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetNoConstraint);
}

QV_drop_down_window::~QV_drop_down_window()
{
    Hide();
}

void QV_drop_down_window::setHostedControl(QWidget *control)
{
    control->setFocusPolicy(Qt::NoFocus);
    // The window's size decides, not the control's size hint.
    control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout()->addWidget(control);
}

void QV_drop_down_window::Show()
{
    if (std::exchange(m_open, true))
        return;
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    show();
    qApp->installEventFilter(this);
}

void QV_drop_down_window::Hide()
{
    if (!std::exchange(m_open, false))
        return;
    qApp->removeEventFilter(this);
    hide();
    QApplication::restoreOverrideCursor();
}

bool QV_drop_down_window::cancels(const QWidget &receiver, QEvent::Type type) const
{
    switch (type) {
    case QEvent::MouseButtonPress:
        return receiver.window() != this && &receiver != m_toggle;
    case QEvent::Move:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        // True for the input itself and for the widgets around it up to its window, so moving that
        // window cancels too.
        return receiver.isAncestorOf(parentWidget());
    default:
        return false;
    }
}

bool QV_drop_down_window::eventFilter(QObject *receiver, QEvent *event)
{
    if (receiver->isWidgetType() && cancels(*static_cast<QWidget *>(receiver), event->type()))
        platform::fire(OnCancel, this);
    // The event still reaches its receiver, so a press elsewhere also does its normal work.
    return false;
}

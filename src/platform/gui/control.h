// The base of our controls: a Qt widget plus hooks for entering and leaving, for keys and for the mouse.
//
//     class QV_line_edit : public gui::Control<QLineEdit> { Q_OBJECT ... };
#pragma once

#include "platform/core/event.h"
#include "platform/gui/active_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace gui {

using ShiftState = Qt::KeyboardModifiers;

/// Each hook's default raises the event of its name; an override calls it where the event is due.
class ControlHooks {
public:
    virtual ~ControlHooks() = default;

    platform::Event<QWidget *> OnEnter;
    platform::Event<QWidget *> OnExit;
    platform::Event<QWidget *, int &, ShiftState> OnKeyDown;
    platform::Event<QWidget *, int &, ShiftState> OnKeyUp;
    platform::Event<QWidget *, char16_t &> OnKeyPress;
    platform::Event<QWidget *, const QMouseEvent &> OnMouseDown;
    platform::Event<QWidget *, const QMouseEvent &> OnMouseMove;
    platform::Event<QWidget *, const QMouseEvent &> OnMouseUp;
    platform::Event<QWidget *> OnDblClick;

    /// See active_control.h. When DoExit() answers false the control stays active and is not entered again.
    virtual void DoEnter() { platform::fire(OnEnter, &m_widget); }
    virtual bool DoExit();

    /// The key is a Qt::Key; both Enter keys arrive as Key_Return, and Shift+Tab as Key_Tab. Setting it to 0 consumes
    /// it: then neither KeyPress() nor the Qt widget sees it.
    virtual void KeyDown(int &key, ShiftState shift) { platform::fire(OnKeyDown, &m_widget, key, shift); }
    virtual void KeyUp(int &key, ShiftState shift) { platform::fire(OnKeyUp, &m_widget, key, shift); }
    /// The character that the key types, Backspace (8), Tab (9), Enter (13) and Escape (27) included. It may be
    /// replaced, or consumed with 0.
    virtual void KeyPress(char16_t &character) { platform::fire(OnKeyPress, &m_widget, character); }

    /// True keeps the key from the window's shortcuts and default buttons. Tab reaches the hooks only when wanted.
    virtual bool wantsKey(int /*key*/, ShiftState /*shift*/) const { return false; }

    /// They follow the Qt widget's own handling. A double click is DblClick() and then MouseDown().
    virtual void MouseDown(const QMouseEvent &event) { platform::fire(OnMouseDown, &m_widget, event); }
    virtual void MouseMove(const QMouseEvent &event) { platform::fire(OnMouseMove, &m_widget, event); }
    virtual void MouseUp(const QMouseEvent &event) { platform::fire(OnMouseUp, &m_widget, event); }
    virtual void DblClick() { platform::fire(OnDblClick, &m_widget); }

protected:
    explicit ControlHooks(QWidget &widget)
        : m_widget(widget)
    {
    }

    /// Runs the hooks for an event and passes on to the Qt widget what they leave of it.
    bool dispatch(QEvent &event);
    virtual bool widgetEvent(QEvent &event) = 0;

private:
    bool dispatchKey(QKeyEvent &event);

    QWidget &m_widget;
};

/// Null for a widget that is no Control.
inline ControlHooks *hooksOf(QWidget *widget)
{
    return dynamic_cast<ControlHooks *>(widget);
}

/// Delivers a character to the widget at once, as if it were typed.
void sendCharacter(QWidget *widget, char16_t character);

/// No exception leaves event(). A QAbstractScrollArea must also guard its viewportEvent(), which Qt calls directly.
template <class Widget>
class Control : public Widget, public ControlHooks {
public:
    explicit Control(QWidget *parent = nullptr)
        : Widget(parent)
        , ControlHooks(static_cast<QWidget &>(*this))
    {
    }

    /// Hiding the active control leaves it first, where Qt would enter the next tab stop. If it refuses, it stays.
    void setVisible(bool visible) override
    {
        if (!visible && isEntered(this)) {
            const QPointer<QWidget> alive = this;
            leaveControl(this);
            if (!alive || isEntered(this))
                return;
        }
        Widget::setVisible(visible);
    }

protected:
    bool event(QEvent *event) override
    {
        return platform::guarded([&] { return dispatch(*event); });
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // QWidget turns an unhandled double click into a call of this function.
        if (survives(event, [&] { Widget::mousePressEvent(event); }) && event->type() == QEvent::MouseButtonPress)
            MouseDown(*event);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (survives(event, [&] { Widget::mouseDoubleClickEvent(event); }) &&
            (event->button() != Qt::LeftButton || survives(event, [&] { DblClick(); })))
            MouseDown(*event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (survives(event, [&] { Widget::mouseMoveEvent(event); }))
            MouseMove(*event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (survives(event, [&] { Widget::mouseReleaseEvent(event); }))
            MouseUp(*event);
    }

private:
    bool widgetEvent(QEvent &event) final { return Widget::event(&event); }

    /// Runs a step of mouse handling. The event is accepted, or the parent's hooks would get it too.
    template <class Step>
    bool survives(QMouseEvent *event, Step step)
    {
        const QPointer<QWidget> alive = this;
        step();
        event->accept();
        return alive;
    }
};

} // namespace gui

/*
 * Answers which modifier keys are held, and redirects wheel events to the widget under the
 * pointer. Forwarding sends a new event synchronously, and a static flag marks that time.
 */
#include "controls/util/input_state.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QWidget>

bool is_ctrl_pressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

bool is_shift_pressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool is_alt_pressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

void pass_mouse_wheel_message_to_control(const QWheelEvent &event, bool &handled)
{
    static bool passing = false;
    const QPointF pointer = event.globalPosition();
    // During a forwarded send the control counts as null, so the nested call returns with
    // `handled` untouched and the event is not sent round in circles.
    QWidget *control = passing ? nullptr : QApplication::widgetAt(pointer.toPoint());
    if (!control)
        return;

    const QScopedValueRollback guard(passing, true);
    // The local position must be recomputed for the receiving widget.
    QWheelEvent passed(control->mapFromGlobal(pointer), pointer, event.pixelDelta(), event.angleDelta(),
                       event.buttons(), event.modifiers(), event.phase(), event.inverted());
    QCoreApplication::sendEvent(control, &passed);
    handled = true;
}

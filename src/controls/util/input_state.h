// The modifier keys and the mouse wheel.
#pragma once

class QWheelEvent;

/// As of the input event being handled.
bool is_ctrl_pressed();
bool is_shift_pressed();
bool is_alt_pressed();

/// For an event filter: sends the event on to the control under the pointer, if there is one, and sets `handled`.
/// The event that it sends is let through when it reaches the filter again.
void pass_mouse_wheel_message_to_control(const QWheelEvent &event, bool &handled);

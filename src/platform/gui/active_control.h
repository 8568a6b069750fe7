// A window's active control: the widget that has the keyboard whenever the window has it.
//
// Controls (control.h) hear of changes through DoExit() and DoEnter(): synchronously, once, exit before enter, and the
// exit can be refused. Qt's focus events cannot give that; they also come for popups, message boxes and window
// switches, none of which changes the active control. A control stays entered while one inside it is active, so a
// grid is not left for its own cell editor.
#pragma once

#include <functional>

class QWidget;

namespace gui {

/// Of the window that holds the widget; null when there is none.
QWidget *activeControl(const QWidget *widget);

/// The widget and all its parents below the window are enabled and not hidden.
bool canFocus(const QWidget *widget);

/// Makes the control active, also while its window is not; the window itself stands for no control. False, with
/// nothing changed, when the control cannot take the focus or the active control refuses to be left.
bool setActiveControl(QWidget *control);

/// The next or previous tab stop of the control's window that is acceptable, wrapping round as far as the control
/// itself. Null when there is none.
QWidget *findTabStop(QWidget *control, bool forward, const std::function<bool(const QWidget *)> &isAcceptable);

/// Activates the next or previous tab stop after the control, wrapping round.
void selectNext(QWidget *control, bool forward = true);

/// Between a control's DoEnter() and the start of its DoExit().
bool isEntered(const QWidget *control);

/// Moves the activity from the control to the nearest parent that takes the focus, or to no control.
void leaveControl(QWidget *control);

/// Starts following Qt's focus in the widget's window. Controls call this themselves.
void trackActiveControl(QWidget *widget);

} // namespace gui

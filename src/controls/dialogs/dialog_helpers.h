// Placing a dialog, and working with its controls.
#pragma once

#include "platform/core/format.h"

#include <vector>

class QWidget;

/// A total of -1 stands for the screen's.
int get_center_x_left(int width, int total);
int get_center_y_top(int height, int total);
/// Centred across the screen, with a third of the free height above it.
void center_window(QWidget *window);

enum WIN_MESSAGE_type : int { WIN_MESSAGE_ERROR, WIN_MESSAGE_WARNING };

/// The standard message box with at most 511 characters; answers its ID. Any other type is a plain message.
int show_message(WIN_MESSAGE_type type, QWidget *owner, const char *format,
                 const std::vector<platform::FormatArgument> &arguments = {});

/// The next tab stop, shown or not, wrapping round. Null when there is none, or `current` is not on the form.
QWidget *get_next_dialog_control(QWidget *form, QWidget *current, bool forward);

/// Radio buttons are the group's direct children, known by their gui::tag(). -1 when none is checked.
int get_active_radio(const QWidget *group);
void set_active_radio(const QWidget *group, int tag);

/// Stretches the buttons that are direct children to 4 pixels short of the right edge.
void update_groupbox_size(const QWidget *container);

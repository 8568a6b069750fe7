#pragma once

#include <QBoxLayout>
#include <QWidget>

namespace gui_utils {

/// Appends a new widget of that object name to the layout, whose widget then owns it.
template <class Widget>
Widget *add(QBoxLayout &layout, const char *name, int stretch = 0)
{
    auto *widget = new Widget;
    widget->setObjectName(QString(name));
    layout.addWidget(widget, stretch);
    return widget;
}

/// Appends a flat panel in the host's colour for bars, and answers the panel's layout.
QBoxLayout &addBar(QBoxLayout &parent, const char *name, QBoxLayout::Direction direction, int margin, int spacing);

} // namespace gui_utils

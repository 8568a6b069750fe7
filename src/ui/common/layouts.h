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

} // namespace gui_utils

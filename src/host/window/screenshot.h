#pragma once

#include <QImage>

namespace host {

/// Every open window of the application side by side, each under its title, the given one first.
QImage pictureOfWindows(QWidget *first);

} // namespace host

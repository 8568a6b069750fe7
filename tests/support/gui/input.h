// Driving windows as a user does.
#pragma once

#include "platform/gui/color.h"

#include <QWidget>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <functional>

namespace test {

/// Shows the window and waits until it is the active one.
void showActive(QWidget &window);

/// Runs what is queued, deferred deletions included.
void settle();

/// To whatever has the keyboard, through the shortcuts as a real key goes; each settles afterwards.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void typeText(const QString &text);

/// Calls the function with the next modal dialog once that is shown. The function must close it.
void onNextDialog(std::function<void(QWidget &dialog)> answer);

/// The colour that the widget paints at a point.
TColor pixelAt(QWidget &widget, QPoint point);

} // namespace test

// Keys made up by code. A key is a Qt::Key.
#pragma once

#include <QtCore/qnamespace.h>

class QWidget;

/// Posts a press and a release of the key to the control and lets the application handle what is pending.
/// A null control does nothing.
void PostKeyEx(QWidget *control, int key, Qt::KeyboardModifiers shift);

/// The character that the key types with the modifiers, by default those now held; 0 when it types none.
char16_t GetCharFromVirtualKey(int key, Qt::KeyboardModifiers shift);
char16_t GetCharFromVirtualKey(int key);

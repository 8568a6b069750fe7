/*
 * Turns key codes into the characters they type, and makes up key strokes with them. PostKeyEx()
 * puts that character into both events, queues them and runs the event loop, so handlers have run
 * by the time it returns.
 */
#include "controls/edits/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

void PostKeyEx(QWidget *control, int key, Qt::KeyboardModifiers shift)
{
    if (!control)
        return;
    const char16_t character = GetCharFromVirtualKey(key, shift);
    const QString text = character ? QString(QChar(character)) : QString();
    // The event queue takes ownership of the posted events, so they must be on the heap and are
    // not deleted here.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(control, new QKeyEvent(type, key, shift, text));
    QCoreApplication::processEvents();
}

char16_t GetCharFromVirtualKey(int key, Qt::KeyboardModifiers shift)
{
    switch (key) {
    case Qt::Key_Backspace:
        return u'\b';
    case Qt::Key_Tab:
        return u'\t';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // The code of a typing key is its character under the current layout, in upper case.
    if (key < Qt::Key_Space || key > 0xFFFF)
        return 0;
    // Ctrl+A gives 1 and Ctrl+Z gives 26; other keys type nothing with Ctrl.
    if (shift & Qt::ControlModifier)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    const QChar character(key);
    return (shift & Qt::ShiftModifier ? character : character.toLower()).unicode();
}

char16_t GetCharFromVirtualKey(int key)
{
    return GetCharFromVirtualKey(key, QGuiApplication::keyboardModifiers());
}

#include "platform/gui/control.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

namespace gui {
namespace {

int keyOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Enter:
        return Qt::Key_Return;
    case Qt::Key_Backtab:
        return Qt::Key_Tab;
    case 0: // a composed character; 0 would mean consumed
        return Qt::Key_unknown;
    default:
        return event.key();
    }
}

ShiftState shiftOf(const QKeyEvent &event)
{
    return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

/// Qt's texts for the editing keys differ between platforms.
char16_t characterOf(const QKeyEvent &event)
{
    switch (keyOf(event)) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1 || (event.modifiers() & Qt::AltModifier))
        return 0;
    const bool isCommand = (event.modifiers() & Qt::ControlModifier) && text.front().isPrint();
    return isCommand ? 0 : text.front().unicode();
}

/// Qt offers a key that the focused widget ignores to its parents; the hooks are only the innermost control's.
bool belongsToInnerControl(QWidget &control)
{
    QWidget *active = activeControl(&control);
    if (!active || !control.isAncestorOf(active))
        return false;
    while (!hooksOf(active))
        active = active->parentWidget();
    return active != &control;
}

/// What a dead key or the compose key typed, which Qt delivers as input-method text; 0 for any other such text.
char16_t composedCharacter(const QInputMethodEvent &event)
{
    const QString &text = event.commitString();
    const bool isOneCharacter = text.size() == 1 && text.front().isPrint();
    return isOneCharacter && event.preeditString().isEmpty() && event.replacementLength() == 0 ? text.front().unicode()
                                                                                               : 0;
}

} // namespace

bool ControlHooks::DoExit()
{
    platform::fire(OnExit, &m_widget);
    return true;
}

bool ControlHooks::dispatch(QEvent &event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::Show:
        trackActiveControl(&m_widget);
        return widgetEvent(event);
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return dispatchKey(static_cast<QKeyEvent &>(event));
    case QEvent::InputMethod:
        if (const char16_t character = composedCharacter(static_cast<QInputMethodEvent &>(event))) {
            QInputMethodEvent endOfComposition;
            widgetEvent(endOfComposition);
            sendCharacter(&m_widget, character);
            return true;
        }
        return widgetEvent(event);
    default:
        return widgetEvent(event);
    }
}

bool ControlHooks::dispatchKey(QKeyEvent &event)
{
    if (belongsToInnerControl(m_widget)) {
        event.ignore();
        return false;
    }

    int key = keyOf(event);
    const ShiftState shift = shiftOf(event);
    const bool wanted = wantsKey(key, shift);
    const auto consume = [&event] {
        event.accept();
        return true;
    };
    if (event.type() == QEvent::ShortcutOverride)
        return wanted ? consume() : widgetEvent(event);
    if (key == Qt::Key_Tab && !wanted)
        return widgetEvent(event);

    const QPointer<QWidget> alive = &m_widget;
    const bool isPress = event.type() == QEvent::KeyPress;
    isPress ? KeyDown(key, shift) : KeyUp(key, shift);
    if (!alive || key == 0)
        return consume();

    if (const char16_t typed = isPress ? characterOf(event) : 0) {
        char16_t character = typed;
        KeyPress(character);
        // The Qt widget would move the focus on a Tab that the control wants for itself.
        if (!alive || character == 0 || character == u'\t')
            return consume();
        if (character != typed) {
            QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QChar(character));
            widgetEvent(replaced);
            return consume();
        }
    }
    const bool handled = widgetEvent(event);
    return wanted ? consume() : handled;
}

void sendCharacter(QWidget *widget, char16_t character)
{
    const int key = character == 8    ? Qt::Key_Backspace
                    : character == 13 ? Qt::Key_Return
                                      : static_cast<int>(QChar::toUpper(char32_t{character}));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QChar(character));
    QCoreApplication::sendEvent(widget, &press);
}

} // namespace gui

/*
 * Simulates a user at the keyboard and in dialogs, and waits for the results. Keys go to the
 * widget that would receive them, and the event loop is settled after each. Dialogs are caught by
 * a timer, which keeps firing inside the nested loop of a blocking dialog.
 */
#include "support/gui/input.h"

#include "support/test.h"

#include <QApplication>
#include <QTimer>
#include <QtWidgets/qtestsupport_widgets.h>

namespace test {
namespace {

// An open popup comes before the focus widget, as it grabs the keyboard.
QWidget *keyboardReceiver()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(keyboardReceiver()) << "no window has the keyboard";
    QTest::sendKeyEvent(QTest::Click, keyboardReceiver(), key, text, modifiers);
    settle();
}

} // namespace

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    settle();
}

void settle()
{
    // Queued calls queue further ones.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        // processEvents() alone may leave deferred deletions waiting for an outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Only ASCII keys without Ctrl carry text: Key_R gives "r", with Shift "R", and with Ctrl
    // none. Key_PageDown lies above the range.
    const bool types = key < 0x80 && !(modifiers & Qt::ControlModifier);
    const QChar character(static_cast<char16_t>(key));
    sendKey(key, types ? QString(modifiers & Qt::ShiftModifier ? character : character.toLower()) : QString(),
            modifiers);
}

void typeText(const QString &text)
{
    for (const QChar character : text)
        sendKey(static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
}

void onNextDialog(std::function<void(QWidget &dialog)> answer)
{
    auto *timer = new QTimer(qApp);
    // A dialog already open is not the next one. The QPointer turns null if it is deleted, so a
    // new dialog at the same address is not mistaken for it.
    const QPointer<QWidget> alreadyOpen = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, alreadyOpen, answer = std::move(answer)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == alreadyOpen)
            return;
        // Stopped first, because settle() and the answer run the event loop, where the timer would
        // fire again.
        timer->stop();
        settle();
        answer(*dialog);
        timer->deleteLater();
    });
    timer->start(1);
}

TColor pixelAt(QWidget &widget, QPoint point)
{
    return gui::toTColor(widget.grab(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0));
}

} // namespace test

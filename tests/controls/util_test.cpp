/*
 * Tries the desktop helpers without leaving the process: URL handlers record what would be opened,
 * a queued key press answers a modal box, and hand-made wheel events replace the mouse. The
 * handlers, the key press and the widgets must be in place before the helper is called.
 */
#include "controls/util/desktop.h"
#include "controls/util/input_state.h"
#include "controls/util/system_message_box.h"
#include "support/test.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // setUrlHandler finds this by its name through the meta-object, hence Q_INVOKABLE and the .moc
    // include at the end.
    Q_INVOKABLE void open(const QUrl &url) { opened << url.toString(QUrl::FullyEncoded); }

    QStringList opened;
};

struct WheelCounter : QWidget {
    using QWidget::QWidget;

    void wheelEvent(QWheelEvent *event) override
    {
        turned += event->angleDelta().y();
        bool handled = false;
        // Re-enters the function that delivered the event; if that passed it on again, the count
        // would exceed one turn of 120.
        pass_mouse_wheel_message_to_control(*event, handled); // as a filter would
    }

    int turned = 0;
};

SystemMessageAnswer answerWith(Qt::Key key, SystemMessageKind kind)
{
    // Queued first, because the box blocks; its own event loop then runs the timer.
    QTimer::singleShot(0, [key] { QTest::keyClick(QApplication::activeModalWidget(), key); });
    return show_system_message_box("<b>text", "caption", kind);
}

} // namespace

TEST(SystemMessageBox, EscapeCancelsWhereThereIsAChoice)
{
    EXPECT_EQ(answerWith(Qt::Key_Escape, SystemMessageKind::ErrorOrCancel), SystemMessageAnswer::Cancel);
    EXPECT_EQ(answerWith(Qt::Key_Return, SystemMessageKind::ErrorOrCancel), SystemMessageAnswer::Ok);
    EXPECT_EQ(answerWith(Qt::Key_Escape, SystemMessageKind::Error), SystemMessageAnswer::Ok);
}

TEST(Desktop, TellsFilesFromUrls)
{
    UrlRecorder recorder;
    for (const char *scheme : {"file", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    shell_execute_open("mailto:a@example.org");
    shell_execute_open("/a b/#1.txt");
    EXPECT_FALSE(shell_execute_open({}));
    // Handlers are global and must go before the recorder is destroyed.
    for (const char *scheme : {"file", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
    // An unescaped # would cut the path short as a fragment.
    EXPECT_EQ(recorder.opened, QStringList({"mailto:a@example.org", "file:///a%20b/%231.txt"}));
}

TEST(InputState, TheWheelGoesOnceToTheControlUnderThePointer)
{
    QWidget form;
    form.resize(100, 100);
    WheelCounter control(&form);
    control.setGeometry(50, 50, 20, 20);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    for (const auto &[point, expected] : {std::pair{QPoint(500, 500), false}, {QPoint(60, 60), true}}) {
        bool handled = false;
        const QWheelEvent event({}, form.mapToGlobal(point), {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        pass_mouse_wheel_message_to_control(event, handled);
        EXPECT_EQ(handled, expected);
    }
    EXPECT_EQ(control.turned, 120);
}

#include "util_test.moc"

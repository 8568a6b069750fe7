/*
 * Puts a tool-tip window over a grid cell and relays the mouse to the widget underneath.
 * ActivateHint() settles the wrapping, the place and the text, and paintEvent() later draws from
 * the caption and the flag stored there. event() sends copies of mouse input to the widget below
 * and notes whether a left press still awaits its release. ReleaseHint() reads that note to choose
 * between hiding the window and moving it off the screen.
 */
#include "controls/grids/qv_hint_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr TextFlags wrapped = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
// Measuring and painting must use the same inset, or the lines would break at another width than
// the one the height was computed for.
constexpr int wrappedInset = 2;

} // namespace

QV_HintWindow::QV_HintWindow()
    : QWidget(nullptr, Qt::ToolTip)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
}

void QV_HintWindow::ActivateHint(QWidget *below, gui::Rect rect, const QString &text)
{
    // screenAt() gives null for a point outside the screens; the window's own screen then stands
    // in.
    const QScreen *under = QGuiApplication::screenAt({rect.left, rect.top});
    const gui::Rect room = gui::Rect::of((under ? under : screen())->geometry());
    m_multiLine = rect.width() > room.width();
    if (m_multiLine) {
        rect.left = room.left + 1;
        rect.right = room.right - 1;
        // On a screen from 0 to 1920 the hint spans 1 to 1919 and the text is measured 1914 wide;
        // a text height of 48 makes the hint 52 high.
        const int height = gui::Canvas(font()).drawText(text, rect.inflated(-wrappedInset, 0), wrapped | DT_CALCRECT);
        rect.bottom = rect.top + height + 2 * wrappedInset;
    }
    m_awaitsRelease = false;
    m_below = below;
    m_caption = text;
    // A right edge at 1950 on a screen that ends at 1920 moves the hint 30 to the left; one that
    // fits stays put.
    setGeometry(rect.translated(std::min(room.right - rect.right, 0), 0).toQRect());
    update();
    show();
}

void QV_HintWindow::ReleaseHint()
{
    // Qt drops the release of a press whose window was hidden, so until then the hint only goes out of sight.
    if (m_awaitsRelease)
        move(screen()->virtualGeometry().topLeft() - QPoint(width(), height()));
    else
        hide();
}

void QV_HintWindow::pointerLeft()
{
    if (!geometry().contains(QCursor::pos()))
        ReleaseHint();
}

bool QV_HintWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        pointerLeft();
    if (!event->isInputEvent() || !m_below)
        return QWidget::event(event);
    if (event->type() == QEvent::MouseButtonRelease) {
        // Also completes a ReleaseHint() that came during the press and could merely move the
        // window away.
        m_awaitsRelease = false;
        hide();
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        m_awaitsRelease = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        // The hint is shown without activation, so a press on it has to activate the window below
        // explicitly.
        m_below->activateWindow();
    }
    // Qt::WindowTransparentForInput would do this, but an X11 window that has it can still get the pointer.
    passOn(*event);
    return true;
}

// Local positions are computed anew for the widget below, while the global ones stay. sendEvent()
// delivers before it returns, so copies on the stack are enough.
void QV_HintWindow::passOn(const QEvent &event) const
{
    if (const auto *mouse = dynamic_cast<const QMouseEvent *>(&event)) {
        QMouseEvent copy(mouse->type(), m_below->mapFromGlobal(mouse->globalPosition()), mouse->globalPosition(),
                         mouse->button(), mouse->buttons(), mouse->modifiers());
        QCoreApplication::sendEvent(m_below, &copy);
    } else if (const auto *wheel = dynamic_cast<const QWheelEvent *>(&event)) {
        QWheelEvent copy(m_below->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                         wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
        QCoreApplication::sendEvent(m_below, &copy);
    } else if (const auto *menu = dynamic_cast<const QContextMenuEvent *>(&event)) {
        QContextMenuEvent copy(menu->reason(), m_below->mapFromGlobal(menu->globalPos()), menu->globalPos());
        QCoreApplication::sendEvent(m_below, &copy);
    }
}

void QV_HintWindow::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    gui::Canvas canvas(painter);
    if (OnPaint) {
        platform::fire(OnPaint, this, canvas);
        return;
    }
    const gui::Rect area = gui::Rect::of(rect());
    canvas.textColor = clBlack;
    canvas.rectangle(area);
    if (m_multiLine)
        canvas.drawText(m_caption, area.inflated(-wrappedInset, -wrappedInset), wrapped);
    else
        canvas.drawText(m_caption, gui::Rect(area), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

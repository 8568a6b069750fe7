#include "controls/grids/qv_hint_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr TextFlags wrapped = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
constexpr int wrappedInset = 2;

} // namespace

QV_HintWindow::QV_HintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QV_HintWindow::ActivateHint(gui::Rect rect, const QString &text)
{
    const QScreen *under = QGuiApplication::screenAt({rect.left, rect.top});
    const gui::Rect room = gui::Rect::of((under ? under : screen())->geometry());
    m_multiLine = rect.width() > room.width();
    if (m_multiLine) {
        rect.left = room.left + 1;
        rect.right = room.right - 1;
        const int height = gui::Canvas(font()).drawText(text, rect.inflated(-wrappedInset, 0), wrapped | DT_CALCRECT);
        rect.bottom = rect.top + height + 2 * wrappedInset;
    }
    m_caption = text;
    setGeometry(rect.translated(std::min(room.right - rect.right, 0), 0).toQRect());
    update();
    show();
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

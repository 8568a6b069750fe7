#include "plan/hint.h"

#include "controls/drawing/utf_text.h"

#include <QPainter>

namespace QV {

// It lies under the pointer, and must not take the mouse from the plan. A tool tip stays on top anyway, but unless
// that is spelt out Qt's X11 backend makes the window anew when showing it, and forgets that it lets input through.
THint::THint(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput)
{
    setObjectName("hint");
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void THint::ActivateHint(const gui::Rect &rect, const QString &caption)
{
    m_caption = caption;
    setGeometry(rect.toQRect());
    update();
    show();
}

void THint::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    gui::Canvas canvas(painter);
    gui::Rect area = gui::Rect::of(rect());
    canvas.rectangle(area);
    area.top += 2;
    canvas.textColor = clBlack;
    UTF_Text(m_caption).DrawTextW(canvas, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace QV

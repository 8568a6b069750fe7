/*
 * Paints a button that shows nothing but a mark, with a background only while it is enabled and
 * either hovered or pressed. Its text is not painted but goes to the tip window.
 */
#include "platform/gui/ribbon/mark_button.h"

#include "platform/gui/ribbon/bar_button.h"
#include "platform/gui/ribbon/screen_tip_window.h"

#include <QEvent>
#include <QPainter>

namespace gui {

MarkButton::MarkButton(Mark mark, const QString &name, QWidget *parent)
    : QToolButton(parent)
    , m_mark(mark)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the mouse enters or leaves, which the underMouse() test in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
}

void MarkButton::setMark(Mark mark)
{
    m_mark = mark;
    update();
}

QSize MarkButton::sizeHint() const
{
    // Takes the height of a small bar button, so that both line up in a row.
    return {buttonWidth, BarButton::rowHeight(fontMetrics())};
}

bool MarkButton::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QToolButton::event(event);
    ScreenTipWindow::showFor(*this, rect(), {.description = {text()}});
    return true;
}

void MarkButton::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    if (isEnabled() && (isDown() || underMouse()))
        skin.drawButton(painter, rect(), isDown() ? ButtonState::Pressed : ButtonState::Hot);
    drawMark(painter, rect(), m_mark, skin.textColor(isEnabled()));
}

} // namespace gui

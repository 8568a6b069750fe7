/*
 * Puts a tab bar above a shared area and paints the strip behind the tabs across the full width.
 */
#include "platform/gui/ribbon/tab_control.h"

#include "platform/gui/ribbon/skin.h"
#include "platform/gui/widgets.h"

#include <QPainter>

namespace gui {

TabControl::TabControl(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new TabBar(this))
{
    // As the layout's menu bar, the tabs stay on top and are not among its items.
    setTightLayout(*this, QBoxLayout::TopToBottom)->setMenuBar(m_tabs);
}

void TabControl::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(0, 0, width(), m_tabs->height(), QColor(skinOf(this).strip));
}

} // namespace gui

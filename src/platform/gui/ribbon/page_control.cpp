/*
 * Puts the ribbon's own tab bar into a tab widget and paints the full-width strip behind it, with
 * a one-pixel border on the edge where the strip meets the page.
 */
#include "platform/gui/ribbon/page_control.h"

#include "platform/gui/ribbon/skin.h"
#include "platform/gui/ribbon/tab_bar.h"

#include <QPainter>

namespace gui {

PageControl::PageControl(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new TabBar(this));
    setDocumentMode(true);
    tabBar()->setDrawBase(false);
    tabBar()->setExpanding(false);
}

void PageControl::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    const QRect strip(0, tabBar()->y(), width(), tabBar()->height());
    QPainter painter(this);
    painter.fillRect(strip, QColor(skin.strip));
    painter.fillRect(0, tabPosition() == South ? strip.top() : strip.bottom(), width(), 1, QColor(skin.border));
}

} // namespace gui

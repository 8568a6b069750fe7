/*
 * Lines up tool bars in a row and paints the strip and the separators behind them. The separators
 * belong to no widget: painting derives them from where the layout has put the bars, so they
 * follow the bars that are shown.
 */
#include "platform/gui/ribbon/status_bar.h"

#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/skin.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace gui {
namespace {

constexpr int panelGap = 9;

} // namespace

StatusBar::StatusBar(BarManager &manager, const QString &name)
    : QWidget(manager.window())
    , m_manager(manager)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 2);
    row->setSpacing(panelGap);
}

ToolBar &StatusBar::addToolBar(const QString &name, const LinkTable &table, Width width)
{
    auto *bar = new ToolBar(m_manager, name, this);
    bar->links().add(table);
    // A stretch of 1 lets a bar take the width that bars with stretch 0 leave over.
    static_cast<QHBoxLayout *>(layout())->addWidget(bar, width == Width::Rest ? 1 : 0);
    return *bar;
}

bool StatusBar::event(QEvent *event)
{
    // Showing, hiding or resizing a bar can move the separators, which this widget paints itself.
    if (event->type() == QEvent::LayoutRequest)
        update();
    return QWidget::event(event);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(skin.strip));
    painter.fillRect(0, 0, width(), 1, QColor(skin.border));
    for (const ToolBar *bar : findChildren<ToolBar *>()) {
        // The first visible bar starts at the margin of 4, below the gap of 9, and gets no line.
        // For a bar at 100 the gap covers 91 to 99 and the line stands at 95.
        if (!bar->isHidden() && bar->x() > panelGap)
            painter.fillRect(bar->x() - 1 - panelGap / 2, bar->y() + 4, 1, bar->height() - 8, QColor(skin.border));
    }
}

} // namespace gui

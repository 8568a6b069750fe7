/*
 * Sizes and paints the tabs itself, while QTabBar keeps the selection and the layout. Hover events
 * record the tab under the mouse, and painting combines it with the current tab, the focus and the
 * enabled state to choose background, font and colour.
 */
#include "platform/gui/ribbon/tab_bar.h"

#include "platform/gui/ribbon/bar_button.h"

#include <QHoverEvent>
#include <QPainter>

namespace gui {
namespace {

constexpr int padding = 14;
constexpr int markHeight = 3;

QFont currentTabFont(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

TabBar::TabBar(QWidget *parent)
    : QTabBar(parent)
{
    // Has Qt send the hover events that event() relies on.
    setAttribute(Qt::WA_Hover);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

void TabBar::setMarksCurrent(bool marks)
{
    m_marksCurrent = marks;
    // The highlight goes too, until the mouse moves again.
    m_hot = -1;
    update();
}

QSize TabBar::tabSizeHint(int index) const
{
    // Measured in bold for every tab, so that tabs keep their width when the current one changes.
    const int textWidth = QFontMetrics(currentTabFont(font())).size(Qt::TextShowMnemonic, tabText(index)).width();
    return {textWidth + 2 * padding, BarButton::rowHeight(fontMetrics()) + 6};
}

QSize TabBar::minimumTabSizeHint(int index) const
{
    // Narrow bars may squeeze a tab down to 56, but a tab that wants less is not widened.
    return tabSizeHint(index).boundedTo({4 * padding, QWIDGETSIZE_MAX});
}

bool TabBar::event(QEvent *event)
{
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave) {
        // A leave event carries the position (-1, -1), where there is no tab, so this also clears
        // the highlight.
        m_hot = tabAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        update();
    }
    return QTabBar::event(event);
}

void TabBar::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < count(); ++index) {
        if (!isTabVisible(index))
            continue;
        const QRect tab = tabRect(index);
        const bool current = m_marksCurrent && index == currentIndex();
        const bool enabled = isEnabled() && isTabEnabled(index);
        // The mouse takes precedence over the focus frame, which appears just on a tab that is
        // marked as current.
        if (enabled && index == m_hot)
            skin.drawButton(painter, tab.adjusted(1, 3, -1, -3), ButtonState::Hot);
        else if (current && hasFocus())
            skin.drawButton(painter, tab.adjusted(1, 3, -1, -3), ButtonState::Raised);

        painter.setFont(current ? currentTabFont(font()) : font());
        painter.setPen(QColor(current && enabled ? skin.accent : skin.textColor(enabled)));
        painter.drawText(
            tab, Qt::AlignCenter | Qt::TextHideMnemonic,
            painter.fontMetrics().elidedText(tabText(index), Qt::ElideRight, tab.width() - 4, Qt::TextShowMnemonic));
        if (current) {
            // The mark lies on the side facing the page: the top edge for tabs below it, the
            // bottom edge for tabs above it.
            const int top = shape() == RoundedSouth ? tab.top() : tab.bottom() + 1 - markHeight;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(skin.accent));
            // The mark reaches 4 beyond the text on both sides: a text of 60 makes a tab of 88,
            // with a mark 68 wide starting at 10.
            painter.drawRoundedRect(QRectF(tab.left() + padding - 4, top, tab.width() - 2 * padding + 8, markHeight),
                                    1.5, 1.5);
        }
    }
}

} // namespace gui

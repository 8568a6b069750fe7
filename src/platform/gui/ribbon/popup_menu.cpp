/*
 * Rebuilds a QMenu from item links at each opening and adds placement at a button, screen tips and
 * entries that both run a command and open a sub-menu. The aboutToShow handler fires OnPopup and
 * then calls build(), which fills m_items so that later events can find the item behind an action.
 * The key and mouse handlers try clickSplitEntry() first and leave the rest to QMenu.
 */
#include "platform/gui/ribbon/popup_menu.h"

#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/menu_style.h"
#include "platform/gui/ribbon/screen_tip_window.h"
#include "platform/gui/ribbon/skin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace gui {

PopupMenu::PopupMenu(BarManager &manager, const QString &name)
    : QMenu(manager.window())
    , m_links(manager, *this)
{
    setObjectName(name);
    setSeparatorsCollapsible(false);
    setStyle(new MenuStyle(*this));
    // The handlers of OnPopup run before build(), so links that they change already count for this
    // opening.
    connect(this, &QMenu::aboutToShow, this, [this] {
        platform::fire(OnPopup, this);
        setFont((m_ribbon ? m_ribbon.data() : parentWidget())->font());
        build();
    });
    connect(this, &QMenu::aboutToHide, this, [this] {
        // A later popup() at a free point must not be placed by the button of an earlier opening.
        m_anchor = {};
        platform::fire(OnCloseUp, this);
    });
}

int PopupMenu::iconSize() const
{
    return smallIconSize;
}

void PopupMenu::build()
{
    clear();
    m_items.clear();
    for (const auto &link : m_links) {
        if (!link->isVisible())
            continue;
        // Hidden links are skipped before this test, so a menu whose first links are hidden does
        // not start with a line.
        if (link->beginsGroup() && !m_items.isEmpty())
            addSeparator();
        addEntry(*link->item());
    }
}

void PopupMenu::addEntry(BarItem &item)
{
    const QString shortcut = item.shortcutText();
    QAction *entry = addAction(item.icon(), shortcut.isEmpty() ? item.caption() : item.caption() + '\t' + shortcut);
    m_items.insert(entry, &item);
    entry->setSeparator(item.kind() == BarItem::Kind::Separator);
    // A disabled item that can drop down keeps its sub-menu within reach; clickSplitEntry() tests
    // isEnabled() itself before it runs the command.
    entry->setEnabled(item.isEnabled() || item.canDropDown());
    entry->setCheckable(item.isDown());
    entry->setChecked(item.isDown());
    if (item.dropDown())
        entry->setMenu(static_cast<QMenu *>(item.dropDown()));
    else
        connect(entry, &QAction::triggered, &item, &BarItem::click);
}

void PopupMenu::popupAt(const QWidget &widget)
{
    m_anchor = QRect(widget.mapToGlobal(QPoint()), widget.size());
    // The bottom of a QRect is its last row: a button at y 100 with height 24 ends at 123, so the
    // menu starts at 124.
    popup(m_anchor.bottomLeft() + QPoint(0, 1));
}

void PopupMenu::place()
{
    // Qt has pushed the menu back onto the screen, over its button. The size is known only now.
    if (m_anchor.intersects(geometry()) && m_anchor.top() - height() >= screen()->availableGeometry().top())
        move(x(), m_anchor.top() - height());
}

void PopupMenu::closeAll()
{
    close();
    // Once this menu is closed, the active popup is the one it was opened from. A menu that
    // refuses to close must end the loop, or it would run forever.
    while (auto *outer = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        if (!outer->close())
            break;
    }
}

bool PopupMenu::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        place();
    if (event->type() != QEvent::ToolTip)
        return QMenu::event(event);
    QAction *entry = actionAt(static_cast<QHelpEvent *>(event)->pos());
    if (const BarItem *item = itemOf(entry); item && !item->tipBands().description.isEmpty())
        ScreenTipWindow::showFor(*this, actionGeometry(entry), item->tipBands());
    return true;
}

// To QMenu an entry is either a command or a sub-menu; a split entry is both.
bool PopupMenu::clickSplitEntry(const QAction *entry)
{
    // Closing the menus fires OnCloseUp, whose handlers may delete the item, hence the guarded
    // pointer and the second test.
    const QPointer<BarItem> item = itemOf(entry);
    if (!item || !item->isSplit() || !item->isEnabled())
        return false;
    closeAll();
    if (item)
        item->click();
    return true;
}

QAction *PopupMenu::mainPartAt(const QPoint &position) const
{
    QAction *entry = actionAt(position);
    return entry && position.x() <= actionGeometry(entry).right() - MenuStyle::arrowWidth ? entry : nullptr;
}

void PopupMenu::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter || !clickSplitEntry(activeAction()))
        QMenu::keyPressEvent(event);
}

void PopupMenu::mousePressEvent(QMouseEvent *event)
{
    // A click on the button that opened the menu closes it, and must not open it again.
    setAttribute(Qt::WA_NoMouseReplay, m_anchor.contains(event->globalPosition().toPoint()));
    m_pressed = rect().contains(event->pos());
    QMenu::mousePressEvent(event);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is cleared at each release, so a press outside the menu that is released over it
    // does not count as a click.
    const bool isClick = std::exchange(m_pressed, false) && event->button() == Qt::LeftButton;
    if (!isClick || !clickSplitEntry(mainPartAt(event->pos())))
        QMenu::mouseReleaseEvent(event);
}

} // namespace gui

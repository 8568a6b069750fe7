// The ribbon's own menus, through which the user arranges the quick-access toolbar and minimises the ribbon.
#include "platform/gui/ribbon/ribbon.h"

#include "platform/core/format.h"
#include "platform/gui/ribbon/bar_button.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/mark_button.h"
#include "platform/gui/ribbon/popup_menu.h"

namespace gui {
namespace {

/// The entry lives as long as the menu.
BarItem &addEntry(PopupMenu &menu, const QString &caption, std::function<void()> handler = {},
                  BarItem::Kind kind = BarItem::Kind::Button)
{
    BarItem &item = menu.links().addItem(caption, kind);
    item.setParent(&menu);
    if (handler)
        item.OnClick = [handler = std::move(handler)](BarItem *) { handler(); };
    return item;
}

/// Only an item with a name can be stored, and found again in the next run.
bool suitsQuickAccess(const BarItem &item)
{
    return !item.objectName().isEmpty() &&
           (item.kind() == BarItem::Kind::Button || item.kind() == BarItem::Kind::SubMenu);
}

bool isShown(const ItemLinks &links, const BarItem &item)
{
    const ItemLink *link = links.find(&item);
    return link && link->isVisible();
}

} // namespace

PopupMenu &Ribbon::newMenu(const QString &name)
{
    // The last menu is kept until the next one is needed, because its entries are clicked only
    // after it has closed. The guarded pointer is null if the window has deleted the menu already.
    delete m_ownMenu;
    auto *menu = new PopupMenu(m_manager, name);
    m_ownMenu = menu;
    return *menu;
}

void Ribbon::setOnQuickAccess(BarItem &item, bool on)
{
    ItemLinks &links = m_quickAccess->links();
    const int index = links.indexOf(&item);
    // A hidden link is shown again at its old place instead of being added twice. Turning an item
    // off removes its link, whereas the customize menu only hides it.
    if (on)
        (index < 0 ? links.add(item) : links.at(index)).setVisible(true);
    else if (index >= 0)
        links.remove(index);
}

void Ribbon::showContextMenu(const QWidget *target, const QPoint &position)
{
    PopupMenu &menu = newMenu("ribbonContextMenu");
    const auto *button = qobject_cast<const BarButton *>(target);
    // The target may be null or something other than a button; the menu then has the common
    // entries alone.
    if (const QPointer<BarItem> item = button ? button->item() : nullptr; item && suitsQuickAccess(*item)) {
        const bool add = button->parentWidget() != m_quickAccess;
        const QString caption = !add                        ? m_texts.remove
                                : item->caption().isEmpty() ? m_texts.add
                                                            : platform::format(m_texts.addItemName, item->caption());
        // The item may be deleted while the menu is open, so the handler tests it again. Removing
        // is always offered, but adding is disabled for an item that the toolbar already shows.
        addEntry(menu, caption, [this, item, add] {
            if (item)
                setOnQuickAccess(*item, add);
        }).setEnabled(!add || !isShown(m_quickAccess->links(), *item));
    }
    addCommonEntries(menu);
    menu.popup(position);
}

void Ribbon::showCustomizeMenu()
{
    PopupMenu &menu = newMenu("ribbonCustomizeMenu");
    addEntry(menu, m_texts.customize, {}, BarItem::Kind::Separator);
    // Hidden links are listed as well, without a check mark, or the user could not bring them back
    // from here.
    for (const auto &link : m_quickAccess->links()) {
        // The handler looks the link up by its item when clicked, since the link may have been
        // removed by then.
        addEntry(menu, link->item()->caption(), [this, item = QPointer(link->item())] {
            if (ItemLink *current = m_quickAccess->links().find(item))
                current->setVisible(!current->isVisible());
        }).setDown(link->isVisible());
    }
    addCommonEntries(menu);
    menu.popupAt(*m_customizeButton);
}

void Ribbon::addCommonEntries(PopupMenu &menu)
{
    auto *commands = new PopupMenu(m_manager, "ribbonCommandsMenu");
    // The window flags are passed on because setParent() without them would turn the popup into an
    // embedded child. As a child of the menu this one is deleted with it.
    commands->setParent(&menu, commands->windowFlags());
    // Several items may stand for one command; the first one is offered.
    QList<const QAction *> offered;
    for (BarItem *item : m_manager.items()) {
        // Items without an action are not compared. If two items share an action and a third has
        // none, the first and the third are offered.
        if (!suitsQuickAccess(*item) || (item->action() && offered.contains(item->action())))
            continue;
        offered.append(item->action());
        const bool shown = isShown(m_quickAccess->links(), *item);
        // The state is captured along with the item, so a click does the opposite of what the
        // check mark showed.
        BarItem &entry = addEntry(*commands, item->caption(), [this, item = QPointer(item), shown] {
            if (item)
                setOnQuickAccess(*item, !shown);
        });
        entry.setIcon(item->icon());
        entry.setDown(shown);
    }

    BarItem &more = addEntry(menu, m_texts.more, {}, BarItem::Kind::SubMenu);
    more.setDropDown(commands);
    // The start of a group is a property of the link, not of the item, so the link has to be found
    // first.
    menu.links().find(&more)->setBeginsGroup(true);
    addEntry(menu, m_quickAccessBelow ? m_texts.showAbove : m_texts.showBelow,
             [this] { setQuickAccessBelow(!m_quickAccessBelow); });
    BarItem &collapse = addEntry(menu, m_texts.minimizeEntry, [this] { setCollapsed(!m_collapsed); });
    collapse.setDown(m_collapsed);
    menu.links().find(&collapse)->setBeginsGroup(true);
}

} // namespace gui

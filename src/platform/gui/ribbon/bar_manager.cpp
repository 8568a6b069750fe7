/*
 * Makes a window's items and menus and finds the items again by object name. Items are direct
 * children of the manager, so Qt's child list serves as the register. Names in tables are resolved
 * by item(), which makes a missing item from a window action, so the actions must exist first.
 */
#include "platform/gui/ribbon/bar_manager.h"

#include "platform/gui/actions.h"
#include "platform/gui/ribbon/bar.h"
#include "platform/gui/ribbon/popup_menu.h"

namespace gui {

BarManager::BarManager(QWidget *window, const QString &name)
    : QObject(window)
{
    setObjectName(name);
}

QWidget *BarManager::window() const
{
    return static_cast<QWidget *>(parent());
}

void BarManager::addItems(const std::vector<ItemRow> &rows)
{
    for (const ItemRow &row : rows) {
        // Added before its own drop-down table is read, so that table can name this row as well as
        // earlier ones.
        BarItem &item = addItem(row.name);
        item.setAction(&actionNamed(*window(), row.action));
        if (!row.dropDown.empty())
            item.setDropDown(&addMenu(item.objectName() + "Menu", row.dropDown));
    }
}

BarItem &BarManager::addItem(const QString &name, BarItem::Kind kind, const QString &caption)
{
    auto *item = new BarItem(*this, kind, caption);
    item->setObjectName(name);
    return *item;
}

PopupMenu &BarManager::addMenu(const QString &name, const LinkTable &table)
{
    auto *menu = new PopupMenu(*this, name);
    menu->links().add(table);
    return *menu;
}

BarItem *BarManager::findItem(const QString &name) const
{
    // findChild() takes a null name to match any child.
    return name.isEmpty() ? nullptr : findChild<BarItem *>(name, Qt::FindDirectChildrenOnly);
}

BarItem &BarManager::item(const QString &name)
{
    if (BarItem *known = findItem(name))
        return *known;
    const QString prefix = "button";
    // "buttonOpenFile" takes "actionOpenFile"; a name without the prefix is looked up as it
    // stands. The lookup comes before addItem(), so a throw leaves no item behind.
    QAction &action = actionNamed(*window(), name.startsWith(prefix) ? "action" + name.sliced(prefix.size()) : name);
    BarItem &item = addItem(name);
    item.setAction(&action);
    return item;
}

QList<BarItem *> BarManager::items() const
{
    return findChildren<BarItem *>(Qt::FindDirectChildrenOnly);
}

QList<Bar *> BarManager::bars() const
{
    QList<Bar *> bars = window()->findChildren<Bar *>();
    bars.removeIf([this](const Bar *bar) { return &bar->links().manager() != this; });
    return bars;
}

} // namespace gui

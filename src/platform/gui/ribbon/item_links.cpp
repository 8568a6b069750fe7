/*
 * Keeps the ordered links of one bar or menu and reports each edit through changed(), including
 * edits made on a link itself. Items belong to the manager, links to this list, and an item's
 * destruction takes its links away through forget(). Reading a table emits changed() several times
 * per row, so listeners see states in which a new link has not yet got its size or group.
 */
#include "platform/gui/ribbon/item_links.h"

#include "platform/gui/ribbon/bar_manager.h"

#include <algorithm>

namespace gui {

void ItemLink::setVisible(bool visible)
{
    m_visible = visible;
    Q_EMIT m_links.changed();
}

void ItemLink::setBeginsGroup(bool begins)
{
    m_beginsGroup = begins;
    Q_EMIT m_links.changed();
}

void ItemLink::setSize(ButtonSize size)
{
    m_size = size;
    Q_EMIT m_links.changed();
}

ItemLinks::ItemLinks(BarManager &manager, QWidget &owner)
    : m_manager(manager)
    , m_owner(owner)
{
}

int ItemLinks::indexOf(const BarItem *item) const
{
    const auto found = std::ranges::find(m_links, item, &ItemLink::item);
    return found == m_links.end() ? -1 : static_cast<int>(found - m_links.begin());
}

ItemLink *ItemLinks::find(const BarItem *item) const
{
    const int index = indexOf(item);
    return index < 0 ? nullptr : &at(index);
}

void ItemLinks::add(const LinkTable &table)
{
    bool beginsGroup = false;
    for (const LinkRow &row : table) {
        const QString name = row.name;
        if (name == u"-") {
            // Only remembered here and spent on the next named row. A captioned separator in
            // between does not use it up, and a "-" at the end has no effect.
            beginsGroup = true;
        } else if (name.startsWith(u'-')) {
            BarItem &separator = addItem(name.sliced(1), BarItem::Kind::Separator);
            // The count includes the new separator: as the manager's twelfth child it becomes
            // "separator12".
            separator.setObjectName("separator" + QString::number(m_manager.children().size()));
        } else {
            ItemLink &link = add(m_manager.item(name));
            link.setSize(row.size);
            link.setBeginsGroup(std::exchange(beginsGroup, false));
        }
    }
}

ItemLink &ItemLinks::insert(int index, BarItem &item)
{
    // An index out of range goes to the nearer end: with three links, -1 inserts at 0 and 99 at 3.
    const auto position = m_links.begin() + std::clamp(index, 0, count());
    // Links are separate heap objects, so the returned reference stays valid when the vector
    // grows.
    ItemLink &link = **m_links.insert(position, std::make_unique<ItemLink>(*this, item));
    // An item may be linked here more than once, but one call of forget() drops all its links.
    connect(&item, &QObject::destroyed, this, &ItemLinks::forget, Qt::UniqueConnection);
    Q_EMIT changed();
    return link;
}

BarItem &ItemLinks::addItem(const QString &caption, BarItem::Kind kind)
{
    return *add(*new BarItem(m_manager, kind, caption)).item();
}

void ItemLinks::remove(int index)
{
    // Read first, because erasing destroys the link. A bad index throws in at() before anything
    // has changed.
    BarItem *item = at(index).item();
    m_links.erase(m_links.begin() + index);
    Q_EMIT changed();
    platform::fire(m_manager.OnItemLinkDelete, this, item, index);
}

void ItemLinks::clear()
{
    m_links.clear();
    Q_EMIT changed();
}

void ItemLinks::forget(const QObject *item)
{
    // Compared as plain addresses: the item is no BarItem any more.
    if (std::erase_if(m_links, [item](const auto &link) { return static_cast<const void *>(link->item()) == item; }))
        Q_EMIT changed();
}

} // namespace gui

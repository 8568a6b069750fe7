/*
 * Keeps the order of the items and calls update() after a change, unless a beginUpdate() is still
 * open. An item finds its position by searching the list, so a move needs no renumbering. Its
 * collection and id are set in add(), after createItem() has built it.
 */
#include "platform/core/collection.h"

#include <algorithm>

namespace platform {

int CollectionItem::index() const
{
    if (!m_collection)
        return -1;
    const auto &items = m_collection->m_items;
    return static_cast<int>(std::ranges::find(items, this, &std::unique_ptr<CollectionItem>::get) - items.begin());
}

void CollectionItem::setIndex(int index)
{
    const int from = this->index();
    // Without a collection, from is -1, and the test leaves before m_collection is used.
    if (from < 0 || index == from || index < 0 || index >= m_collection->count())
        return;
    // In A B C D, moving index 0 to 2 gives B C A D, and 3 to 1 gives A D B C.
    const auto first = m_collection->m_items.begin();
    if (from < index)
        std::rotate(first + from, first + from + 1, first + index + 1);
    else
        std::rotate(first + index, first + from, first + from + 1);
    m_collection->notify(nullptr);
}

void CollectionItem::changed()
{
    if (m_collection)
        m_collection->notify(this);
}

CollectionItem *Collection::item(int index) const
{
    return index >= 0 && index < count() ? m_items[index].get() : nullptr;
}

CollectionItem *Collection::findItemId(int id) const
{
    const auto found = std::ranges::find(m_items, id, &CollectionItem::id);
    return found == m_items.end() ? nullptr : found->get();
}

CollectionItem *Collection::add()
{
    CollectionItem *item = m_items.emplace_back(createItem()).get();
    item->m_collection = this;
    item->m_id = m_nextId++;
    notify(nullptr);
    return item;
}

void Collection::remove(int index)
{
    if (!item(index))
        return;
    m_items.erase(m_items.begin() + index);
    notify(nullptr);
}

void Collection::clear()
{
    m_items.clear();
    m_nextId = 0;
    notify(nullptr);
}

void Collection::endUpdate()
{
    --m_updateDepth;
    // An inner call leaves the depth above 0, so only the outermost one reaches update().
    notify(nullptr);
}

void Collection::notify(CollectionItem *item)
{
    if (m_updateDepth == 0)
        update(item);
}

} // namespace platform

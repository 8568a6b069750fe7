// An ordered list of objects with properties, such as a grid's columns. Settings files store it item by item.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace platform {

class Collection;

class CollectionItem : public QObject {
    Q_OBJECT

public:
    Collection *collection() const { return m_collection; }

    /// Counts up from 0 in the order of adding, and stays when items move.
    int id() const { return m_id; }

    int index() const;
    /// Moves the item; an index out of range is ignored.
    void setIndex(int index);

protected:
    /// For setters: tells the collection that this item changed.
    void changed();

private:
    friend class Collection;

    Collection *m_collection = nullptr;
    int m_id = 0;
};

class Collection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int count() const { return static_cast<int>(m_items.size()); }
    /// Null for an index out of range, and for an unknown id.
    CollectionItem *item(int index) const;
    CollectionItem *findItemId(int id) const;

    CollectionItem *add();
    void remove(int index);
    /// Ids start at 0 again.
    void clear();

    /// Between these, changes are gathered into one update(nullptr). They nest.
    void beginUpdate() { ++m_updateDepth; }
    void endUpdate();

protected:
    virtual std::unique_ptr<CollectionItem> createItem() = 0;
    /// Called with the item that changed, or with null when items came, went or moved.
    virtual void update(CollectionItem * /*item*/) {}

private:
    friend class CollectionItem;

    void notify(CollectionItem *item);

    std::vector<std::unique_ptr<CollectionItem>> m_items;
    int m_nextId = 0;
    int m_updateDepth = 0;
};

/// A collection of one item class. A Q_PROPERTY offers it as platform::Collection *.
template <class Item>
class CollectionOf : public Collection {
public:
    using Collection::Collection;

    Item *item(int index) const { return static_cast<Item *>(Collection::item(index)); }
    Item *findItemId(int id) const { return static_cast<Item *>(Collection::findItemId(id)); }
    Item *add() { return static_cast<Item *>(Collection::add()); }

protected:
    std::unique_ptr<CollectionItem> createItem() override { return std::make_unique<Item>(); }
};

} // namespace platform

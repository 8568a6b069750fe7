#pragma once

#include "platform/gui/ribbon/bar_item.h"

#include <memory>
#include <vector>

namespace gui {

class ItemLinks;

/// How much room a button takes in a ribbon group; a narrow ribbon gives it less.
enum class ButtonSize { Large, Small, IconOnly };

/// One place where an item is shown.
class ItemLink {
public:
    ItemLink(ItemLinks &links, BarItem &item)
        : m_links(links)
        , m_item(&item)
    {
    }

    /// Never null: the link goes with its item.
    BarItem *item() const { return m_item; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// A line parts the link from those before it.
    bool beginsGroup() const { return m_beginsGroup; }
    void setBeginsGroup(bool begins);
    ButtonSize size() const { return m_size; }
    void setSize(ButtonSize size);

private:
    ItemLinks &m_links;
    BarItem *m_item;
    bool m_visible = true;
    bool m_beginsGroup = false;
    ButtonSize m_size = ButtonSize::Large;
};

/// A row of a table that describes a bar or a menu: an item's name (see BarManager::item()), "-" to begin a group,
/// or "-" and a caption for a captioned separator.
struct LinkRow {
    LinkRow(const char *name, ButtonSize size = ButtonSize::Large)
        : name(name)
        , size(size)
    {
    }

    const char *name;
    ButtonSize size;
};

using LinkTable = std::vector<LinkRow>;

/// The content of a bar or a menu.
class ItemLinks : public QObject {
    Q_OBJECT

public:
    ItemLinks(BarManager &manager, QWidget &owner);

    BarManager &manager() const { return m_manager; }
    /// The bar or menu.
    QWidget &owner() const { return m_owner; }

    int count() const { return static_cast<int>(m_links.size()); }
    ItemLink &at(int index) const { return *m_links.at(index); }
    auto begin() const { return m_links.begin(); }
    auto end() const { return m_links.end(); }
    /// Of the item's first link; -1 and null when it has none here.
    int indexOf(const BarItem *item) const;
    ItemLink *find(const BarItem *item) const;

    ItemLink &add(BarItem &item) { return insert(count(), item); }
    void add(const LinkTable &table);
    ItemLink &insert(int index, BarItem &item);
    /// Links a new item without a name.
    BarItem &addItem(const QString &caption, BarItem::Kind kind = BarItem::Kind::Button);

    /// The item stays. Raises the manager's OnItemLinkDelete once the link is gone.
    void remove(int index);
    /// The items stay; no event is raised.
    void clear();

Q_SIGNALS:
    void changed();

private:
    void forget(const QObject *item);

    BarManager &m_manager;
    QWidget &m_owner;
    std::vector<std::unique_ptr<ItemLink>> m_links;
};

} // namespace gui

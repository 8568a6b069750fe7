/*
 * Reads and writes the toolbar's links by item name, and watches the manager for deleted links.
 * The items present at construction are remembered, and a deleted link to one of them comes back
 * hidden. Saving then records it as "0", which the next load applies.
 */
#include "ui/main_window/quick_access_buttons.h"

#include "platform/core/string_list.h"
#include "platform/gui/ribbon/bar_manager.h"

#include <algorithm>

QuickAccessButtons::QuickAccessButtons(gui::ItemLinks &links)
    : m_links(links)
{
    for (const auto &link : links)
        m_defaultItems.push_back(link->item());
    // The handler is bound to this object, so the destructor has to take it off again.
    links.manager().OnItemLinkDelete = std::bind_front(&QuickAccessButtons::managerItemLinkDelete, this);
}

QuickAccessButtons::~QuickAccessButtons()
{
    m_links.manager().OnItemLinkDelete = nullptr;
}

void QuickAccessButtons::loadQuickAccessToolBarButtons(const platform::StringList &lines)
{
    for (int index = 0; index < lines.count(); ++index) {
        gui::BarItem *item = m_links.manager().findItem(lines.nameAt(index));
        if (!item)
            continue;
        const QString value = lines.valueAt(index);
        // An existing link is reused, so a repeated name changes visibility without adding a
        // second link. Text that is neither a number nor "true" counts as 0 and hides.
        gui::ItemLink *link = m_links.find(item);
        (link ? *link : m_links.add(*item))
            .setVisible(value.toInt() != 0 || value.compare(u"true", Qt::CaseInsensitive) == 0);
    }
}

void QuickAccessButtons::saveQuickAccessToolBarButtons(platform::StringList &lines) const
{
    lines.clear();
    for (const auto &link : m_links) {
        // Loading finds items by name, so one without a name could not be restored.
        if (const QString name = link->item()->objectName(); !name.isEmpty())
            lines.setValue(name, link->isVisible() ? "-1" : "0");
    }
}

void QuickAccessButtons::managerItemLinkDelete(const gui::ItemLinks *links, gui::BarItem *item, int index)
{
    // Reinserting at the reported index keeps the item's place. Links of other bars and items
    // added later are let go.
    if (links == &m_links && std::ranges::count(m_defaultItems, item) > 0)
        m_links.insert(index, *item).setVisible(false);
}

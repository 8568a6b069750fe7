#pragma once

#include "platform/gui/ribbon/item_links.h"

namespace platform {
class StringList;
}

/// Stores what the user put on the quick-access toolbar. The items that it starts with can be hidden, but never leave
/// it: otherwise they would be back at the next start.
class QuickAccessButtons {
public:
    /// The links must outlive this object.
    explicit QuickAccessButtons(gui::ItemLinks &links);
    ~QuickAccessButtons();
    Q_DISABLE_COPY_MOVE(QuickAccessButtons)

    /// Lines of item name, "=" and "-1" (shown) or "0" (hidden). Unknown names are skipped.
    void loadQuickAccessToolBarButtons(const platform::StringList &lines);
    void saveQuickAccessToolBarButtons(platform::StringList &lines) const;

private:
    void managerItemLinkDelete(const gui::ItemLinks *links, gui::BarItem *item, int index);

    gui::ItemLinks &m_links;
    std::vector<const gui::BarItem *> m_defaultItems;
};

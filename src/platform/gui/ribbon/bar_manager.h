// A window describes its commands and their places in tables:
//
//     gui::addActions(*this, {{"actionOpenFile", "text.OpenFileAction", ".hint", "open", "Ctrl+O", [this] { ... }}});
//     manager->addItems({{"buttonAddGroup", "actionAddGroup", {"buttonAddGroupFromSelection"}}});
//     tab.addGroup("barGroups", "text.Groups", {"buttonAddGroup", "-", {"buttonEditGroups", ButtonSize::Small}});
//     manager->addMenu("popupGrid", {"-text.Groups", "buttonAddGroup", "-", "buttonEditGroups"});
#pragma once

#include "platform/gui/ribbon/item_links.h"

namespace gui {

class Bar;

struct ItemRow {
    const char *name;
    const char *action;
    LinkTable dropDown = {}; ///< may name the items of earlier rows
};

/// Owns the bar items of one window. Create it before the window's bars and menus.
class BarManager : public QObject {
    Q_OBJECT

public:
    explicit BarManager(QWidget *window, const QString &name = "manager");

    QWidget *window() const;

    void addItems(const std::vector<ItemRow> &rows);
    BarItem &addItem(const QString &name, BarItem::Kind kind = BarItem::Kind::Button, const QString &caption = {});
    /// The window owns the menu.
    PopupMenu &addMenu(const QString &name, const LinkTable &table = {});

    /// Null for an unknown or empty name.
    BarItem *findItem(const QString &name) const;
    /// "buttonFoo" needs no row of its own: it is made from the window's "actionFoo" when first asked for. Any other
    /// unknown name is a mistake in a table and throws std::logic_error.
    BarItem &item(const QString &name);
    QList<BarItem *> items() const;
    QList<Bar *> bars() const;

    /// The links, the item whose link was removed from them, and the index that the link had.
    platform::Event<ItemLinks *, BarItem *, int> OnItemLinkDelete;

Q_SIGNALS:
    void aboutToClick();
};

} // namespace gui

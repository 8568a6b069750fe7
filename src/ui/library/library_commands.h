#pragma once

#include "ui/library/library_tree.h"

class QWidget;

namespace library {

/// What the library window does to the library, with the questions before and the reports after.
template <class Item>
class LibraryCommands {
public:
    /// Rebuilds the window's rows and selects the group's, unless that is null. It runs after every change, also a
    /// failed one, and before the failure is shown.
    using Refresh = std::function<void(const Group<Item> *)>;

    LibraryCommands(QWidget &window, Library<Item> &library, Refresh refresh);

    // Both give `item` the name and a new GUID, and store a copy.
    void insert(Item &item, const QString &name, const Group<Item> *group);
    /// A blank name keeps the old item's. False when it failed.
    bool replace(Item &oldItem, Item &item, const QString &name);

    void group(const Choice<Item> &choice);
    void ungroup(const Choice<Item> &choice);
    void moveToGroup(const Choice<Item> &choice, const QString &groupName);
    /// The question names the one chosen row; without a name it asks for all that are checked.
    void remove(const Choice<Item> &choice, const QString &name);
    void importArchive();
    void exportArchive(const Choice<Item> &choice);

private:
    /// The step answers the group to select. False when it threw.
    bool change(const std::function<const Group<Item> *()> &step);
    const Group<Item> *moveItems(const Choice<Item> &choice, Group<Item> &target);

    QWidget &m_window;
    Library<Item> &m_library;
    Refresh m_refresh;
};

} // namespace library

#pragma once

#include "engine/library/library.h"
#include "engine/text/regex.h"
#include "ui/library/library_node.h"

namespace library {

/// What some rows amount to for a command. It refers to the library, not to the rows, and holds everything once: an
/// item may have a row in several groups.
template <class Item>
struct Choice {
    std::set<Group<Item> *> groups;
    std::set<Item *> items;          ///< of the item rows below the user row, where a group may list a built-in one
    std::set<const Item *> exported; ///< the user's own items in the rows and below them
    bool touchesUserLibrary = false;
};

/// The rows of the library window, and the filter that hides some of them.
///
/// The nodes point at the library's items: call createTree() after every change, before anything is drawn.
template <class Item>
class LibraryTree {
public:
    using Node = LibraryNode<Item>;

    LibraryTree(Library<Item> &library, const QString &systemCaption, const QString &userCaption);

    /// Replaces all that is below the two top rows, and applies the filter.
    void createTree();

    Node *systemRow() const { return m_systemRow; }
    Node *userRow() const { return m_userRow; }
    /// Null for null and for any other kind of row.
    Group<Item> *groupOf(const Smp_Node *row) const;
    /// Null when the filter hides it.
    Node *rowOf(const Group<Item> &group) const;
    Choice<Item> choiceOf(const std::vector<Node *> &rows) const;

    /// Has the library remember the row's state.
    void storeExpanded(const Smp_Node *row, bool expanded);

    /// Leaves the rows whose name holds the wildcard text, with their parents and children. A blank text leaves all.
    void setFilter(const QString &text, bool caseSensitive, bool wholeWords);
    /// The display name as marked text, with the filter's matches highlighted.
    QString highlightedName(const Node &row) const;

private:
    void applyFilter();
    bool matchesFilter(const Node &row) const;

    Library<Item> &m_library;
    Node m_top;
    Node *m_systemRow;
    Node *m_userRow;
    std::unique_ptr<utils::Regex> m_filter;
};

} // namespace library

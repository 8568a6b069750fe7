/*
 * Mirrors the library as a tree with two fixed top rows, the system library and the user's, and
 * hides the rows that a filter excludes. createTree() rebuilds what is below those two from the
 * library and then reapplies the filter, so a filter outlives a rebuild. In the other direction,
 * groupOf() and choiceOf() turn rows back into groups and items for the commands. The nodes hold
 * plain pointers to items, and group rows are matched to their groups by name.
 */
#include "ui/library/library_tree.h"

#include "engine/predicate/selector.h"
#include "platform/core/text.h"

namespace library {

template <class Item>
LibraryTree<Item>::LibraryTree(Library<Item> &library, const QString &systemCaption, const QString &userCaption)
    : m_library(library)
    , m_systemRow(Node::of(m_top.add_last_child(new Node(systemCaption))))
    , m_userRow(Node::of(m_top.add_last_child(new Node(userCaption))))
{
    // The two top rows were added to `m_top` in the initialisers, which works because that member
    // is declared before them. They stay for the tree's lifetime, so pointers to them survive a
    // rebuild.
    createTree();
}

template <class Item>
void LibraryTree<Item>::createTree()
{
    // From here on, pointers to rows below the top ones are invalid; callers must fetch them
    // again.
    m_systemRow->del_all_children();
    m_systemRow->set_expanded(m_library.systemExpanded);
    for (const auto &[guid, item] : m_library.systemItems())
        m_systemRow->add_last_child(new Node({}, item.get()));

    m_userRow->del_all_children();
    m_userRow->set_expanded(m_library.userExpanded);
    // The group's name becomes the row's caption, which is what groupOf() later looks up.
    for (const auto &[name, group] : m_library.groups()) {
        Smp_Node *row = m_userRow->add_last_child(new Node(name));
        row->set_expanded(group->expanded);
        for (const auto &[guid, member] : group->members())
            row->add_last_child(new Node({}, member));
    }
    // Items that are in a group were added under it above, so just the loose ones go directly
    // below the user row.
    for (const auto &[guid, item] : m_library.userItems()) {
        if (!item->inGroup)
            m_userRow->add_last_child(new Node({}, item.get()));
    }

    // Sorting starts below the two top rows, so the system library stays first whatever the
    // captions are. Groups and loose items are sorted together by name.
    for (Node *row : {m_systemRow, m_userRow})
        row->sort_branch(Node::comparator(), /*recursive=*/true);
    applyFilter();
}

template <class Item>
Group<Item> *LibraryTree<Item>::groupOf(const Smp_Node *row) const
{
    const auto *node = static_cast<const Node *>(row);
    // A group row is a direct child of the user row without an item. The check on the item keeps a
    // loose item's row from being taken for a group.
    return node && node->parent() == m_userRow && !node->item ? m_library.findGroup(node->caption) : nullptr;
}

template <class Item>
LibraryNode<Item> *LibraryTree<Item>::rowOf(const Group<Item> &group) const
{
    for (Smp_Node *row = m_userRow->first_child(); row; row = row->next_sibling()) {
        if (!row->is_hidden() && groupOf(row) == &group)
            return Node::of(row);
    }
    return nullptr;
}

template <class Item>
Choice<Item> LibraryTree<Item>::choiceOf(const std::vector<Node *> &rows) const
{
    Choice<Item> choice;
    for (Node *row : rows) {
        // The system row and the items under it add nothing to the choice, so checking them along
        // with others does no harm. A built-in item listed in a user's group has another parent
        // and does pass.
        if (row == m_systemRow || row->parent() == m_systemRow)
            continue;
        choice.touchesUserLibrary = true;
        if (row->item)
            choice.items.insert(row->item);
        else if (Group<Item> *group = groupOf(row))
            choice.groups.insert(group);

        // The walk begins with the row itself. For a checked group with a user's item A and a
        // built-in item B, `groups` gets the group, `items` stays empty and `exported` gets A
        // alone.
        for (const Node *below = row; below; below = Node::of(below->get_next_in_branch(row))) {
            if (below->item && m_library.isUserItem(*below->item))
                choice.exported.insert(below->item);
        }
    }
    return choice;
}

template <class Item>
void LibraryTree<Item>::storeExpanded(const Smp_Node *row, bool expanded)
{
    if (row == m_systemRow)
        m_library.systemExpanded = expanded;
    else if (row == m_userRow)
        m_library.userExpanded = expanded;
    else if (Group<Item> *group = groupOf(row))
        group->expanded = expanded;
}

template <class Item>
void LibraryTree<Item>::setFilter(const QString &text, bool caseSensitive, bool wholeWords)
{
    m_filter.reset();
    if (const QString trimmed = platform::trim(text).toString(); !trimmed.isEmpty()) {
        // The bare pattern, which is searched for: with "Contains" a highlight would run from the start of the name.
        m_filter =
            utils::createRegex(trimmed, caseSensitive, wholeWords, /*isRegex=*/false, utils::RegexOperation::WholeText);
    }
    applyFilter();
}

template <class Item>
void LibraryTree<Item>::applyFilter()
{
    // Undoes the hiding of the previous filter, also when there is no new one.
    m_top.show_all();
    if (!m_filter)
        return;
    // Parents are visited before their children, so a row is first hidden on its own name and
    // shown again if something below it matches. For "door", the user row is hidden, then its
    // group "Doors" matches and brings the user row back.
    for (Smp_Node *row = m_top.first_child(); row;) {
        if (!matchesFilter(*Node::of(row))) {
            row->set_hidden(true);
            row = row->get_next();
            continue;
        }
        for (Smp_Node *shown = row; shown; shown = shown->parent()) {
            shown->set_hidden(false);
            shown->set_expanded(true);
        }
        // Goes past the branch of the matching row, so its children stay visible without being
        // tested themselves.
        row = row->get_next_parental_node();
    }
}

template <class Item>
bool LibraryTree<Item>::matchesFilter(const Node &row) const
{
    try {
        // Needs a filter; applyFilter() has returned before this when there is none. A search that
        // throws counts as no match, so the row is hidden unless a row above or below it matches.
        return m_filter->search(row.displayName());
    } catch (const std::exception &) {
        // The pattern is invalid, or too costly on this name.
        return false;
    }
}

template <class Item>
QString LibraryTree<Item>::highlightedName(const Node &row) const
{
    try {
        return m_filter ? utils::getHighlightedText(row.displayName(), *m_filter) : row.displayName();
    } catch (const std::exception &) {
        // A name that can't be highlighted is still drawn, just without marks.
        return row.displayName();
    }
}

template class LibraryTree<predicate::Selector>;

} // namespace library

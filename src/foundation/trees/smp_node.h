// The node of an intrusive tree: a class that derives from it is a tree node with no container around it.
// Nothing here recurses, so neither depth nor width is limited by the stack.
#pragma once

#include <cstdint>
#include <functional>

class Smp_Tree;

/// Where add_to_as() and move_to_as() put a node, seen from the node that receives the call.
enum ADDND_type : int {
    ADDND_ROOT,
    ADDND_FIRST_CHILD,
    ADDND_LAST_CHILD,
    ADDND_PREV,
    ADDND_NEXT,
    ADDND_FIRST_SIBLING,
    ADDND_LAST_SIBLING,
};

/// The state of what a node stands for, such as an object in a view.
enum VISIBLE_3_type : int {
    VISIBLE_3_ON,
    VISIBLE_3_OFF,
    VISIBLE_3_MIXED, ///< the branch holds both
    VISIBLE_3_NONE,  ///< no state of its own
};

/// The bits of Smp_Node::get_level_connection().
enum Level_Connection : unsigned {
    CONNECTION_MARK = 0x01,    ///< the node's own mark
    CONNECTION_BRANCH = 0x02,  ///< the line that branches off to the node
    CONNECTION_THROUGH = 0x04, ///< a vertical line passing through the row
    CONNECTION_UP = 0x08,
    CONNECTION_DOWN = 0x10,
};

/// A node owns its children, a tree its roots. Constness is shallow: the links of a const node lead to mutable ones.
class Smp_Node {
public:
    /// As for qsort(): negative, zero or positive.
    using Compare = std::function<int(Smp_Node *const *a, Smp_Node *const *b)>;
    using Less = std::function<bool(const Smp_Node *a, const Smp_Node *b)>;
    using CopyData = std::function<void(const Smp_Node *source, Smp_Node *copy)>;

    Smp_Node() = default;
    Smp_Node(const Smp_Node &) = delete;
    Smp_Node &operator=(const Smp_Node &) = delete;
    /// Deletes the branch in pre-order and unlinks the node. A descendant's destructor still finds its own children,
    /// but must not rely on its parent or level.
    virtual ~Smp_Node();

    Smp_Node *parent() const { return m_parent; }
    Smp_Node *first_child() const { return m_firstChild; }
    Smp_Node *last_child() const { return m_lastChild; }
    Smp_Node *prev_sibling() const { return m_prev; }
    Smp_Node *next_sibling() const { return m_next; }
    /// Null in a detached branch.
    Smp_Tree *tree() const { return m_tree; }
    /// 0 for a root; kept modulo 65536.
    int level() const { return m_level; }

    // Walks, in pre-order. Null means that there is no such node.

    Smp_Node *get_next() const { return m_firstChild ? m_firstChild : get_next_parental_node(); }
    /// As get_next(), but ends with the branch of `top`, which is this node or one of its ancestors.
    Smp_Node *get_next_in_branch(const Smp_Node *top) const;
    Smp_Node *get_prev() const { return m_prev ? m_prev->get_last_last_child() : m_parent; }
    /// The sibling of this node, or of its nearest ancestor that has one.
    Smp_Node *get_next_parental_node() const;
    Smp_Node *get_prev_parental_node() const;
    /// The next row of a tree view: passes over hidden branches and the children of collapsed or childless nodes.
    Smp_Node *get_next_visible() const;
    Smp_Node *get_first_sibling() const;
    Smp_Node *get_last_sibling() const;
    /// The deepest last descendant, or the node itself.
    Smp_Node *get_last_last_child() const;
    /// The first root of the forest.
    Smp_Node *get_root() const { return get_main_parent()->get_first_sibling(); }
    /// The top ancestor, or the node itself.
    Smp_Node *get_main_parent() const;
    int get_children_count() const;
    /// Positions among siblings count from 1.
    int get_no() const;
    Smp_Node *get_child_no(int no) const;
    bool has_parent(const Smp_Node *ancestor) const;
    /// Whether every ancestor is expanded.
    bool visible() const;
    /// The Level_Connection bits for one column of the node's row; columns are numbered by level.
    unsigned get_level_connection(int level) const;

    // Flags

    bool is_hidden() const { return m_hidden; }
    void set_hidden(bool hidden) { m_hidden = hidden; }
    /// A childless node is shown without children, whatever it holds.
    bool is_childless() const { return m_childless; }
    void set_childless(bool childless) { m_childless = childless; }
    bool is_checked() const { return m_checked; }
    void set_checked(bool checked) { m_checked = checked; }
    virtual bool get_expanded() const { return m_expanded; }
    virtual void set_expanded(bool expanded) { m_expanded = expanded; }
    /// Expands the node and its ancestors.
    void expand();
    /// Toggles expanded, unless the node is childless.
    void change_state();
    /// Clears hidden from this node to the end of the forest.
    void show_all();

    VISIBLE_3_type get_visible_3() const { return static_cast<VISIBLE_3_type>(m_visible3); }
    void set_visible_3(VISIBLE_3_type value) { m_visible3 = value & 3; }
    virtual VISIBLE_3_type get_extern_visibility_3() const { return get_visible_3(); }
    virtual void set_extern_visibility_3(VISIBLE_3_type value) { set_visible_3(value); }
    /// Stores in every node of the branch its extern visibility combined with its children's; returns this node's.
    VISIBLE_3_type check_branch_visibility_3();

    // Insertion. Each takes over a detached node with its branch, and returns it.

    Smp_Node *add_first_child(Smp_Node *node);
    /// Also takes the siblings chained after the node, as remove_all_childs_links() leaves them.
    Smp_Node *add_last_child(Smp_Node *node);
    Smp_Node *add_prev(Smp_Node *node);
    Smp_Node *add_next(Smp_Node *node);
    Smp_Node *add_first_sibling(Smp_Node *node) { return get_first_sibling()->add_prev(node); }
    Smp_Node *add_last_sibling(Smp_Node *node) { return get_last_sibling()->add_next(node); }
    /// An unknown kind, and ADDND_ROOT outside a tree, leave the node with the caller.
    Smp_Node *add_to_as(Smp_Node *node, ADDND_type kind);
    /// Unlinks the node first.
    Smp_Node *move_to_as(Smp_Node *node, ADDND_type kind);
    /// Gives the branch its levels and its tree, and counts it into that tree.
    void update_node_tree_and_level(int level, Smp_Tree *tree);

    // Removal. What is unlinked belongs to the caller.

    /// Unlinks the node, with its branch, from parent, siblings and tree.
    void remove_prev_next_links();
    /// Unlinks the children as one chain of siblings. The tree's count is not lowered.
    void remove_all_childs_links();
    /// Appends the source's children in their order, or prepends them one by one, which reverses them.
    void move_all_childrens_from(Smp_Node *source, bool as_last);
    /// The other node takes this node's children and place; this node ends detached.
    void repleace_by(Smp_Node *other);
    void del_all_children();
    /// Deletes the siblings after this node.
    void del_all_siblings();

    // Copying and sorting

    /// A new detached node, or null, as here, when the node and its branch are not to be copied.
    virtual Smp_Node *create_copy_node(const CopyData &copyData) const;
    /// Copies every node of the branch with its create_copy_node() and then `copyData`, which may be empty.
    virtual Smp_Node *create_copy_branch(const CopyData &copyData) const;
    /// Sorts the children and, if recursive, those of every descendant.
    virtual void sort_branch(const Compare &compare, bool recursive);
    void sort_branch_stable(const Less &less, bool recursive);

    /// Writes the node to the log and returns the indentation used.
    virtual int print_data() { return 0; }

protected:
    /// The branch rebuilt from what `copyNode` makes of each node; null leaves out that node's branch.
    Smp_Node *copy_branch_with(const std::function<Smp_Node *(const Smp_Node *)> &copyNode) const;

private:
    friend class Smp_Tree;

    Smp_Node *self() const { return const_cast<Smp_Node *>(this); }
    Smp_Node *next_after_branch(const Smp_Node *top) const;
    Smp_Node *link(Smp_Tree *tree, Smp_Node *parent, Smp_Node *prev, Smp_Node *next, int level);
    static void join(Smp_Tree *tree, Smp_Node *parent, Smp_Node *left, Smp_Node *right);
    std::uint32_t assign_branch(int level, Smp_Tree *tree);
    void hand_children_to_parent();

    Smp_Node *m_parent = nullptr;
    Smp_Node *m_firstChild = nullptr;
    Smp_Node *m_lastChild = nullptr;
    Smp_Node *m_prev = nullptr;
    Smp_Node *m_next = nullptr;
    Smp_Tree *m_tree = nullptr;
    std::uint16_t m_level = 0;
    std::uint8_t m_visible3 : 2 = 0;
    bool m_hidden : 1 = false;
    bool m_childless : 1 = false;
    bool m_expanded : 1 = false;
    bool m_checked : 1 = false;
    bool m_destroying : 1 = false;
};

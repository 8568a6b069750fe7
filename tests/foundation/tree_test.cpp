/*
 * Checks an intrusive tree of sibling and child links: walking, moving, sorting, copying and
 * deleting. Trees are built from a short notation in which "a(bc)d" means roots a and d with b and
 * c below a, and are turned back into it for comparison. That conversion also verifies the links,
 * levels and node count, so most structural tests need only one string. Nodes belong to their tree
 * until they are unlinked, after which the test has to own them.
 */
#include "foundation/trees/smp_node_ex.h"
#include "foundation/trees/smp_node_iterator.h"
#include "foundation/trees/smp_tree.h"
#include "support/test.h"

#include <cctype>
#include <memory>

namespace {

// Shared by the whole file: each destroyed Node appends its name, so a test that reads it must
// clear it first.
std::string destroyed;

/// A node named 'x' refuses to be copied.
struct Node : Smp_Node_Ex {
    explicit Node(char name = '?')
        : name(name)
    {
    }
    ~Node() override { destroyed += name; }
    // The copy is nameless, leaving the name to the caller's callback. Only this factory refuses
    // 'x'; the one below copies it.
    Node *create_copy_node(const CopyData &) const override { return name == 'x' ? nullptr : new Node; }
    Node *create_copy_node_ex(const CopyDataEx &, void *) const override { return new Node(name); }

    char name;
};

// Null becomes '-', so failed lookups can be compared as characters too.
char nameOf(const Smp_Node *node)
{
    return node ? static_cast<const Node *>(node)->name : '-';
}

/// The siblings from `first` on as "a(bc)d", checking every link on the way.
std::string outline(const Smp_Node *first)
{
    std::string text;
    for (const Smp_Node *node = first, *previous = nullptr; node; previous = node, node = node->next_sibling()) {
        EXPECT_EQ(node->prev_sibling(), previous);
        EXPECT_EQ(node->parent(), first->parent());
        EXPECT_EQ(node->level(), node->parent() ? node->parent()->level() + 1 : 0);
        EXPECT_EQ(node->tree(), node->get_root()->tree());
        EXPECT_EQ(node->get_last_sibling() == node, !node->next_sibling());
        text += nameOf(node);
        // One stack frame is used per level, so the 300,000-level tree of the last test must not
        // be passed here.
        if (node->first_child())
            text += '(' + outline(node->first_child()) + ')';
    }
    return text;
}

// A null parent stands for the root level. '(' descends into the node added last and ')' climbs
// back, so in "a(b)c" b goes below a and c becomes a root. The brackets must balance.
struct Tree : Smp_Tree {
    explicit Tree(std::string_view text)
    {
        Smp_Node *parent = nullptr;
        for (const char c : text) {
            if (c == '(')
                parent = tree_get_last_child(parent);
            else if (c == ')')
                parent = parent->parent();
            else if (parent)
                parent->add_last_child(new Node(c));
            else
                add_root(new Node(c));
        }
    }

    // The name has to exist, as the search has no other end; among equal names the first in
    // pre-order is found.
    Node *operator[](char name) const
    {
        Smp_Node *node = first_root();
        while (nameOf(node) != name)
            node = node->get_next();
        return static_cast<Node *>(node);
    }

    std::string text() const
    {
        const std::string result = outline(first_root());
        // Counts letters only, so nodes must have letters as names for the comparison to hold.
        EXPECT_EQ(count(), std::ranges::count_if(result, [](char c) { return std::isalpha(c); })) << result;
        return result;
    }
};

std::string walk(const Smp_Node *node, Smp_Node *(Smp_Node::*step)() const)
{
    std::string names;
    for (; node; node = (node->*step)())
        names += nameOf(node);
    return names;
}

} // namespace

TEST(Tree, Walks)
{
    const Tree tree("a(b(cd)e)f(g)");
    EXPECT_EQ(walk(tree['a'], &Smp_Node::get_next), "abcdefg");
    EXPECT_EQ(walk(tree['g'], &Smp_Node::get_prev), "gfedcba");
    // Children are not entered: after d the walk climbs to b and takes its sibling e, then climbs
    // to a and takes f, leaving out g.
    EXPECT_EQ(walk(tree['c'], &Smp_Node::get_next_parental_node), "cdef");
    EXPECT_EQ(walk(tree['g'], &Smp_Node::get_prev_parental_node), "ga");
    EXPECT_EQ(tree['g']->get_root(), tree['a']);
    EXPECT_TRUE(tree['d']->has_parent(tree['a']));
    // A node does not count as its own ancestor.
    EXPECT_FALSE(tree['d']->has_parent(tree['d']));
    EXPECT_EQ(tree['a']->get_children_count(), 2);
    // Children are numbered from 1; 0 and 3 find nothing.
    for (const int no : {0, 1, 2, 3})
        EXPECT_EQ(nameOf(tree['a']->get_child_no(no)), "-be-"[no]);
}

TEST(Tree, RowsOfAView)
{
    const Tree tree("a(b(cd)e(f))g(h)");
    tree['b']->expand();
    // Expanding b leaves its parent a open as well, while e and g stay closed and hide f and h.
    EXPECT_EQ(walk(tree['a'], &Smp_Node::get_next_visible), "abcdeg");
    EXPECT_TRUE(tree['c']->visible());
    EXPECT_FALSE(tree['f']->visible());
    EXPECT_EQ(tree['c']->get_level_connection(0), 0x04u);
    EXPECT_EQ(tree['f']->get_level_connection(0), 0u);
    // In these four results bit 0x10 is set for c and b, which have a following sibling, and clear
    // for d and e, which are last.
    EXPECT_EQ(tree['c']->get_level_connection(1), 0x1Au);
    EXPECT_EQ(tree['d']->get_level_connection(1), 0x0Au);
    EXPECT_EQ(tree['b']->get_level_connection(1), 0x11u);
    EXPECT_EQ(tree['e']->get_level_connection(1), 0x01u);

    tree['b']->set_hidden(true);
    tree['g']->set_hidden(true);
    tree['e']->change_state();
    EXPECT_EQ(walk(tree['a'], &Smp_Node::get_next_visible), "aef");
    // g comes back, but b, which stands before e, remains hidden. Being childless then removes f
    // from the rows.
    tree['e']->show_all();
    tree['e']->set_childless(true);
    EXPECT_EQ(walk(tree['a'], &Smp_Node::get_next_visible), "aeg");
}

TEST(Tree, MovesABranchToEveryPlace)
{
    const char *const expected[] = {"ab(c)dm(n)", "ab(m(n)c)d", "ab(cm(n))d", "am(n)b(c)d",
                                    "ab(c)m(n)d", "m(n)ab(c)d", "ab(c)dm(n)"};
    for (int kind = 0; kind < 7; ++kind) {
        const Tree tree("a(m(n))b(c)d");
        // The receiver marks the place and the argument is the branch that moves: kind 3 puts m(n)
        // directly before b, kind 4 directly after it, and kinds 1 and 2 make it the first or last
        // child.
        tree['b']->move_to_as(tree['m'], ADDND_type(kind));
        EXPECT_EQ(tree.text(), expected[kind]);
    }

    Node loose, other;
    // These nodes belong to no tree, so there are no roots to join, and 7 lies beyond the kinds
    // tried above; neither call may link them.
    loose.add_to_as(&other, ADDND_ROOT);
    loose.add_to_as(&other, ADDND_type(7));
    EXPECT_EQ(outline(&loose), "?");
}

TEST(Tree, Restructures)
{
    const Tree tree("a(bc(d))ef(g)");
    // With false the children arrive in reverse order, each with its own branch intact.
    tree['e']->move_all_childrens_from(tree['a'], false);
    EXPECT_EQ(tree.text(), "ae(c(d)b)f(g)");

    // The replaced node leaves the tree without its children, so the test must own it. They are
    // appended after g, the child f already had.
    const std::unique_ptr<Node> replaced(tree['e']);
    replaced->repleace_by(tree['f']);
    EXPECT_EQ(tree.text(), "af(gc(d)b)");
    EXPECT_EQ(outline(replaced.get()), "e");

    tree['g']->del_all_siblings();
    EXPECT_EQ(tree.text(), "af(g)");
}

TEST(Tree, AdoptsEveryBranchOfAChain)
{
    const Tree source("a(b(c)d(e))f(g)");
    Smp_Node *chain = source['b'];
    source['a']->remove_all_childs_links();
    // Cutting the child links does not update the count. It is right again after f is unlinked, as
    // text() confirms.
    EXPECT_EQ(source.count(), 7u);
    const std::unique_ptr<Node> unlinked(source['f']);
    unlinked->remove_prev_next_links();
    EXPECT_EQ(source.text(), "a");

    const Tree target("r(s)");
    // The chain's first node brings its sibling d(e) along, and the target tree becomes the owner
    // of both branches.
    target['s']->add_last_child(chain);
    EXPECT_EQ(target.text(), "r(s(b(c)d(e)))");
}

TEST(Tree, DeletesInPreOrderAndCountsAtTheLastEndOfAnUpdate)
{
    Tree tree("a(b(c(d)e)f)g(h)");
    destroyed.clear();
    tree.begin_update();
    tree.begin_update();
    delete tree['a'];
    tree.end_update();
    // The inner end_update leaves the old count in place; only the outermost one brings it up to
    // date.
    EXPECT_EQ(tree.count(), 8u);
    tree.end_update();
    EXPECT_EQ(tree.text(), "g(h)");
    tree.del_all_nodes();
    EXPECT_EQ(tree.text(), "");
    EXPECT_EQ(destroyed, "abcdefgh");
}

TEST(Tree, SortsBelowTheRoots)
{
    Tree tree("z(y(cBba(ts)))m(on)");
    const auto less = [](const Smp_Node *a, const Smp_Node *b) {
        return std::tolower(nameOf(a)) < std::tolower(nameOf(b));
    };
    // False limits the sort to the children of y, so "ts" keeps its order. B and b compare equal
    // and stay in their original sequence.
    tree['y']->sort_branch_stable(less, false);
    EXPECT_EQ(tree.text(), "z(y(a(ts)Bbc))m(on)");
    // This one reaches the deeper levels too, but leaves the roots z and m where they are.
    tree.sort([](Smp_Node *const *a, Smp_Node *const *b) { return nameOf(*a) - nameOf(*b); });
    EXPECT_EQ(tree.text(), "z(y(Ba(st)bc))m(no)");
}

TEST(Tree, CopiesThroughTheFactory)
{
    const Tree tree("a(b(cx(y))d)e");
    // The refused x is left out together with its child y, and the sibling e is not part of the
    // branch.
    const std::unique_ptr<Smp_Node> copy(tree['a']->create_copy_branch(
        [](const Smp_Node *source, Smp_Node *target) { static_cast<Node *>(target)->name = nameOf(source); }));
    EXPECT_EQ(outline(copy.get()), "a(b(c)d)");

    int context = 0;
    const std::unique_ptr<Smp_Node_Ex> copyEx(tree['b']->create_copy_branch_ex(
        [](const Smp_Node_Ex *, Smp_Node_Ex *target, void *data) { target->set_data(data); }, &context));
    EXPECT_EQ(outline(copyEx.get()), "b(cx(y))");
    EXPECT_EQ(copyEx->data(), &context);
}

TEST(Tree, CombinesVisibility)
{
    const Tree tree("a(b(cd)e)");
    for (const char name : {'a', 'b', 'd'})
        tree[name]->set_visible_3(VISIBLE_3_NONE);
    tree['c']->set_visible_3(VISIBLE_3_OFF);
    // This call stores what it combines: b turns from NONE to OFF because of c, and together with
    // e, which is still ON, a becomes MIXED. Reading b first would give the old value.
    EXPECT_EQ(tree['a']->check_branch_visibility_3(), VISIBLE_3_MIXED);
    EXPECT_EQ(tree['b']->get_visible_3(), VISIBLE_3_OFF);
    EXPECT_EQ(tree['d']->get_visible_3(), VISIBLE_3_NONE);
}

TEST(Tree, IteratorKeepsToItsBranchAndFilters)
{
    struct WithoutC : Smp_Node_Iterator<Node> {
        using Smp_Node_Iterator::Smp_Node_Iterator;
        // Rejecting a node does not reject its branch: c is skipped, yet its child d is visited.
        bool is_valid_curr_node() override { return current()->name != 'c'; }
    };
    const Tree tree("a(b(c(d))e)f");
    for (const bool withSiblings : {false, true}) {
        std::string names;
        for (WithoutC nodes(tree['b'], withSiblings); nodes.current(); nodes.next())
            names += nodes.current()->name;
        EXPECT_EQ(names, withSiblings ? "bde" : "bd");
    }
}

TEST(Tree, DepthDoesNotExhaustTheStack)
{
    // Building, copying, sorting, combining and deleting must work without one stack frame per
    // level. The copy is made before the original is deleted, so 300,001 nodes remain.
    Tree tree("a");
    Smp_Node *deepest = tree.first_root();
    for (int i = 0; i < 300'000; ++i)
        deepest = deepest->add_last_child(new Node);
    tree.add_root(tree.first_root()->create_copy_branch({}));
    // Comparing pointers is enough, since the test does not depend on the resulting order.
    tree.sort_stable(std::less<>());
    EXPECT_EQ(tree.first_root()->check_branch_visibility_3(), VISIBLE_3_ON);
    delete tree.first_root();
    EXPECT_EQ(tree.count(), 300'001u);
}

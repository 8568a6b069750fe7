// The editor's decisions, without a window: rows, moves, changes of type, and sorting.
#include "engine/predicate/bool.h"
#include "engine/predicate/factory.h"
#include "engine/predicate/property.h"
#include "support/test.h"
#include "ui/editor/predicate_commands.h"
#include "ui/editor/predicate_node.h"
#include "ui/editor/sorter.h"
#include "ui/editor/type_change.h"

using namespace predicate;
using namespace testing;

namespace {

/// Trees are written as "a(bc)P": a letter is a Name rule of that value, P a Property, brackets a nested group.
void fill(Multi &group, const char *&shape)
{
    // The position is shared by reference: a nested call reads up to its own bracket and the
    // caller goes on behind it. For "a(b)c" the inner call takes "b)" and the outer one resumes at
    // c.
    while (const char letter = *shape) {
        ++shape;
        if (letter == ')')
            return;
        auto member = create(letter == '(' ? Type::And : letter == 'P' ? Type::Property : Type::Name);
        if (auto *nested = dynamic_cast<Multi *>(member.get()))
            fill(*nested, shape);
        else if (auto *name = PredicateWithValue::cast(member.get()))
            name->setValue(QChar(letter));
        group.add(std::move(member));
    }
}

// The inverse of fill, so a test can state the expected tree in the same notation. A member that
// is neither a group nor has a value is written as P.
QString shapeOf(const Multi &group)
{
    QString shape;
    for (int index = 0; index < group.getCount(); ++index) {
        const Predicate *member = group.getPredicate(index);
        if (const auto *nested = dynamic_cast<const Multi *>(member))
            shape += '(' + shapeOf(*nested) + ')';
        else
            shape += PredicateWithValue::cast(member) ? PredicateWithValue::cast(member)->getValue() : "P";
    }
    return shape;
}

// Keeps a tree together with its rows in display order, numbered from 0 without the root. The
// nodes are built from the tree, so it is declared first and destroyed last; the pointers in rows
// are borrowed.
struct Rows {
    explicit Rows(const char *shape)
    {
        fill(tree, shape);
        root = createPredicateBranch(tree);
        for (PredicateNode *node = root->getNext(); node; node = node->getNext())
            rows.push_back(node);
    }

    Exclude tree;
    std::unique_ptr<PredicateNode> root;
    std::vector<PredicateNode *> rows;
};

TEST(PredicateRows, ShowPartsAndAskForMembers)
{
    const Rows shown("P(a)(bc)");
    std::vector<Type> types;
    std::ranges::transform(shown.rows, std::back_inserter(types), &PredicateNode::type);
    // The group (a) has one member and gets a None row that asks for another, while (bc) has two
    // and gets no such row. The last None belongs to the top level.
    EXPECT_THAT(types, ElementsAre(Type::Property, Type::PropertySet, Type::PropertyName, Type::PropertyValue,
                                   Type::And, Type::Name, Type::None, Type::And, Type::Name, Type::Name, Type::None));

    // Row 4 is the group (a). Switching it off also makes its rows 5 and 6 inactive, but not the
    // second group from row 7 on.
    shown.rows[4]->predicate->setActive(false);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(shown.rows[row]->canShowBoolHint(), row == 4 || row == 7) << row;
        EXPECT_EQ(PredicateNode::isActive(shown.rows[row]), row < 4 || row > 6) << row;
    }
}

TEST(PredicateRows, MoveOneVisibleStep)
{
    constexpr bool up = true;
    // Rows count groups and parts too: in "(ab)c" the group is row 0, a is 1, b is 2 and c is 3.
    // Moving c up enters the open group at its end, giving "(abc)"; with row 0 collapsed it jumps
    // over the whole group, giving "c(ab)". Where before and after are equal, the row is at an
    // edge, is the None row, or is a part of a Property.
    const struct {
        const char *before;
        int row;
        bool up;
        const char *after;
        // At -1 every group stays expanded.
        int collapsedRow = -1;
    } cases[] = {
        {"ab", 0, up, "ab"},           {"ab", 1, !up, "ab"},        {"ab", 2, up, "ab"},
        {"abc", 2, up, "acb"},         {"abc", 0, !up, "bac"},      {"aP", 3, up, "aP"},
        {"a(bc)", 2, up, "ab(c)"},     {"(ab)c", 2, !up, "(a)bc"},  {"(a)c", 1, !up, "()ac"},
        {"(ab)c", 3, up, "(abc)"},     {"a(bc)", 0, !up, "(abc)"},  {"(ab)c", 3, up, "c(ab)", 0},
        {"a(bc)", 0, !up, "(bc)a", 1}, {"((ab))", 2, up, "(a(b))"}, {"aP", 0, !up, "Pa"},
    };
    for (const auto &move : cases) {
        const Rows shown(move.before);
        if (move.collapsedRow >= 0)
            shown.rows[move.collapsedRow]->set_expanded(false);
        (move.up ? predicate_commands::moveUp : predicate_commands::moveDown)(*shown.rows[move.row]);
        EXPECT_EQ(shapeOf(shown.tree), move.after) << move.before << ", row " << move.row;
    }
}

TEST(PredicateRows, RemovalTakesGroupsWithTheirCheckedMembersAndSkipsParts)
{
    const Rows shown("a(bc)dPe");
    std::vector<PredicateNode *> checked;
    // These are a, the group, its member c, a part of P, e and the closing None row. Member c is
    // checked along with its group and must not be removed twice; the part and the None row are
    // passed over, which leaves "dP".
    for (const int row : {0, 1, 3, 6, 9, 10})
        checked.push_back(shown.rows[row]);
    predicate_commands::remove(checked);
    EXPECT_EQ(shapeOf(shown.tree), "dP");
}

TEST(TypeChange, KeepsWhatFits)
{
    Exclude tree;
    // Builds the rows afresh for each call, because an earlier change may have replaced the
    // predicate they were made from. The result tells whether anything changed.
    const auto choose = [&](Type type, const QString &name = "unused") {
        return type_change::apply(*createPredicateBranch(tree)->getFirstChild(), type, name);
    };
    // Looks the member up each time, since a pointer kept across a change of type could dangle. It
    // is null while the member has another type.
    const auto simple = [&] { return dynamic_cast<SimpleProperty *>(tree.getPredicate(0)); };

    // The tree is still empty, so the first child is the None row and this choice creates the
    // member.
    ASSERT_TRUE(choose(Type::SimpleProperty, "Width"));
    simple()->setOperation(Operation::Greater);
    simple()->setValue("5");
    simple()->color.value = 0xFF112233;
    EXPECT_FALSE(choose(Type::SimpleProperty, "Width"));
    EXPECT_TRUE(choose(Type::SimpleProperty, "Height"));

    ASSERT_TRUE(choose(Type::Property));
    EXPECT_FALSE(choose(Type::Property));
    const auto &property = dynamic_cast<predicate::Property &>(*tree.getPredicate(0));
    // The plain name becomes the value of the nested name rule, and the operation moves to the
    // nested value rule.
    EXPECT_EQ(property.name.getValue(), "Height");
    EXPECT_EQ(property.value.getOperation(), Operation::Greater);

    ASSERT_TRUE(choose(Type::SimpleProperty, "Area"));
    EXPECT_EQ(simple()->name, "Area");
    EXPECT_EQ(simple()->getOperation(), Operation::Greater);

    ASSERT_TRUE(choose(Type::Entity));
    const PredicateWithValue &entity = *PredicateWithValue::cast(tree.getPredicate(0));
    // Greater does not fit an Entity and falls back to Equal, while the value and colour have
    // survived all the changes before.
    EXPECT_EQ(entity.getOperation(), Operation::Equal);
    EXPECT_EQ(entity.getValue(), "5");
    EXPECT_EQ(entity.color.value, 0xFF112233);
    EXPECT_EQ(tree.getCount(), 1);
}

TEST(Sorter, FoldsOnlyAToZAndTakesWhatIsMissingAsEmpty)
{
    const viewer::ObjectInfo records[] = {{.name = u"b", .description = u"1", .entity = "IfcC"},
                                          {.name = u"\u00e4", .description = u"3", .entity = "IFCB"},
                                          {.name = u"\u00d6", .description = u"2", .entity = "ifca"},
                                          {.name = u"C"}};
    const viewer::ObjectInfo2 first{.guid = u"z"};
    const auto sorted = [&](Sorter::SortBy key, bool ascending) {
        objects::ObjectIds ids{1, 2, 3, 4, 5};
        // The fifth object has no record at all and the fourth only a name. Both must sort as if
        // the missing texts were empty.
        Sorter(ids, {&records[0], &records[1], &records[2], &records[3], nullptr}, {&first, {}, {}, {}, {}})
            .sort(key, ascending);
        return ids;
    };
    // C folds to c and follows b. U+00D6 is not folded and stays before U+00E4; folded, it would
    // be U+00F6 and come after it.
    EXPECT_THAT(sorted(Sorter::SortBy::Name, true), ElementsAre(5, 1, 4, 3, 2));
    // Objects 4 and 5 are both empty here, so their order between themselves is left open.
    EXPECT_THAT(sorted(Sorter::SortBy::Entity, true), ElementsAre(_, _, 3, 2, 1));
    EXPECT_THAT(sorted(Sorter::SortBy::Description, false), ElementsAre(2, 3, 1, _, _));
    EXPECT_EQ(sorted(Sorter::SortBy::Guid, true).back(), 1);
    EXPECT_THAT(sorted(Sorter::SortBy::None, false), ElementsAre(1, 2, 3, 4, 5));
}

} // namespace

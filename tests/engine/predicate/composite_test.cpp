/*
 * Checks how composite rules evaluate, colour, copy, save and describe themselves. Most tests
 * build children from a string of letters through fill(), each a List that does or does not hold
 * the one object id used throughout, so no model objects are needed. childrenOf() records the
 * children's addresses, which shows whether an operation moved, kept or replaced them. A Selector
 * joins two such composites, include and exclude, with an explicit list, and its mode says which
 * part counts.
 */
#include "engine/engine_test.h"
#include "engine/predicate/conversion.h"
#include "engine/predicate/factory.h"
#include "engine/predicate/property.h"
#include "engine/rules.h"

using namespace predicate;
using test::rule;
using testing::ElementsAre;

namespace {

constexpr viewer::ObjectId object = 7;
constexpr objects::Argb red = 0xFFFF0000;
constexpr objects::Argb blue = 0xFF0000FF;

/// One child for each letter: y matches the object and n does not, in capitals with children; - is switched off; 0 is a
/// placeholder.
void fill(Multi &composite, std::string_view letters)
{
    composite.clear();
    for (const char letter : letters) {
        if (letter == '0') {
            composite.add(create(Type::None));
            continue;
        }
        auto child = std::make_unique<List>();
        // A switched-off child holds the object too, so it would change the result if it were
        // evaluated by mistake.
        if (letter != 'n' && letter != 'N')
            child->addObject(object);
        child->setActive(letter != '-');
        child->setWithChildren(letter == 'Y' || letter == 'N');
        composite.add(std::move(child));
    }
}

std::vector<Predicate *> childrenOf(Multi &composite)
{
    std::vector<Predicate *> children(composite.getCount());
    for (int index = 0; index < composite.getCount(); ++index)
        children[index] = composite.getPredicate(index);
    return children;
}

using Composite = test::EngineTest;

} // namespace

TEST_F(Composite, CombinesItsActiveChildren)
{
    using enum Bool::BoolType;
    // Or takes the children flag from the first active child that matches: "NyY" gives false from
    // y. If none matches, the composite's own flag stays. And takes it from its first active
    // child, even when a later one fails, as in "yNY". And over switched-off children alone
    // matches, but with no children, or placeholders alone, it does not.
    const struct {
        Bool::BoolType kind;
        const char *children;
        MatchResult result; ///< with the composite's own children flag set
        bool active;
    } cases[] = {
        {Or, "", {false, true}, false},    {And, "", {false, true}, false},    {Or, "--", {false, true}, false},
        {And, "--", {true, false}, false}, {Or, "-Yy", {true, true}, true},    {Or, "NyY", {true, false}, true},
        {Or, "-n", {false, true}, true},   {And, "Y-y", {true, true}, true},   {And, "yy", {true, false}, true},
        {And, "Yn", {false, true}, true},  {And, "yNY", {false, false}, true}, {Or, "0", {false, true}, false},
        {And, "0", {false, true}, false},  {And, "0-", {true, false}, false},  {And, "0y0", {true, false}, true},
    };
    for (const auto &[kind, children, result, active] : cases) {
        Bool composite(kind);
        composite.setWithChildren(true);
        fill(composite, children);
        EXPECT_EQ(composite.evaluate(object), result) << int(kind) << children;
        EXPECT_EQ(composite.isActive(false), active) << int(kind) << children;
    }
}

TEST_F(Composite, ASelectorMatchesWhatIsIncludedAndNotExcluded)
{
    Selector selector;
    EXPECT_EQ(selector.evaluate(object), (MatchResult{true, false}));
    fill(selector.include, "Y");
    fill(selector.exclude, "n");
    // The children flag comes from the include part; being excluded turns off the match but leaves
    // that flag as it is.
    EXPECT_EQ(selector.evaluate(object), (MatchResult{true, true}));
    fill(selector.exclude, "y");
    EXPECT_EQ(selector.evaluate(object), (MatchResult{false, true}));
}

TEST_F(Composite, ReplacingKeepsTheColourAndACompositesChildren)
{
    auto inner = std::make_unique<Bool>();
    fill(*inner, "yn");
    inner->color = Color(red, true);
    // Taken before the move, because inner is null afterwards.
    const auto grandchildren = childrenOf(*inner);
    Bool root;
    root.add(std::move(inner));

    root.replace(0, create(Type::And));
    auto &replacement = static_cast<Bool &>(*root.getPredicate(0));
    EXPECT_EQ(replacement.getType(), Type::And);
    // The very same child objects move into the new composite, so pointers to them stay valid.
    EXPECT_EQ(childrenOf(replacement), grandchildren);
    EXPECT_EQ(replacement.color.value, red);
    EXPECT_TRUE(replacement.color.withChildren);

    // For a moment both this pointer and root own the rule. Replacing a rule by itself must
    // neither delete it nor take it over, and release() then gives up the second claim, or it
    // would be deleted twice.
    std::unique_ptr<Predicate> same(root.getPredicate(0));
    root.replace(0, std::move(same));
    EXPECT_EQ(same.release(), &replacement);
    EXPECT_EQ(childrenOf(replacement), grandchildren);
}

TEST_F(Composite, AnIndexOutOfRangeChangesNothing)
{
    Bool root;
    fill(root, "yyy");
    const auto before = childrenOf(root);
    auto refused = create(Type::Name);
    // With three children, 3 would still be a valid place to insert but 4 is not. A refused call
    // leaves the rule with the caller, so the same pointer can be tried again and is not null at
    // the end.
    root.insert(4, std::move(refused));
    root.replace(3, std::move(refused));
    root.remove(-1);
    root.swap(0, 3);
    EXPECT_NE(refused, nullptr);
    EXPECT_EQ(childrenOf(root), before);

    // erase runs before insert, so 2 is the end of the shortened list. From children 0, 1, 2 this
    // gives 1, 2, 0, the swap gives 2, 1, 0, and the removal leaves 2, 0.
    root.insert(2, root.erase(0));
    root.swap(0, 1);
    root.remove(1);
    EXPECT_THAT(childrenOf(root), ElementsAre(before[2], before[0]));
}

TEST_F(Composite, APlaceholderIsCopiedButNeitherEvaluatedNorSaved)
{
    Bool root(Bool::BoolType::And);
    fill(root, "y");
    const QByteArray withoutPlaceholder = test::xmlOf(root);
    root.insert(0, create(Type::None));
    // Copying a composite onto itself must not clear the children before they are read.
    root.copyFrom(root);

    Bool copy;
    copy.copyFrom(root);
    ASSERT_EQ(copy.getCount(), 2);
    EXPECT_EQ(copy.getPredicate(0)->getType(), Type::None);
    EXPECT_TRUE(copy.evaluate(object).matched);
    EXPECT_EQ(test::xmlOf(copy), withoutPlaceholder);

    // What is saved matches the same objects.
    fill(root, "0");
    copy.read(xml::Element::parse(test::xmlOf(root)));
    EXPECT_EQ(copy.getCount(), 0);
    // The saved form has no child at all, and both sides fail to match: And over a lone
    // placeholder gives the same result as an empty And.
    EXPECT_EQ(copy.evaluate(object), root.evaluate(object));
}

TEST_F(Composite, ColoursFollowTheSelectorsMode)
{
    Selector selector;
    fill(selector.include, "yyn-");
    selector.setColor(red);
    selector.include.getPredicate(1)->color.value = blue;
    // The repeated 5 counts once, hence 2. Adding the object again is refused and does not change
    // its colour, which is still red when the mode becomes List.
    EXPECT_EQ(selector.list.addObjects({5, object, 5}, red), 2);
    EXPECT_FALSE(selector.list.addObject(object, blue));

    EXPECT_EQ(selector.getObjectColor(object), blue);
    // Setting a colour works on the list, so it is refused until the mode is List, and after that
    // for ids such as 6 that the list lacks.
    EXPECT_FALSE(selector.setObjectColor(object, 1));
    selector.mode = Mode::List;
    EXPECT_EQ(selector.getObjectColor(object), red);
    EXPECT_FALSE(selector.setObjectColor(6, blue));
    EXPECT_EQ(selector.getObjectColor(6), objects::NoColor);
}

TEST_F(Composite, ResetAndCopySpareWhatTheyAreToldTo)
{
    Selector selector(Mode::List);
    selector.name = "Doors";
    selector.list.addObject(object);
    selector.include.kind = Bool::BoolType::And;
    fill(selector.include, "nn");
    fill(selector.exclude, "y");
    const qv::Guid oldGuid = selector.guid;

    Selector copy;
    copy.list.addObject(1);
    copy.copyFrom(selector, false);
    // With false the copy keeps its own list, while the guid is taken over with the rest.
    EXPECT_THAT(copy.list.getObjectsVector(), ElementsAre(1));
    EXPECT_EQ(copy.guid, oldGuid);

    // Even the mildest reset gives a new guid; mode and list survive because both flags are false.
    selector.reset(false, false);
    EXPECT_NE(selector.guid, oldGuid);
    EXPECT_EQ(selector.mode, Mode::List);
    EXPECT_EQ(selector.list.getObjectsCount(), 1);
    selector.reset(true, true);
    Selector fresh;
    // The guid is made equal by hand, as it would otherwise be a difference in the saved text that
    // says nothing about the reset.
    fresh.guid = selector.guid;
    EXPECT_EQ(test::xmlOf(selector), test::xmlOf(fresh));
}

TEST_F(Composite, ShortTextsNameTheRulesThatCount)
{
    using conversion::getPredicateShortString;
    for (const char *key : {"Name", "Value", "Property", "Include", "Exclude", "AND", "Classification", "Reference"})
        host.texts.set(std::string("text.") + key, key);
    host.texts.set("operation.Equal", "=");
    host.texts.set("operation.Match", "~");

    auto property = std::make_unique<Property>();
    property->name.setValue("Width");
    // The value part has not been configured yet and is left out; once it has an operation and a
    // text, it appears behind the name.
    EXPECT_EQ(getPredicateShortString(*property, false, false), R"(Name = "Width")");
    test::configure(property->value, Operation::Equal, "3");
    // The "%s" has to come through as plain text, not be filled in while the string is put
    // together.
    auto simple = rule<SimpleProperty>(Operation::Equal, "%s");
    simple->name = "Mark";
    const auto selector = test::selectorOf("", std::move(property), std::move(simple));
    selector->include.kind = Bool::BoolType::And;
    const QString included = R"((Property: Name = "Width", Value = "3") AND (Mark = "%s"))";
    EXPECT_EQ(getPredicateShortString(*selector, false, true), included);

    selector->exclude.add(create(Type::Classification));
    EXPECT_EQ(getPredicateShortString(*selector, true, true),
              "Include: " + included + "\nExclude: (Classification: Name = \"\", Reference ~ \"\")");
    selector->exclude.getPredicate(0)->setActive(false);
    // With its one rule switched off, the exclude part keeps its heading but has nothing behind
    // it.
    EXPECT_EQ(getPredicateShortString(*selector, true, true), "Include: " + included + "\nExclude: ");
}

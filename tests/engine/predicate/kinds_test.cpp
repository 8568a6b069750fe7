// Each kind of predicate over a small model.
#include "engine/engine_test.h"
#include "engine/predicate/classification.h"
#include "engine/predicate/property.h"
#include "engine/predicate/style.h"
#include "engine/rules.h"

using namespace predicate;
using enum Operation;
using test::configure;
using test::matched;
using test::rule;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Members are initialised before the constructor body runs, so the wall, the door and the slab are
// in the model when reload() is called. The expected lists below name them in this same order,
// which ElementsAre checks.
class Kinds : public test::EngineTest {
protected:
    Kinds() { reload(); }

    const viewer::ObjectId wall = model.addObject({.entity = "IfcWall", .name = "North wall", .description = "Outer"});
    const viewer::ObjectId door = model.addObject({.entity = "IfcDoor", .name = "Wall door"});
    const viewer::ObjectId slab = model.addObject({.entity = "IfcSlab", .name = "Floor"});
};

} // namespace

TEST_F(Kinds, TestTheObjectsOwnTextsAndMaterials)
{
    model.addMaterial(wall, "Brick");
    model.addMaterial(wall, "Plaster");
    model.addMaterial(slab, "Concrete");

    EXPECT_THAT(matched(*rule<Entity>(Equal, "ifcdoor")), ElementsAre(door));
    EXPECT_THAT(matched(*rule<Name>(Match, "wall")), ElementsAre(wall, door));
    // An object without a description counts as having an empty one, so the door and the slab are
    // found.
    EXPECT_THAT(matched(*rule<Description>(Equal, "")), ElementsAre(door, slab));
    EXPECT_THAT(matched(*rule<Material>(Equal, "plaster")), ElementsAre(wall));
    // One material that differs is enough: the wall has Brick but matches through Plaster. The
    // door has no material to compare and stays out.
    EXPECT_THAT(matched(*rule<Material>(NotEqual, "Brick")), ElementsAre(wall, slab));
    EXPECT_THAT(matched(*rule<Material>(Any)), ElementsAre(wall, slab));
}

// The wall has Width 5 in set A and WIDTH 20 in set B, the door has Width 5 and Height 20 in A,
// and the slab has Depth 30 inside the complex property Layer of B. The steps below switch parts
// of one rule on and off over these values.
TEST_F(Kinds, OneAndTheSamePropertyMustSatisfyEveryActivePart)
{
    model.addProperties(wall, "A", {host::real("Width", 5)});
    model.addProperties(wall, "B", {host::real("WIDTH", 20, "mm")});
    model.addProperties(door, "A", {host::real("Width", 5), host::real("Height", 20)});
    model.addProperties(slab, "B", {host::complex("Layer", {host::real("Depth", 30)})});

    auto simple = rule<SimpleProperty>(Greater, "10");
    simple->name = "width";
    // The door's 20 belongs to Height, so it doesn't help a rule on width.
    EXPECT_THAT(matched(*simple), ElementsAre(wall));

    Property property;
    EXPECT_THAT(matched(property), IsEmpty());
    property.name.setValue("Width");
    EXPECT_THAT(matched(property), ElementsAre(wall, door));
    configure(property.value, Greater, "10");
    EXPECT_THAT(matched(property), ElementsAre(wall));
    configure(property.set, Equal, "A");
    // The wall meets the three parts separately, but its Width in A is 5 and its 20 is in B. No
    // single property meets them together.
    EXPECT_THAT(matched(property), IsEmpty());
    property.name.setActive(false);
    // Without the name part, the door's Height 20 in set A is enough.
    EXPECT_THAT(matched(property), ElementsAre(door));

    property.value.setActive(false);
    // A property nested in a complex one is found under the set's name and the complex property's
    // name, joined by a slash. The operation is still Equal from the call above.
    property.set.setValue("B/Layer");
    EXPECT_TRUE(property.isActive(false));
    EXPECT_THAT(matched(property), ElementsAre(slab));
    property.set.setActive(false);
    EXPECT_FALSE(property.isActive(false));
    EXPECT_THAT(matched(property), IsEmpty());
}

TEST_F(Kinds, TypeStylesAreTestedApartFromTheObjectsOwnProperties)
{
    // The set part of a Style is compared with the host's text for the type's entity, so "Door
    // type" finds the type made as IfcDoorStyle.
    host.texts.set("IfcDoorStyle", "Door type");
    model.setType(wall, model.addType("IfcWallType", "Standard", {model.addPropertySet("S", {host::real("U", 1)})}));
    model.setType(door, model.addType("IfcDoorStyle", "Standard", {model.addPropertySet("S", {host::real("U", 3)})}));
    model.addProperties(slab, "S", {host::real("U", 3)});

    Style style;
    style.name.setOperation(Any);
    // The slab has no type, so even Any leaves it out.
    EXPECT_THAT(matched(style), ElementsAre(wall, door));
    configure(style.name, Equal, "standard");
    configure(style.set, Equal, "Door type");
    EXPECT_THAT(matched(style), ElementsAre(door));
    style.set.setActive(false);
    EXPECT_THAT(matched(style), ElementsAre(wall, door));

    StyleProperty property;
    property.name.setValue("U");
    configure(property.value, Greater, "2");
    configure(property.set, Equal, "S");
    // The wall's type has U 1, which is not above 2. The slab has a U of 3, but among its own
    // properties and not in a type.
    EXPECT_THAT(matched(property), ElementsAre(door));

    // Unlike a Property, neither is made active by its set alone.
    style.set.setActive(true);
    style.name.setActive(false);
    EXPECT_FALSE(style.isActive(false));
    property.name.setActive(false);
    EXPECT_TRUE(property.isActive(false));
    property.value.setActive(false);
    EXPECT_FALSE(property.isActive(false));
    // With the value and the name off and the set on, the answer depends on the argument: false
    // for isActive(false), true for isActive(true).
    EXPECT_TRUE(property.isActive(true));
}

// The wall gets a child of the Ss_25 reference, while the door gets Ss_25 itself and a reference
// from a second classification. This shows which way parents are followed and whether two
// references can share the work of one rule.
TEST_F(Kinds, AReferenceIsTestedWithItsOwnClassificationAndItsParents)
{
    const auto systems = model.addReference(model.addClassification("Uniclass", "2015"), "Ss_25", "Walls");
    const auto local = model.addReference(model.addClassification("Local"), "", "Doors");
    model.classify(wall, model.addReference(systems, "Ss_25_10", "Framed"));
    model.classify(door, systems);
    model.classify(door, local);

    // A null argument switches its part off, so a call can test the name, the reference or both.
    const auto find = [](const char *name, const char *reference) {
        Classification classification;
        classification.name.setActive(name != nullptr);
        classification.name.setValue(name);
        classification.reference.setActive(reference != nullptr);
        configure(classification.reference, Equal, reference);
        return matched(classification);
    };
    EXPECT_THAT(find("Uniclass", nullptr), IsEmpty());
    // A classification is compared by its name and edition joined with " - ", which is why
    // "Uniclass" alone finds nothing above.
    EXPECT_THAT(find("Uniclass - 2015", nullptr), ElementsAre(wall, door));
    EXPECT_THAT(find(nullptr, "Ss_25 Walls"), ElementsAre(wall, door));
    // The search goes from a reference up to its parents and not down: the door, classified with
    // the parent, isn't found by the child.
    EXPECT_THAT(find(nullptr, "Ss_25_10 Framed"), ElementsAre(wall));
    // With an empty identification the reference's text is just its name, with no space before it.
    EXPECT_THAT(find("Local", "Doors"), ElementsAre(door));
    // The door has a Uniclass reference and one called Doors, but they are different references,
    // and both parts must hold for the same one.
    EXPECT_THAT(find("Uniclass - 2015", "Doors"), IsEmpty());
    EXPECT_THAT(find(nullptr, "Local"), IsEmpty());
}

TEST_F(Kinds, AClassificationRuleAnswersAfreshAfterAnEditAndAfterAGivenUpExpression)
{
    // The expression finds "ab" at once, and is given up on the longer references of the objects after it.
    const auto elements = model.addClassification("Elements");
    const auto walls = model.addReference(elements, "", "ab");
    model.classify(wall, model.addReference(walls, "1.1", "Outer"));
    model.classify(door, walls);
    for (int i = 0; i < 50; ++i)
        model.classify(slab, model.addReference(elements, "", QString(40, u'a') + "c"));

    Classification classification;
    classification.name.setActive(false);
    configure(classification.reference, Equal, "ab");
    EXPECT_THAT(matched(classification), ElementsAre(wall, door));
    // The editor changes the parts in place.
    configure(classification.reference, Equal, "1.1 Outer");
    EXPECT_THAT(matched(classification), ElementsAre(wall));
    classification.name.setActive(true);
    classification.name.setValue("Other");
    EXPECT_THAT(matched(classification), IsEmpty());

    classification.name.setActive(false);
    // Each of the twenty groups can match in many ways, and all of them lead nowhere in a text of
    // forty a's that ends in c.
    configure(classification.reference, RegularExpression, QString("(a*)*").repeated(20) + "b");
    Classification copy;
    // The copy is asked about the wall, so the rule itself has not yet used this expression when
    // the pass over the model begins.
    copy.copyFrom(classification);
    ASSERT_TRUE(copy.evaluate(wall).matched);
    // The wall matches when asked alone, yet the pass ends empty: once the expression is given up,
    // the match found earlier in the pass is dropped too.
    EXPECT_THAT(matched(classification), IsEmpty());
}

/*
 * Checks the lists of names, sets, types, values and classifications that ModelDataHolder offers
 * for choosing. A test fills the host model, calls clearCachedModelData so that the holder reads
 * it, loads one or more lists and compares the gathered texts. Loads append to the same list, so
 * one string can show several of them in a row; taken() empties it for the next check. Later tests
 * change the host behind the holder's back to show what stays cached and which call renews it.
 */
#include "engine/objects/model_data_holder.h"

#include "engine/engine_test.h"
#include "engine/predicate/classification.h"
#include "engine/predicate/property.h"
#include "platform/core/string_list.h"

namespace {

using host::integer;

class ModelData : public test::EngineTest {
protected:
    /// What the list has gathered; it is emptied.
    QString taken()
    {
        const QString texts = list.strings().join(u'|');
        list.clear();
        return texts;
    }

    ModelDataHolder holder;
    platform::StringList list;
    const viewer::ObjectId wall = model.addObject({.entity = "IfcWall", .name = "north"});
    const viewer::ObjectId door = model.addObject({.entity = "IfcDoor", .name = "Wide"});
};

TEST_F(ModelData, ListsDistinctNamesInOrdinalOrderFilteredBySet)
{
    model.addProperties(wall, "Size", {integer("width", 1), integer("Height", 1)});
    model.addProperties(door, "Other", {integer("width", 1), host::complex("Frame", {integer("Depth", 1)})});
    model.setType(wall, model.addType("IfcWallType", "Brick", {model.addPropertySet("Size", {integer("Layers", 1)})}));
    model.setType(door, model.addType("IfcDoorType", "Oak", {model.addPropertySet("Fire", {integer("Rating", 1)})}));
    model.addMaterial(door, "Wood");
    // Gives the type IfcWallType the display text "Size", so one filter can serve both for
    // property sets and for types.
    host.texts.set("IfcWallType", "Size");
    holder.clearCachedModelData();
    predicate::PropertyName size;
    size.setValue("size");

    holder.loadPropertyNames(list, 0, nullptr);
    holder.loadPropertyNames(list, 12, &size);
    // Entries 0 to 2 come from the unfiltered load, so entry 3 is the first to carry the tag 12.
    // Capitals sort before small letters, hence Height before width.
    EXPECT_EQ(list.tag(3), 12);
    EXPECT_EQ(taken(), "Depth|Height|width|Height|width");
    holder.loadPropertySets(list);
    EXPECT_EQ(taken(), "Other|Other/Frame|Size");

    holder.loadStylePropertySets(list);
    holder.loadStylePropertyNames(list, 0, &size);
    EXPECT_EQ(taken(), "Fire|Size|Layers");
    holder.loadStyleTypes(list);
    holder.loadStyleTypesNames(list, 0, nullptr);
    holder.loadStyleTypesNames(list, 0, &size);
    // Types are listed and filtered by display text: "size" finds the wall's type through its text
    // "Size" and so lets through Brick but not Oak.
    EXPECT_EQ(taken(), "IfcDoorType|Size|Brick|Oak|Brick");

    holder.loadEntities(list);
    holder.loadNames(list);
    holder.loadMaterials(list);
    EXPECT_EQ(taken(), "IfcDoor|IfcWall|Wide|north|Wood");
}

TEST_F(ModelData, AFilterGivenUpPartWayLetsNoNameThrough)
{
    // The types come in the order of their texts: the filter takes "Ab", and is given up on the costly ones after it.
    model.setType(wall, model.addType("First", "Brick", {}));
    host.texts.set("First", "Ab");
    for (int i = 0; i < 10; ++i) {
        const std::string type = "Costly" + std::to_string(i);
        model.setType(model.addObject({.entity = "IfcDoor"}), model.addType(type, "Oak", {}));
        // The lengths 40 to 49 make ten different texts, so the filter has to judge each one anew.
        // All of them sort after "Ab", because a capital comes first.
        host.texts.set(type, QString(40 + i, u'a') + "c");
    }
    holder.clearCachedModelData();
    predicate::PropertyName filter;
    filter.setOperation(predicate::Operation::RegularExpression);
    filter.setValue(QString("(a*)*").repeated(20) + "b");

    holder.loadStyleTypesNames(list, 0, &filter);
    // Brick belongs to "Ab", which the filter had accepted, and must be withdrawn as well: half a
    // filter's answers would look like a complete list.
    EXPECT_EQ(taken(), "");
}

TEST_F(ModelData, APropertyChangeRenewsTheValuesAndAModelLoadEverything)
{
    holder.loadNames(list);
    // The model has not been read yet, so the list holds one empty text and neither object's name.
    // taken() can't show this, as it returns the same string for an empty list.
    EXPECT_THAT(list.strings(), testing::ElementsAre(""));
    list.clear();

    // The names differ only in case; asking for "Width" must not bring in the 5.
    model.addProperties(wall, "A", {integer("Width", 2000, "mm"), integer("WIDTH", 5)});
    holder.clearCachedModelData();
    const auto offered = [&] {
        holder.loadPropertyValues(list, "Width", units::Type::Unknown);
        holder.loadPropertyValues(list, "Width", units::Type::m);
        holder.loadEntities(list);
        return taken();
    };
    // Without a unit the number is shown as stored, 2000; in metres it becomes 2.
    EXPECT_EQ(offered(), "2000|2|IfcDoor|IfcWall");

    model.addProperties(door, "B", {integer("Width", 3, "m")});
    model.addObject({.entity = "IfcRoof"});
    EXPECT_EQ(offered(), "2000|2|IfcDoor|IfcWall");
    holder.onPropertyChange();
    // The values are fresh and sorted as numbers, 3 before 2000, but IfcRoof is still absent: a
    // property change leaves the cached entities alone until clearCachedModelData.
    EXPECT_EQ(offered(), "3|2000|2|3|IfcDoor|IfcWall");
    holder.clearCachedModelData();
    EXPECT_EQ(offered(), "3|2000|2|3|IfcDoor|IfcRoof|IfcWall");
}

TEST_F(ModelData, ReferencesAreFoundByTheNameThatIsOffered)
{
    const auto elements = model.addClassification("Elements", "2020");
    model.addReference(elements, "2", "Roofs");
    model.addReference(elements, "1", "Walls");
    model.addClassification("Costs");
    model.addClassification("Costs");

    holder.loadClassificationNames(list);
    // Classifications keep the host's order, and two of the same name both stay. The year is part
    // of the offered text, yet the bare name finds the references as well.
    EXPECT_EQ(taken(), "Elements - 2020|Costs|Costs");
    for (const char *name : {"Elements - 2020", "Elements"}) {
        holder.loadClassificationReferences(name, list);
        EXPECT_EQ(taken(), "2 Roofs|1 Walls");
    }
}

TEST_F(ModelData, AModelLoadMakesClassificationRulesReadTheHostAgain)
{
    model.classify(wall, model.addReference(model.addClassification("Old"), "1", "Walls"));
    // Its chain ends nowhere, which is remembered until the model changes.
    model.classify(door, model.addReference(host::ClassId::None, "2", "Doors"));
    predicate::Classification rule;
    rule.name.setValue("New");
    rule.reference.setActive(false);
    // These two calls also make the rule remember its answers for both objects; without them the
    // test could not tell a renewed answer from a first one.
    EXPECT_FALSE(rule.evaluate(wall).matched);
    EXPECT_FALSE(rule.evaluate(door).matched);

    // The objects keep their handles and only the record behind them changes, so the new name
    // shows up only if the remembered answers are dropped.
    const auto sameHandles = test::replace(viewer::p_get_classification_data, [](auto, auto, auto *record) {
        *record = {.name = u"New"};
        return true;
    });
    holder.clearCachedModelData();
    EXPECT_TRUE(rule.evaluate(wall).matched);
    EXPECT_TRUE(rule.evaluate(door).matched);
}

} // namespace

/*
 * Fills the fixture's host model and checks what objectsInfo reads back from it: object records,
 * properties, materials and style values. Records come from a snapshot, so a test adds its objects
 * first and then calls reloadObjects or internalGetAllObjects. Properties are asked for by object
 * id and need no such reload here. Two tests swap a host function for a lambda to produce answers
 * the model would not give. The static getDiffrence is tested apart, without a host.
 */
#include "engine/engine_test.h"
#include "engine/objects/material_set.h"
#include "engine/objects/value_texts.h"
#include "engine/objects/values.h"
#include "platform/core/text.h"

#include <QStringList>

namespace objects {
namespace {

using testing::ElementsAre;
using InfoTest = test::EngineTest;

// Renders each property as "set:name=value" in the order of the walk. The position of the walk is
// kept in objectsInfo, not here, so two walks must not be interleaved.
QStringList propertiesOf(ObjectId id)
{
    QStringList rows;
    for (auto *p = objectsInfo.getFirstProperty(id); p; p = objectsInfo.getNextProperty(id))
        rows << QString("%1:%2=%3").arg(p->set, p->name, p->value.getStringValue());
    return rows;
}

TEST_F(InfoTest, FindsRecordsAmongAscendingIds)
{
    for (const ObjectId id : {10, 20, 30, 40, 50})
        model.addObject({.name = QString::number(id), .id = id});
    objectsInfo.reloadObjects();
    // 5, 35 and 55 lie below, between and above the known ids; a search that settles for the
    // nearest record would return a neighbour's name instead of an empty one.
    for (const ObjectId id : {40, 5, 20, 35, 50, 55, 30, 10})
        EXPECT_EQ(objectsInfo.getName(id), id % 10 == 0 ? QString::number(id) : "");
}

TEST_F(InfoTest, FindsRecordsInAnyOrderAndFollowsAReload)
{
    ObjectIds ids;
    // The ids descend as they are added and differ only above bit 40, so a lookup that cut them to
    // 32 bits would see 500 zeros.
    for (ObjectId i = 0; i < 500; ++i)
        ids.push_back(model.addObject({.entity = "IfcWall", .name = QString::number(i), .id = (500 - i) << 40}));
    EXPECT_FALSE(objectsInfo.isValidObject(ids[0]));
    objectsInfo.reloadObjects();

    // 7 and 500 have no common factor, so step * 7 % 500 visits every index once in a scattered
    // order. The steps themselves, 0 to 499, are far below the smallest id, 1 << 40, and must find
    // nothing.
    for (int step = 0; step < 500; ++step) {
        ASSERT_EQ(objectsInfo.getName(ids[step * 7 % 500]), QString::number(step * 7 % 500));
        ASSERT_EQ(objectsInfo.getObjectInfo(step), nullptr);
    }

    // Added after the reload, so the door stays unknown until the next read. The byte 0x8C must
    // come out as Ś, its meaning in code page 1250.
    const ObjectId door = model.addObject({.entity = "Ifc\x8C", .description = "oak", .guid = "G"});
    EXPECT_EQ(objectsInfo.getEntity(door), "");
    objectsInfo.internalGetAllObjects();
    EXPECT_TRUE(objectsInfo.isValidObject(door));
    EXPECT_EQ(objectsInfo.getEntity(door), "IfcŚ");
    EXPECT_EQ(objectsInfo.getDescription(door), "oak");
    EXPECT_EQ(objectsInfo.getGuid(door), "G");
    // An unknown id yields a null entry instead of being dropped, which keeps the answers in step
    // with the ids asked for.
    EXPECT_THAT(objectsInfo.getObjectsInfo({7, door}), ElementsAre(nullptr, objectsInfo.getObjectInfo(door)));
}

TEST(Info, DifferencesKeepOrderAndDuplicates)
{
    EXPECT_THAT(Info::getDiffrence({5, 0, 3, 5, 9}, {9, 3, 4}), ElementsAre(5, 0, 5));
    EXPECT_THAT(Info::getDiffrence({2, 0}, {0}), ElementsAre(2));
    EXPECT_THAT(Info::getDiffrence({2, 1}, {}), ElementsAre(2, 1));
    EXPECT_THAT(Info::getDiffrence({}, {2}), testing::IsEmpty());
    EXPECT_THAT(Info::getDiffrence({1, 2, 2, 4, 7, 7}, {0, 2, 3, 7}), ElementsAre(1, 4));

    // Long lists are split into parts; every third id is left out, and so are ids that the first list lacks.
    ObjectIds ids;
    ObjectIds excluded;
    ObjectIds expected;
    for (ObjectId number = 0; number < 300'000; ++number) {
        // Multiplying by an odd number modulo 2^64 is one-to-one, so the ids are distinct but far
        // from ascending.
        const ObjectId id = number * 0xD6E8FEB86659FD93;
        ids.push_back(id);
        (number % 3 ? expected : excluded).push_back(id);
        if (number % 5 == 0)
            excluded.push_back(id + 1);
    }
    // The excluded ids now run against the order of the first list, so the two can't simply be
    // walked side by side.
    std::ranges::reverse(excluded);
    EXPECT_EQ(Info::getDiffrence(ids, excluded), expected);
}

TEST_F(InfoTest, SetPathsNameTheEnclosingComplexProperties)
{
    using host::complex, host::integer;
    const ObjectId id = model.addObject({});
    model.addProperties(id, "Empty", {});
    model.addProperties(id, "S",
                        {integer("a", 1), complex("A", {complex("B", {integer("b", 2)}), integer("c", 3)}),
                         complex("C", {integer("d", 4), integer("e", 5)}), integer("f", 6)});
    model.addProperties(id, "T", {complex("D", {integer("g", 7)})});

    // The path must shrink again when a complex property ends: c follows B but belongs to S/A, and
    // f is back in plain S. The set without properties leaves no row.
    EXPECT_THAT(propertiesOf(id),
                ElementsAre("S:a=1", "S/A/B:b=2", "S/A:c=3", "S/C:d=4", "S/C:e=5", "S:f=6", "T/D:g=7"));
    EXPECT_THAT(propertiesOf(model.addObject({})), testing::IsEmpty());
}

TEST_F(InfoTest, TheRowBufferGrowsAndIsNeverOverrun)
{
    for (const int count : {998, 999, 1000, 2500, 1}) {
        const ObjectId id = model.addObject({});
        model.addProperties(id, "S", std::vector(count, host::integer("n", 1)));
        EXPECT_EQ(propertiesOf(id).size(), count);
    }

    // Asked without a buffer, this host announces 3000 rows. Given one, it fills it and claims
    // five more than fit, so the reader has to cap the count at its own capacity.
    const auto boasting =
        test::replace(viewer::p_get_object_properties2, [](auto, auto, auto, auto *rows, auto capacity) {
            std::fill_n(rows, capacity, viewer::PropertySetData2{});
            return rows ? capacity + 5 : 3000;
        });
    EXPECT_EQ(propertiesOf(1).size(), 3000);
}

TEST_F(InfoTest, KeptPropertiesOutliveTheHostsTexts)
{
    model.addObject({});
    model.addObject({});
    model.addObject({});
    objectsInfo.reloadObjects();
    // Every answer reuses one buffer for the name; the first object has no value for it.
    static char16_t name[] = u"?";
    // The lambda captures nothing, as it must to become a plain function pointer; that is why the
    // name buffer is static. The ids 1 to 3 are those the model gave the three objects.
    const auto reusing = test::replace(viewer::p_get_object_properties2, [](auto, auto id, auto, auto *rows, auto) {
        name[0] = id == 3 ? u'b' : u'a';
        rows[0] = {{.name = name, .valueType = viewer::ValueType(id == 1 ? -1 : 2), .number = double(id)}};
        return 1;
    });

    PropertyMap map;
    objectsInfo.getAllProperties(map);
    // Overwrites the host's buffer after the collection. An entry that still pointed into it would
    // now read "?" instead of "a" or "b".
    name[0] = u'?';
    QStringList entries;
    for (const auto &[key, property] : map)
        entries << QString("%1 %2=%3").arg(key.second, property.name, property.value.getStringValue());
    EXPECT_THAT(entries, testing::UnorderedElementsAre("a a=2", "b b=3"));
}

TEST_F(InfoTest, CollectsMaterialsGuidsAndStyleValues)
{
    const ObjectId wall = model.addObject({.guid = "B"});
    const ObjectId slab = model.addObject({.guid = "A"});
    model.addObject({});
    model.addMaterial(wall, "Plaster", 2);
    model.addMaterial(wall, "Brick", 25);
    model.addMaterial(slab, "Brick", 2);
    model.setType(slab, model.addType("IfcSlabType", "T", {model.addPropertySet("S", {host::integer("Fire", 60)})}));
    objectsInfo.reloadObjects();

    // The 9 must not survive: a maximum that started from the old value would stay at 9 instead of
    // becoming 2.
    MaterialSet materials{.maxCount = 9};
    objectsInfo.getAllMaterials(materials);
    EXPECT_THAT(materials.names, ElementsAre("Brick", "Plaster"));
    EXPECT_THAT(materials.numbers, ElementsAre(2, 25));
    EXPECT_EQ(materials.maxCount, 2u);

    Values values;
    objectsInfo.getMaterials(values);
    // An object's materials form one text in the order they were added, and the object without
    // materials adds no empty entry. Each call below replaces what values held before.
    EXPECT_THAT(textsOf(values), ElementsAre("Brick", "Plaster; Brick"));
    objectsInfo.getGuidValues(values);
    EXPECT_THAT(textsOf(values), ElementsAre("A", "B"));
    objectsInfo.getStylePropertyValues(values, "Fire");
    EXPECT_THAT(textsOf(values), ElementsAre("60"));

    ASSERT_NE(objectsInfo.getFirstStyleProperty(slab), nullptr);
    EXPECT_EQ(objectsInfo.getFirstStyleProperty(wall), nullptr);
}

} // namespace
} // namespace objects

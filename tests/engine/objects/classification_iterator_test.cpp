/*
 * Checks the classification Iterator, which lists the classifications of an object and, below
 * each, the references that lead to the object's own. The tests build a hierarchy in the simulated
 * host, attach objects to it, and compare the walk as one line of text. An iterator remembers
 * chains from one object to the next, so the order of walks matters. Several tests replace a host
 * function for a while to see when the iterator asks the host, and whether it keeps copies of the
 * texts.
 */
#include "engine/objects/classification_iterator.h"

#include "engine/engine_test.h"

#include <QStringList>

#include <algorithm>

namespace classification {
namespace {

using viewer::ObjectId;

class ClassificationIterator : public test::EngineTest {
protected:
    ObjectId classified(std::initializer_list<host::ClassId> references)
    {
        const ObjectId id = model.addObject({});
        for (const host::ClassId reference : references)
            model.classify(id, reference);
        return id;
    }

    QString walk(ObjectId id)
    {
        QStringList names;
        // begin starts over for the given object, so one iterator serves many objects and keeps
        // what it has learned.
        for (iterator->begin(id); !iterator->end(); iterator->next()) {
            // Exactly one of the two is set at each position.
            EXPECT_NE(!iterator->AsClassification(), !iterator->AsReference());
            names << (iterator->AsReference() ? iterator->fullName()
                                              : "[" + iterator->lastClassificationFullName() + "]");
        }
        return names.join(", ");
    }

    // Created before the classifications below, which it still finds, since it asks the host only
    // during a walk.
    std::unique_ptr<Iterator> iterator = std::make_unique<Iterator>(host.pluginId());
    const host::ClassId elements = model.addClassification("Elements", "2020");
    const host::ClassId walls = model.addReference(elements, "1", "Walls");
    const host::ClassId outer = model.addReference(walls, "1.1", "Outer");
};

TEST_F(ClassificationIterator, WalksTheObjectsChainsInTheOrderTheyWereFirstMet)
{
    const auto inner = model.addReference(walls, "1.2", "Inner");
    const auto roofs = model.addReference(elements, "2", "Roofs");
    const auto cheap = model.addReference(model.addClassification("Costs"), "", "Cheap");

    // Roofs was assigned after Cheap but is listed first, because its classification was met
    // first. The two spaces before Cheap come from its empty number and the separator.
    EXPECT_EQ(walk(classified({inner, cheap, roofs})),
              "[Elements - 2020], 1 Walls, 1.2 Inner, 2 Roofs, [Costs],  Cheap");
    EXPECT_EQ(walk(classified({})), "");

    // A call through the null pointer would crash, so the names of the classifications must come
    // from memory.
    const auto knownAlready = test::replace(viewer::p_get_classification_data, nullptr);
    // Inner comes before Outer because the first object had met it already. Walls and Outer,
    // reached more than once, appear once.
    EXPECT_EQ(walk(classified({roofs, outer, inner, walls, outer})),
              "[Elements - 2020], 1 Walls, 1.2 Inner, 1.1 Outer, 2 Roofs");
    EXPECT_EQ(walk(classified({cheap})), "[Costs],  Cheap");
}

TEST_F(ClassificationIterator, AChainThatEndsNowhereOrLoopsIsSkippedUntilTheModelChanges)
{
    // The topmost reference has no classification above it, so the whole chain counts for nothing.
    const auto orphan = model.addReference(model.addReference(host::ClassId::None, "9", "Lost"), "9.1", "Child");
    EXPECT_EQ(walk(classified({orphan})), "");

    // Static, so that the lambda can use it without a capture and still serve as a plain function
    // pointer.
    static const viewer::Handle start = host::Model::handleOf(outer);
    const ObjectId wall = classified({outer});
    {
        // Every reference now names the same parent, so a climb never reaches a classification and
        // has to notice the loop.
        const auto looping =
            test::replace(viewer::p_get_classification_reference_data, [](auto, auto handle, auto *record) {
                *record = {.handle = handle, .parent = start};
                return true;
            });
        EXPECT_EQ(walk(wall), "");
    }
    {
        // Remembered, as is the chain that ends nowhere, so the host is asked no more.
        const auto unasked = test::replace(viewer::p_get_classification_reference_data, [](auto, auto, auto *) {
            ADD_FAILURE() << "climbed again";
            return false;
        });
        EXPECT_EQ(walk(wall), "");
        EXPECT_EQ(walk(classified({walls})), "");
        EXPECT_EQ(walk(classified({orphan})), "");
    }
    // A model change makes a new iterator, which asks the host again.
    iterator = std::make_unique<Iterator>(host.pluginId());
    // The host's own function is back, and the object that gave nothing before now shows its full
    // chain.
    EXPECT_EQ(walk(wall), "[Elements - 2020], 1 Walls, 1.1 Outer");
}

TEST_F(ClassificationIterator, RecordsOutliveTheHostsTexts)
{
    static char16_t name[] = u"Kept";
    const auto fleeting = test::replace(viewer::p_get_classification_data, [](auto, auto, auto *record) {
        *record = {.name = name};
        return true;
    });
    iterator->begin(classified({walls}));
    // Overwrites the host's buffer after the walk has begun; a record that merely pointed to it
    // would now read "?ept".
    name[0] = u'?';
    EXPECT_EQ(QStringView(iterator->lastClassification()->name), u"Kept");
}

TEST_F(ClassificationIterator, ParentsKeepTheirTextsWhenTheHostReusesItsBuffer)
{
    static const auto ask = viewer::p_get_classification_reference_data;
    const auto reusing =
        test::replace(viewer::p_get_classification_reference_data, [](auto pluginId, auto handle, auto *record) {
            // One buffer serves all calls, so each answer overwrites the name given before it.
            static char16_t buffer[16];
            const bool found = ask(pluginId, handle, record);
            // Cut to 15 characters, which leaves the last of the 16 places for the terminating
            // zero.
            const QStringView name = found ? platform::viewOf(record->name).left(std::ssize(buffer) - 1) : u"";
            std::ranges::fill(buffer, u'\0');
            std::copy_n(name.utf16(), name.size(), buffer);
            record->name = buffer;
            return found;
        });
    // The climb reads Outer first and then its parent Walls into the same buffer. Without copies,
    // both would show the name read last.
    EXPECT_EQ(walk(classified({outer})), "[Elements - 2020], 1 Walls, 1.1 Outer");
}

} // namespace
} // namespace classification

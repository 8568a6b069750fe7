/*
 * Checks showing, selecting, colouring and redrawing through objectsInfo by looking at the state
 * the host view ends up in. The fixture adds four objects, which the tests address as 1 to 4. Each
 * action changes the state left by the one before, so the order of calls within a test matters.
 */
#include "engine/engine_test.h"

namespace objects {
namespace {

using testing::ElementsAre;

class ViewActions : public test::EngineTest {
protected:
    ViewActions()
    {
        for (int i = 0; i < 4; ++i)
            model.addObject({});
    }

    host::View &view = host.view;
};

TEST_F(ViewActions, OtherObjectsGetTheOppositeStateOnlyOnRequest)
{
    // The last flag hides 1 and 4 as well; the next call lacks it and hides just 3.
    objectsInfo.showObjects({2, 3}, true, true);
    objectsInfo.showObjects({3}, false, false);
    EXPECT_THAT(view.visibleObjects(), ElementsAre(2));

    objectsInfo.selectObjects({1, 2}, false, true);
    objectsInfo.selectObjects({1}, true, false);
    EXPECT_THAT(view.selectedObjects(), ElementsAre(1, 3, 4));
    EXPECT_EQ(objectsInfo.getSelectedCount(), 3);
    // The answer follows the order of the ids passed in, and 2 drops out as it is not selected.
    EXPECT_THAT(objectsInfo.getSelectedObjectsFrom({4, 2, 1}), ElementsAre(4, 1));
    EXPECT_THAT(objectsInfo.getSelectedComplement({3, 2}), ElementsAre(1, 4));
}

TEST_F(ViewActions, ColorsReachTheHostInItsByteOrderWithADarkerSecondColor)
{
    objectsInfo.setObjectsColor({1, 2, 3}, 0x80FF2031);
    EXPECT_EQ(view.state(3).fill, 0x803120FF);
    // The edge is opaque whatever the fill's alpha, and each channel is halved: FF, 20, 31 become
    // 7F, 10, 18.
    EXPECT_EQ(view.state(3).edge, 0xFF18107F);

    objectsInfo.setObjectColor(1, NoColor);
    objectsInfo.setObjectColor(2, 0);
    for (const ObjectId id : {1, 2, 4})
        EXPECT_FALSE(view.state(id).fill || view.state(id).edge) << id;
}

TEST_F(ViewActions, OnlyTheOutermostBracketRedraws)
{
    // An empty list still costs one redraw, which is the count the bracket below starts from.
    objectsInfo.setObjectsColor({}, NoColor);
    EXPECT_EQ(view.redrawCount(), 1);
    {
        const UpdateScope outer(objectsInfo);
        objectsInfo.beginUpdate();
        objectsInfo.showObjects({1}, false, false);
        objectsInfo.endUpdate();
        objectsInfo.selectObjects({1}, true, false);
        objectsInfo.setObjectColor(1, 0xFF102030);
        objectsInfo.setPredicateObjectsColor(nullptr);
        EXPECT_EQ(view.redrawCount(), 1);
    }
    EXPECT_EQ(view.redrawCount(), 2);
}

} // namespace
} // namespace objects

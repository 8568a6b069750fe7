// Editing a list of objects in the real module.
#include "ui/editor/editor_fixture.h"

using namespace testing;

namespace {

// Starts each test with a new group that is already switched from rules to a list of objects. Grid
// row 0 is the heading, so objects start at row 1.
class ListEditor : public test::Editor {
protected:
    enum Column { Number, Entity, ObjectName, Description, ObjectGuid, Swatch };

    ListEditor()
    {
        add();
        click("radioObjectList");
    }

    void addThree()
    {
        selectInHost({wall, door, slab});
        test::pressKey(Qt::Key_M, Qt::ControlModifier);
    }

    // These are set before the constructor body runs, and front() needs the model to hold at least
    // one object of each entity.
    const host::ObjectId door = objectsOf("IfcDoor").front();
    const host::ObjectId slab = objectsOf("IfcSlab").front();
    const host::ObjectId wall = objectsOf("IfcWall").front();
};

TEST_F(ListEditor, AListIsFilledSortedColouredAndThinned)
{
    EXPECT_EQ(tab(), text("text.ObjectList"));
    EXPECT_EQ(rows().text(1, Entity), text("text.NoObjects"));
    EXPECT_FALSE(test::isEnabled(page(), "actionAddSelected") || test::isEnabled(page(), "actionRemove"));
    addThree();
    EXPECT_THAT(rows().column(Entity), ElementsAre("IfcDoor", "IfcSlab", "IfcWall"));
    EXPECT_EQ(visible(), all()) << "the same shortcut on a hidden page";

    // Checks the door, then clicks the heading. The list is already ascending by entity, so that
    // click turns it round.
    rows().click(1, Number);
    rows().click(0, Entity);
    EXPECT_THAT(rows().column(Entity), ElementsAre("IfcWall", "IfcSlab", "IfcDoor"));
    test::pressKey(Qt::Key_Down);
    test::pressKey(Qt::Key_Delete);
    EXPECT_THAT(rows().column(Entity), ElementsAre("IfcWall", "IfcDoor")) << "the check went with the old order";

    test::answerColorDialog(0xFF00FF00);
    command("actionAssignColor");
    EXPECT_TRUE(test::isEnabled(page(), "actionRemoveColor"));
    command("actionSelectAll");
    command("actionUpdateColors");
    // After the removal the door is the current row, so it alone got the colour. Selecting all
    // before the update must not spread it to the wall.
    EXPECT_EQ(colored(), Ids{door});

    test::trigger(editor(), "actionShowNonMatchingObjects");
    // The wall and the door are still listed, so two objects are hidden.
    EXPECT_EQ(visible().size(), all().size() - 2);
    // Going to rules and back must keep the list, as the count of 2 at the end shows.
    click("radioCustomSelector");
    EXPECT_EQ(tab(), text("text.Include"));
    click("radioObjectList");
    click("buttonOk");
    EXPECT_EQ(grid().text(grid().rowOf(Name, "New group"), Count), "2");
}

TEST_F(ListEditor, TheViewerFollowsTheRowsOnRequest)
{
    addThree();
    rows().click(2, Entity);
    // Still the three objects selected in the host: without automatic selection, a click on a row
    // leaves the viewer alone.
    EXPECT_THAT(selected(), SizeIs(3));
    click("buttonAutoSelect");
    rows().click(3, Entity);
    EXPECT_EQ(selected(), Ids{wall});
    rows().click(1, Number);
    rows().click(2, Number, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Ids{door, slab}));
}

} // namespace

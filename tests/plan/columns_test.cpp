// The stored column layout and the column dialog.
#include "plan/plan_test.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTreeWidget>

using testing::ElementsAre;

namespace QV {
namespace {

// Widths count up from 10, so a total width tells which columns are included.
void addColumns(PlanModel &plan, int count)
{
    for (int index = 0; index < count; ++index)
        plan.Columns()->Add("Column", 10 + index, true);
}

TEST(PlanLayout, IsSavedWithThePlanAndLoadedInOrder)
{
    {
        // The layout is written when the plan goes out of scope, hence the inner block. Init
        // returns false because nothing is stored under the name yet, and the plan without a name
        // must leave no key.
        TPlan plan;
        addColumns(plan, 5);
        EXPECT_FALSE(plan.Init("Layout"));
        // Moving column 4 to position 1 gives 0 4 1 2 3; moving column 3 to position 2 then gives
        // 0 4 3 1 2.
        plan.Columns()->getId(4)->setIndex(1);
        plan.Columns()->getId(3)->setIndex(2);
        plan.Columns()->getId(1)->setWidth(300);
        plan.Columns()->getId(2)->setVisible(false);
        TPlan unnamed;
        addColumns(unnamed, 1);
    }
    const QSettings stored("Tavrosk", "Common");
    EXPECT_THAT(stored.allKeys(), ElementsAre("Layout"));
    EXPECT_EQ(stored.value("Layout").toByteArray(),
              QByteArray::fromHex("00000000 0a000000 01000000  03000000 2c010000 01000000  04000000 0c000000 00000000"
                                  "02000000 0d000000 01000000  01000000 0e000000 01000000"));

    PlanModel plan;
    addColumns(plan, 5);
    EXPECT_TRUE(plan.Columns()->Load("Layout"));
    EXPECT_THAT(orderOf(*plan.Columns()), ElementsAre(0, 4, 3, 1, 2));
    // The hidden column 2, which is 12 wide, does not count.
    EXPECT_EQ(plan.Columns()->Width(), 10 + 14 + 13 + 300);
}

TEST(PlanLayout, ABadOneChangesNothing)
{
    PlanModel plan;
    addColumns(plan, 2);
    // The first record is the same in each case and only the second varies. A load that applied
    // records one by one would therefore show in the order or the width, although it returned
    // false.
    const auto loads = [&](const QByteArray &secondRecord) {
        QSettings("Tavrosk", "Common")
            .setValue("Layout", QByteArray::fromHex("010000006300000001000000" + secondRecord));
        return plan.Columns()->Load("Layout");
    };
    for (const char *record : {"", "02000000 63000000 01000000", "ffffffff 63000000 01000000",
                               "00000000 ffffffff 01000000", "00000000 ffffff7f 01000000"}) {
        EXPECT_FALSE(loads(record)) << record;
        EXPECT_THAT(orderOf(*plan.Columns()), ElementsAre(0, 1));
        EXPECT_EQ(plan.Columns()->Width(), 21);
    }
    const char *sound = "00000000 63000000 01000000";
    EXPECT_TRUE(loads(sound));
    // There are two columns again, but the new one does not take over the removed one's id, so the
    // right number of columns is not enough.
    plan.Columns()->remove(0);
    addColumns(plan, 1);
    EXPECT_FALSE(loads(sound)) << "an id is missing";
}

class PlanColumnDialog : public PlanTest {
protected:
    /// Opens the dialog by the corner button, and leaves it by the button of that name.
    void inDialog(const char *exit, const std::function<void()> &steps)
    {
        // The hook must be set before the click, which returns only after the dialog has closed.
        // The steps and the exit button's click thus run while the dialog is open, and the tree
        // and buttons may be used only there.
        test::onNextDialog([&](QWidget &dialog) {
            list = dialog.findChild<QTreeWidget *>("list");
            steps();
            button(exit)->click();
        });
        click({8, 20});
        ASSERT_TRUE(list);
    }

    QAbstractButton *button(const char *name) { return list->window()->findChild<QAbstractButton *>(name); }
    // Clicks a row at the given x: 10 hits its check box and 100 its text, which is how toggle and
    // select differ.
    void clickItem(int index, int x)
    {
        const int y = list->visualItemRect(list->topLevelItem(index)).center().y();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {x, y});
    }
    void toggle(int index) { clickItem(index, 10); }
    void select(int index) { clickItem(index, 100); }

    TColumns &columns = *plan.Columns();
    QTreeWidget *list = nullptr;
};

TEST_F(PlanColumnDialog, OrdersAndHidesAllButTheFirstColumn)
{
    columns.Add("Two\r\nlines", 30, true)->setLinkedColumn(1);
    columns.item(2)->setLinkedColumn(0);
    inDialog("buttonOK", [&] {
        // The line break in the column's title becomes a single space in the list.
        EXPECT_EQ(list->topLevelItem(3)->text(1), "Two lines");
        // The first column can be neither hidden nor moved, so this click changes nothing.
        toggle(0);
        EXPECT_FALSE(button("buttonUp")->isEnabled() || button("buttonDown")->isEnabled());
        toggle(2);
        toggle(3);
        toggle(1);
        toggle(1);
        select(3);
        EXPECT_FALSE(button("buttonDown")->isEnabled());
        // Two steps up take the last column to position 1, giving 0 3 1 2. It can go no higher, as
        // the first column keeps its place.
        button("buttonUp")->click();
        button("buttonUp")->click();
        EXPECT_FALSE(button("buttonUp")->isEnabled());
        // Position 2 now holds column 1; moving it down gives the final 0 3 2 1.
        select(2);
        button("buttonDown")->click();
    });
    EXPECT_THAT(orderOf(columns), ElementsAre(0, 3, 2, 1));
    EXPECT_EQ(columns.First(true), columns.item(0));
    EXPECT_EQ(columns.Width(), 40);
}

TEST_F(PlanColumnDialog, DefaultsResetTheWidthsEvenOnCancel)
{
    columns.getId(1)->setWidth(33);
    columns.getId(2)->setVisible(false);
    columns.getId(2)->setIndex(1);
    // Cancel drops the default order and visibility but not the widths, which are reset at once.
    // Column 1 therefore loses its 33, while column 2 stays hidden in position 1.
    inDialog("buttonCancel", [&] { button("buttonDefault")->click(); });
    EXPECT_THAT(orderOf(columns), ElementsAre(0, 2, 1));
    EXPECT_EQ(columns.Width(), 140);

    inDialog("buttonOK", [&] { button("buttonDefault")->click(); });
    EXPECT_THAT(orderOf(columns), ElementsAre(0, 1, 2));
    // OK also brings back column 2, and its 60 raises the total from 140 to 200.
    EXPECT_EQ(columns.Width(), 200);
}

} // namespace
} // namespace QV

/*
 * Checks the plan's model without a window: rows, links, selection, scrolling, zoom, hit tests and
 * columns. A Schedule fills the model with nodes and works; a test changes it, calls ForceRedraw
 * so that the model rebuilds its rows and links, and then reads the result. Rows and works have to
 * be fetched again after a rebuild, while the nodes belong to the schedule. Pixel values follow
 * from the client size set by the fixture.
 */
#include "plan/schedule.h"

namespace QV {
namespace {

class PlanModelTest : public testing::Test {
protected:
    // The 50-pixel header and ten rows of 24 pixels fill the 290 exactly, so a page holds ten
    // rows.
    PlanModelTest() { plan.setClientSize({800, 290}); }

    TRow *row(int index) { return plan.Rows()->at(index); }

    PlanModel plan;
    Schedule schedule{plan};
    TDays &days = *plan.Days();
};

TEST_F(PlanModelTest, RowsAreTheVisibleNodes)
{
    EXPECT_EQ(plan.Rows()->Count(), 20);
    EXPECT_EQ(plan.SelectedRow(), row(0));
    EXPECT_EQ(plan.SelectedColumn(), plan.Columns()->item(1));

    schedule.node(0)->set_expanded(true);
    schedule.addLink(1, 2);
    schedule.addLink(2, 3);
    plan.OnGetNodeVisible = [&](PlanModel *, Smp_Node_Ex *node, bool &visible) { visible = node != schedule.node(1); };
    plan.ForceRedraw();
    // Expanding node 0 adds two rows and hiding node 1 takes one away: 20 + 2 - 1 = 21. Node 2
    // therefore sits at index 3.
    EXPECT_EQ(plan.Rows()->Count(), 21);
    EXPECT_EQ(plan.getNode(3), schedule.node(2));
    TLinks &links = *plan.Links();
    // A link to a hidden node stays in the list, but that end has row -1 and no work.
    EXPECT_EQ(links[0]->from.row, -1);
    EXPECT_EQ(links[0]->from.work, nullptr);
    EXPECT_EQ(links[1]->from.work, &row(3)->Works().front());

    links.Buttons().Add(links[1], {0, 0, 10, 10});
    links.setSelected(links.Buttons().GetLinkFromCursor(9, 9));
    ASSERT_EQ(plan.SelectedLink(), links[1]);
    plan.setRoot(nullptr);
    EXPECT_EQ(plan.Rows()->Count() + links.Count(), 0);
    EXPECT_FALSE(plan.SelectedRow() || plan.SelectedLink() || links.Buttons().GetLinkFromCursor(9, 9));
}

TEST_F(PlanModelTest, SelectionSurvivesTheDeathOfItsNode)
{
    schedule.addLink(3, 4);
    schedule.addLink(1, 2);
    plan.ForceRedraw();
    plan.SelectRow(2);
    plan.SelectWork(&row(2)->Works().front());

    Schedule::Task &task = schedule.tasks[2];
    // The new node carries the same task. The row is found again through it, although the old node
    // is gone and the new one sits after node 5.
    task.node = std::make_unique<Smp_Node_Ex>(&task);
    schedule.node(5)->add_next(task.node.get());
    // The link still points to the node just destroyed and must be moved to the new one before the
    // rebuild.
    schedule.links[1].to.node = task.node.get();
    plan.ForceRedraw();
    EXPECT_EQ(plan.SelectedRow(), row(5));
    EXPECT_EQ(plan.SelectedWork(), &row(5)->Works().front());
    EXPECT_FALSE((*plan.Links())[0]->Selected());
    EXPECT_TRUE((*plan.Links())[1]->Selected());

    // A work is found again by its tag, and 0 identifies none, so the selection is lost even
    // though the row remains.
    task.works[0].tag = plan.SelectedWork()->tag = 0;
    plan.ForceRedraw();
    EXPECT_EQ(plan.SelectedWork(), nullptr);

    task.node.reset();
    plan.ForceRedraw();
    EXPECT_EQ(plan.SelectedRow(), row(0));
}

TEST_F(PlanModelTest, Coordinates)
{
    days.setViewType(vtWeeks);
    days.setEnd(1000);
    days.setFirst(100);
    // A week is 20 pixels wide, so a day takes 20 / 7, about 2.86, and day 100 starts at x 220.
    // Offsets are cut towards zero: day 101 gives 222, day 99 gives 218 and day 0, unclamped, 220
    // - 285 = -65.
    EXPECT_EQ(plan.DayToPixel(101), 222);
    EXPECT_EQ(plan.DayToPixel(99), 218);
    EXPECT_EQ(plan.DayToPixel(0), 180);
    EXPECT_EQ(plan.DayToPixel(0, false), -65);
    // Clamping stops 20 pixels outside the day area, at 180 and 820, so far-off days give usable
    // coordinates.
    EXPECT_EQ(plan.DayToPixel(2'000'000'000), 820);
    // Going back rounds down: one pixel left of day 100 already belongs to day 99.
    EXPECT_EQ(plan.PixelToDay(219), 99);
    EXPECT_EQ(plan.PixelToDay(223), 101);

    plan.Rows()->setFirst(2);
    // Rows are clamped 10 pixels outside their area, which runs from 50 to 290.
    EXPECT_EQ(plan.RowToPixel(0), 40);
    EXPECT_EQ(plan.RowToPixel(19), 300);
    EXPECT_EQ(plan.GetRow(49), nullptr);
    EXPECT_EQ(plan.GetRow(74), row(3));
    EXPECT_EQ(plan.GetCol(40), plan.Columns()->item(0));
    EXPECT_EQ(plan.GetCol(201), nullptr);
    gui::Rect rect;
    EXPECT_FALSE(plan.CellRect(1, 1, rect));
    EXPECT_TRUE(plan.CellRect(1, 3, rect));
    EXPECT_EQ(rect, (gui::Rect{40, 74, 140, 98}));
}

TEST_F(PlanModelTest, ScrollingStaysInTheRange)
{
    // Each step starts where the last one ended. A page is 30 days, and only scTrack uses the
    // position: scEndScroll passes 0 and still leaves 50.
    const std::tuple<TScrollCode, int, int> steps[] = {
        {scLineUp, 0, 0},   {scPageDown, 0, 30}, {scLineDown, 0, 31},  {scPageUp, 0, 1},
        {scBottom, 0, 171}, {scTrack, 50, 50},   {scEndScroll, 0, 50}, {scTop, 0, 0},
    };
    for (const auto &[code, position, first] : steps) {
        days.Scroll(position, code);
        EXPECT_EQ(days.First(), first) << code;
    }
    days.setFirst(5);
    days.setBegin(-10);
    // The distance from the beginning is kept: 5 days after 0 becomes 5 days after -10.
    EXPECT_EQ(days.First(), -5);
    days.setEnd(3);
    days.Scroll(0, scBottom);
    // The range is now shorter than a page, so the bottom is the same as the top.
    EXPECT_EQ(days.First(), -10);

    plan.SelectRow(15);
    // Row 15 becomes the last of ten visible rows: 15 - 10 + 1 = 6.
    EXPECT_EQ(plan.Rows()->First(), 6);
    plan.setClientSize({800, 1000});
    // Once everything fits, the list scrolls back to 0, and Last is the row count, one past the
    // last index.
    EXPECT_EQ(std::pair(plan.Rows()->First(), plan.Rows()->Last()), std::pair(0, 20));
}

TEST(PlanModel, ARowSelectedBeforeThePlanHasASizeScrollsOnlyAsFarAsNeeded)
{
    PlanModel plan;
    const Schedule schedule(plan);
    plan.SelectRow(12);
    plan.setClientSize({800, 290});
    EXPECT_EQ(plan.Rows()->First(), 3);
}

TEST_F(PlanModelTest, ZoomAndWidth)
{
    // Longer spans need coarser views. Days 0 to 120 are 121 steps, and 600 pixels / 121 is about
    // 5; the longest span ends at the narrowest width, 3.
    const std::tuple<int, TViewType, int> cases[] = {
        {10, vtDays, 50}, {120, vtDays, 5}, {400, vtWeeks, 10}, {1000, vtMonths, 16}, {90000, vtMonths, 3}};
    for (const auto &[span, view, width] : cases) {
        days.setEnd(span);
        plan.Zoom();
        EXPECT_EQ(std::tuple(days.ViewType(), days.Width(), days.Padding()), std::tuple(view, width, width)) << span;
    }
    days.setEnd(0);
    plan.Zoom();
    EXPECT_EQ(days.Width(), 3);
    // Zoom makes the padding equal to the width, but setWidth keeps it from 20 to 75 here.
    for (const auto &[width, padding] : {std::pair(10, 20), {100, 75}, {0, 20}}) {
        days.setWidth(width);
        EXPECT_EQ(days.Padding(), padding);
    }
}

TEST_F(PlanModelTest, HitTests)
{
    schedule.addWork(5, 2, 3);
    plan.ForceRedraw();
    // Work 1 runs from x 260 to 360. For a drop, a handle reaches less than 20 pixels: 241 hits
    // the start, while 240 misses and 280 is already inside. Snapping reaches further, and the
    // midpoint 310 goes to the start. The short work in row 5 has narrower handles, which leaves
    // room for its inside.
    const struct {
        int row, x;
        TRow::TMouseAction action;
        TWorkHit hit;
    } cases[] = {
        {1, 241, TRow::maDrop, whBegin}, {1, 240, TRow::maDrop, whNone},   {1, 280, TRow::maDrop, whInside},
        {1, 341, TRow::maDrop, whEnd},   {1, 419, TRow::maSnap, whEnd},    {1, 310, TRow::maSnap, whBegin},
        {1, 260, TRow::maGrab, whNone},  {3, 639, TRow::maDrop, whBegin},  {4, 261, TRow::maDrop, whInside},
        {5, 265, TRow::maDrop, whBegin}, {5, 266, TRow::maDrop, whInside}, {6, 260, TRow::maSnap, whNone},
    };
    for (const auto &[index, x, action, hit] : cases) {
        TWork *work = nullptr;
        EXPECT_EQ(row(index)->GetHandlesFromCursor(x, work, action), hit) << index << " at " << x;
        EXPECT_EQ(work == nullptr, hit == whNone);
    }

    EXPECT_TRUE(row(1)->GetWorkFromCursor(361) && row(3)->GetWorkFromCursor(607));
    EXPECT_FALSE(row(1)->GetWorkFromCursor(362) || row(3)->GetWorkFromCursor(606));
    plan.SelectWork(&row(1)->Works().front());
    // Selecting the work extends its reach from one pixel past the end to 19.
    EXPECT_TRUE(row(1)->GetWorkFromCursor(379));
}

TEST_F(PlanModelTest, SelectingAWorkScrollsToItUnlessVetoed)
{
    schedule.addWork(5, 100, 110);
    plan.ForceRedraw();
    EXPECT_TRUE(plan.SelectWork(&row(5)->Works().front()));
    // Scrolling goes only far enough to show the near side of the work. Day 100 comes in at the
    // right edge while day 110 stays out; on the way back, the end of work 2 comes in at the left.
    EXPECT_EQ(days.First(), 72);
    EXPECT_TRUE(plan.SelectWork(&row(2)->Works().front()));
    EXPECT_EQ(days.First(), 14);

    plan.OnSelectWork = [](PlanModel *, TWork *) { return false; };
    plan.OnSelectCell = [](PlanModel *, TRow *, TColumn *) { return false; };
    // A veto leaves both selections as they were. The row is still 0, since selecting works did
    // not move it.
    EXPECT_FALSE(plan.SelectWork(nullptr) || plan.SelectCell(row(3), nullptr));
    EXPECT_TRUE(plan.SelectedWork() && plan.SelectedRow() == row(0));
}

TEST_F(PlanModelTest, ColumnsMeasureThemselvesAndAreCopiedWithTheirIds)
{
    TColumns &columns = *plan.Columns();
    TColumn *masked = columns.Add("Id", "0000000000", false);
    // The hidden column measures its mask at once, but the total leaves it out until it is shown.
    EXPECT_EQ(masked->Width(), plan.TextWidth("0000000000") + 4);
    EXPECT_EQ(columns.Width(), 200);
    masked->setCaption("A caption wider than the mask\nId");
    masked->setVisible(true);
    // Only the widest line of the caption counts, plus 4 pixels.
    EXPECT_EQ(columns.Width(), 200 + plan.TextWidth("A caption wider than the mask") + 4);

    masked->setIndex(1);
    PlanModel copy;
    copy.setColumns(columns);
    EXPECT_THAT(orderOf(*copy.Columns()), testing::ElementsAre(0, 3, 1, 2));
    EXPECT_EQ(copy.Columns()->Width(), columns.Width());

    columns.clear();
    EXPECT_EQ(plan.SelectedColumn(), nullptr);
}

} // namespace
} // namespace QV

/*
 * Checks what the plan paints by sampling single pixels, and how links are routed. The first tests
 * change the schedule or the plan's handlers and colours, rebuild with ForceRedraw where the data
 * changed, and then compare pixels at places given by day and row. The later ones drive a
 * TLinkPainter without a plan: its two converters map days and rows to pixels at 10 per step, so
 * expected points can be worked out by hand. There GetArrowType picks a route, AdjustPoints cuts
 * it to the range, and DrawLink paints one.
 */
#include "controls/drawing/color_math.h"
#include "plan/drawing/clip_rect.h"
#include "plan/drawing/link_painter.h"
#include "plan/plan_test.h"

#include <set>

namespace QV {
namespace {

using PlanDrawing = PlanTest;

TEST_F(PlanDrawing, AsksOnlyForTheRowsInView)
{
    std::set<int> asked;
    plan.OnCellSetData = [&](PlanModel *, TCell &cell) { asked.insert(cell.row->Index()); };
    plan.Rows()->setFirst(5);
    test::settle();
    ASSERT_FALSE(asked.empty());
    // The set is sorted, so its two ends are the first and last row asked for.
    EXPECT_EQ(std::pair(*asked.begin(), *asked.rbegin()), std::pair(5, 16));
}

TEST_F(PlanDrawing, CellsAndDaysOff)
{
    plan.Colors()->setBackground(0xD0D0D0);
    plan.OnCellSetData = [](PlanModel *, TCell &cell) {
        cell.state = cell.row->Index() == 6 ? TCell::ReadOnly : 0;
        cell.drawFlags |= cell.row->Index() == 7 ? TCell::OwnerBackground : 0;
    };
    // The handler fills whatever cell it is given, so row 5 staying white shows that it runs only
    // for cells flagged OwnerBackground.
    plan.OnDrawBackground = [](PlanModel *, gui::Canvas &canvas, gui::Rect &rect, TCell &) {
        canvas.fillRect(rect, clLime);
    };
    EXPECT_EQ(pixel(valueCell(5)), clWhite);
    EXPECT_EQ(pixel({100, rowY(5)}), 0xD0D0D0);
    EXPECT_EQ(pixel(valueCell(6)), 0xD0D0D0);
    EXPECT_EQ(pixel(valueCell(7)), clLime);
    // Five pixels to the right keeps the sample off the line at the day's edge. Day 5 is the first
    // day off of the week, so its shade differs from day 4.
    EXPECT_EQ(pixel(dayAt(4, 6) + QPoint(5, 0)), clWhite);
    EXPECT_EQ(pixel(dayAt(5, 6) + QPoint(5, 0)), 0xD5D5D5);
}

TEST_F(PlanDrawing, Works)
{
    const QPoint inside(5, 0);
    schedule.addWork(5, 2, 4).marked = true;
    schedule.addWork(6, 2, 10).deadline = 8;
    schedule.addWork(7, 2, 2).kind = TWork::Summary;
    plan.ForceRedraw();
    // The bar of work 1 changes colour between days 4 and 5 and has ended by day 7.
    EXPECT_EQ(pixel(dayAt(4, 1) + inside), Schedule::barColor);
    EXPECT_EQ(pixel(dayAt(5, 1) + inside), MixColors(Schedule::barColor, clWhite, 0));
    EXPECT_EQ(pixel(dayAt(7, 1) + inside), clWhite);
    EXPECT_EQ(pixel(dayAt(20, 3)), clGray);
    EXPECT_EQ(pixel(dayAt(3, 5)), 0x525EFF);
    EXPECT_EQ(pixel(dayAt(8, 6) - QPoint(1, 0)), clRed);
    EXPECT_EQ(pixel(dayAt(2, 7)), clWhite);

    plan.SelectWork(workOf(1));
    EXPECT_EQ(pixel(dayAt(4, 1)), plan.Colors()->SelGradientMid());
    EXPECT_EQ(pixel(dayAt(7, 1)), clBlack);
    // This replaces the whole set of options, so with links alone the bar disappears.
    plan.setOptions(opDrawLinks);
    EXPECT_EQ(pixel(dayAt(4, 1) + inside), clWhite);
}

TEST_F(PlanDrawing, LinksTakeTheRouteOfTheirEnds)
{
    // The x values lie one pixel left of day 7, where work 1 ends, and of day 10, where work 6
    // begins. They serve for all four pairs of types: the types choose the route, while the ends
    // stay on their days.
    const QPoint belowStart(359, rowY(3));
    const QPoint aboveEnd(419, rowY(3));
    const QPoint betweenRows(385, rowY(1) + 11);
    schedule.addWork(6, 10, 12);
    TLink &link = schedule.addLink(1, 6);
    link.color = clBlue;
    const std::tuple<TLinkType, TLinkType, QPoint> cases[] = {{ltStop, ltStart, belowStart},
                                                              {ltStop, ltStop, aboveEnd},
                                                              {ltStart, ltStop, betweenRows},
                                                              {ltStart, ltStart, belowStart}};
    for (const auto &[from, to, point] : cases) {
        link.from.type = from;
        link.to.type = to;
        plan.ForceRedraw();
        EXPECT_EQ(pixel(point), clBlue) << from << to;
        // The point of another route must stay free of blue, or a link drawn along both ways would
        // pass.
        EXPECT_NE(pixel(point == belowStart ? aboveEnd : belowStart), clBlue) << from << to;
    }
    link.error = true;
    plan.ForceRedraw();
    // The error colour wins over the link's own blue.
    EXPECT_EQ(pixel(belowStart - QPoint(1, 0)), clRed);
}

class PlanLinkPainter : public testing::Test {
protected:
    PlanLinkPainter()
    {
        // Days and rows 10 to 19 are in range, which the converters turn into pixels from 100 up
        // to the bound of 200.
        painter.SetRange(10, 19, 10, 19);
        painter.SetDrawParams(1, 10, 2);
        painter.SetBoundRect(100, 100, 200, 200);
    }

    /// The points are (day, row).
    static TLink linkOf(QPoint from, QPoint to)
    {
        TLink link(nullptr, nullptr);
        link.from = {ltStop, from.x(), from.y()};
        link.to = {ltStart, to.x(), to.y()};
        link.offset = to.x() - from.x();
        return link;
    }

    TLinkPainter painter{[](int day) { return 10 * day; }, [](int row) { return 10 * row; }};
};

TEST_F(PlanLinkPainter, CutsRoutesOffAtTheRange)
{
    using enum TLinkPainter::ArrowType;
    // The marks add 1 if the start is in range and 2 if the end is. A link from row 5 to row 15
    // enters at y 100 and keeps only its end, so 2. A link that runs back in days turns half a row
    // from its start: 150 - 5 = 145 going up, 120 + 5 = 125 going down.
    const struct {
        QPoint from, to, start, end;
        TLinkPainter::ArrowType type;
        int marks;
    } cases[] = {
        {{12, 12}, {15, 15}, {120, 120}, {150, 150}, VerticalFirst, 3},
        {{12, 5}, {15, 15}, {120, 100}, {150, 150}, VerticalFirst, 2},
        {{12, 12}, {15, 25}, {120, 120}, {120, 200}, VerticalFirst, 1},
        {{5, 12}, {15, 15}, {100, 150}, {150, 150}, Straight, 2},
        {{12, 15}, {25, 12}, {120, 150}, {200, 150}, HorizontalFirst, 1},
        {{25, 15}, {15, 12}, {200, 145}, {150, 120}, HorizontalFirst, 2},
        {{15, 12}, {5, 15}, {150, 120}, {100, 125}, VerticalFirst, 1},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const TLink link = linkOf(expected.from, expected.to);
        QPoint start = expected.from * 10;
        QPoint end = expected.to * 10;
        TLinkPainter::ArrowType type = painter.GetArrowType(link);
        // AdjustPoints changes the points and the type in place, so the comparison below must come
        // after it.
        EXPECT_EQ(painter.AdjustPoints(link, start, end, type), expected.marks);
        EXPECT_EQ(std::tuple(start, end, type), std::tuple(expected.start, expected.end, expected.type));
    }
}

TEST_F(PlanLinkPainter, DrawsRoutesAndDoubleLines)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter device(&image);
    const gui::Canvas canvas(device);
    {
        // The clip holds until the end of this block. It leaves one pixel, so the link at day 11
        // must not show at x 109.
        const TClipRect nothing(canvas, 0, 0, 1, 1);
        painter.DrawLink(canvas, linkOf({11, 10}, {15, 15}));
    }
    painter.DrawLink(canvas, linkOf({12, 12}, {15, 15}));
    TLink twin = linkOf({12, 18}, {16, 18});
    twin.doubleLine = true;
    painter.DrawLink(canvas, twin);

    const auto inked = [&](int x, int y) { return image.pixelColor(x, y) != Qt::white; };
    EXPECT_FALSE(inked(109, 140));
    // Day 12 puts the vertical leg at x 119, and the middle of row 15 puts the horizontal one at y
    // 155.
    EXPECT_TRUE(inked(119, 140) && inked(135, 155) && inked(144, 153));
    EXPECT_FALSE(inked(119, 155)) << "the corner is cut off";
    // Row 18 spans y 180 to 190. The two lines run 3 pixels either side of its middle, 185, which
    // stays white, and the upper one has a gap at x 124.
    EXPECT_TRUE(inked(121, 182) && inked(127, 188));
    EXPECT_FALSE(inked(124, 182) || inked(121, 185));
}

} // namespace
} // namespace QV

/*
 * Checks presses, drags, the wheel and hovering on a shown plan. The fixture turns the plan's move
 * and link events into short texts, so a test can compare everything that was reported in order,
 * and gives each kind of popup a menu named after it. The handlers only report: works stay where
 * they are after a drag, so the next drag can start from the same place. Most places are given by
 * day and row, where day 0 starts at x 220 and a day is 20 pixels wide.
 */
#include "plan/hint.h"
#include "plan/plan_test.h"

#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

using testing::ElementsAre;

namespace QV {
namespace {

class PlanMouse : public PlanTest {
protected:
    PlanMouse()
    {
        plan.OnMoveWork = [this](PlanModel *, TWork *work, int days) {
            reported << QString::asprintf("move %d by %d", work->row->Index(), days);
        };
        plan.OnSetLink = [this](PlanModel *, TWork *from, TLinkType fromEnd, TWork *to, TLinkType toEnd) {
            reported << QString::asprintf("link %d.%d to %d.%d", from->row->Index(), fromEnd, to->row->Index(), toEnd);
        };
        // The order of the names matters, since the position in this list is the popup's index.
        for (const char *name : {"work", "link", "plan", "days", "grid"}) {
            auto *menu = new QMenu(name, &window);
            menu->addAction("entry");
            plan.setPopup(m_menus++, menu);
        }
    }

    /// The title of the menu that the press opens.
    QString menuAt(QPoint point, Qt::MouseButton button = Qt::RightButton)
    {
        click(point, button);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The menu has to be closed here, or it would take the next click.
        return menu && menu->close() ? menu->title() : QString();
    }

    QStringList reported;

private:
    int m_menus = 0;
};

TEST_F(PlanMouse, MovesWorks)
{
    drag(dayAt(7, 1), dayAt(10, 1) + QPoint(9, 0)); // by the handle of a work that is not yet selected
    drag(dayAt(4, 1), dayAt(3, 5));
    // Nine pixels stay within the same day, so nothing is reported.
    drag(dayAt(4, 1), dayAt(4, 1) + QPoint(9, 0));
    drag(dayAt(20, 3), dayAt(22, 3));

    press(dayAt(12, 2));
    move(dayAt(16, 2));
    // Work 2 ends at day 15, and the drag by 4 days draws its outline up to day 19. Escape then
    // drops the move, and the release reports nothing.
    EXPECT_EQ(pixel(dayAt(19, 2) - QPoint(1, 0)), clBlack);
    test::pressKey(Qt::Key_Escape);
    release(dayAt(16, 2));

    plan.setLocked(true);
    drag(dayAt(12, 2), dayAt(16, 2));
    EXPECT_THAT(reported, ElementsAre("move 1 by 3", "move 1 by -1", "move 3 by 2"));
}

TEST_F(PlanMouse, AClickMovesNoWorkWhereDaysShareAPixel)
{
    // A month of 28 days is 20 pixels wide, so one pixel covers more than a day. Turning x into a
    // day and back could look like a move although x stays at 230.
    plan.Days()->setViewType(vtMonths);
    drag({230, rowY(2)}, {230, rowY(2) + 2});
    EXPECT_EQ(plan.SelectedWork(), workOf(2));
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(PlanMouse, LinksWorks)
{
    // The work must be selected first: dragging a handle of an unselected work moves it, as the
    // test above shows.
    click(dayAt(4, 1));
    drag(dayAt(7, 1), dayAt(8, 2)); // snaps
    drag(dayAt(2, 1), dayAt(16, 2));
    drag(dayAt(7, 1), dayAt(2, 1));  // itself
    drag(dayAt(7, 1), dayAt(15, 4)); // a summary
    drag(dayAt(7, 1), dayAt(22, 2));
    // The number after the dot is the end: 0 for the start, 1 for the stop. The other three drags
    // report nothing; the last one lets go 7 days past the end of work 2.
    EXPECT_THAT(reported, ElementsAre("link 1.1 to 2.0", "link 1.0 to 2.1"));
}

TEST_F(PlanMouse, ALinkNearAnEdgeScrollsUntilEscape)
{
    click(dayAt(4, 1));
    press(dayAt(7, 1));
    // Near the right edge the drag scrolls the days by itself, and near the bottom edge the rows.
    // A timer that exists only during the drag does this, so the test waits and then checks that
    // Escape removes it.
    move({795, rowY(2)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return plan.Days()->First() > 0; }));
    move({400, 285});
    EXPECT_TRUE(QTest::qWaitFor([&] { return plan.Rows()->First() > 0; }));
    ASSERT_TRUE(plan.findChild<QTimer *>());
    test::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(plan.findChild<QTimer *>());
}

TEST_F(PlanMouse, PansAndScrolls)
{
    drag(dayAt(20, 6), dayAt(15, 6));
    // The plan pans at twice the speed of the mouse: 5 days of movement scroll 10.
    EXPECT_EQ(plan.Days()->First(), 10);
    EXPECT_EQ(plan.horizontalScrollBar()->value(), 10);

    plan.Days()->setBegin(-100);
    plan.Days()->setEnd(100'000);
    // The scroll bar holds the day itself, so it must take negative values and ones beyond 16
    // bits.
    for (const int day : {-50, 70'000}) {
        plan.horizontalScrollBar()->setValue(day);
        EXPECT_EQ(plan.Days()->First(), day);
    }
    plan.Days()->setViewType(vtMonths);
    wheel(-1, Qt::ControlModifier);
    // One notch with Ctrl moves a whole 28-day month in this view.
    EXPECT_EQ(plan.Days()->First(), 70'028);

    wheel(-3);
    wheel(1);
    // The drag above selected row 6, so three rows down and one up gives 8.
    EXPECT_EQ(selectedRow(), 8);
    // With this flag the wheel scrolls the rows and leaves the selection alone. It is static, so
    // it has to be reset for the tests that follow.
    TPlan::useWinScrolling = true;
    wheel(-3);
    TPlan::useWinScrolling = false;
    EXPECT_EQ(std::pair(selectedRow(), plan.Rows()->First()), std::pair(8, 3));
}

TEST_F(PlanMouse, SizesColumns)
{
    TColumns &columns = *plan.Columns();
    // The edge at x 140 can be taken a few pixels to either side. The second drag starts at 218
    // because the first moved the next edge to 220, and it stops at the least width, 15.
    drag({143, 20}, {163, 20});
    EXPECT_EQ(columns.item(1)->Width(), 120);
    drag({218, 20}, {10, 20});
    EXPECT_EQ(columns.item(2)->Width(), 15);

    columns.item(1)->setVisible(false);
    drag({42, 20}, {52, 20});
    // With column 1 hidden, the edge at 40 belongs to column 0, and the hidden width stays
    // untouched.
    EXPECT_EQ(std::pair(columns.item(0)->Width(), columns.item(1)->Width()), std::pair(50, 120));
    columns.item(0)->setVisible(false);
    EXPECT_EQ(plan.columnEdgeAt(2), nullptr);
}

TEST_F(PlanMouse, MovesColumnsUnlessEscaped)
{
    press({90, 20});
    move({120, 20});
    // Escape ends the whole press: later moves with the button still down must not take the column
    // up again.
    test::pressKey(Qt::Key_Escape);
    move({160, 20});
    move({170, 20});
    release({170, 20});
    EXPECT_THAT(orderOf(*plan.Columns()), ElementsAre(0, 1, 2));

    drag({90, 20}, {170, 20});
    EXPECT_THAT(orderOf(*plan.Columns()), ElementsAre(0, 2, 1));
}

TEST_F(PlanMouse, TheTreeSignTogglesItsNode)
{
    Smp_Node_Ex *toggled = nullptr;
    plan.OnTreeSign = [&](PlanModel *, Smp_Node_Ex *node) { toggled = node; };
    click({100, rowY(0)});
    EXPECT_EQ(plan.Rows()->Count(), 20);
    // The sign sits near the left of column 1, which starts at x 40; the click at 100 misses it.
    click({47, rowY(0)});
    EXPECT_EQ(plan.Rows()->Count(), 22);
    EXPECT_EQ(toggled, schedule.node(0));
}

TEST_F(PlanMouse, OpensTheMenuOfWhatIsPressed)
{
    EXPECT_EQ(menuAt(dayAt(4, 1)), "work");
    EXPECT_EQ(menuAt(dayAt(4, 4)), "");
    EXPECT_EQ(menuAt(dayAt(12, 1)), "plan");
    EXPECT_EQ(plan.SelectedDay(), 12);
    EXPECT_EQ(menuAt(dayAt(20, 4)), "");
    EXPECT_EQ(plan.SelectedDay(), -1);
    EXPECT_EQ(menuAt({325, 40}, Qt::LeftButton), "days");
    // (325 - 220) / 20 is 5.25, hence day 5.
    EXPECT_EQ(plan.SelectedDay(), 5);

    plan.Days()->setFirst(100); // the works are now clamped to x 180
    EXPECT_EQ(menuAt({180, rowY(1)}), "grid");
    EXPECT_EQ(plan.SelectedWork(), nullptr);

    // The plan must notice that a menu it was given has been destroyed, and open none.
    delete plan.PopupGrid();
    EXPECT_EQ(menuAt({100, rowY(1)}), "");
    plan.setLocked(true);
    EXPECT_EQ(menuAt(dayAt(12, 1)), "");
}

TEST_F(PlanMouse, APressInTheDayStripPansAfterItsMenuUnlessTheDayHintShows)
{
    const auto closeMenu = [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu && menu->close() ? menu->title() : QString();
    };
    // The menu opens on the press, yet the move still pans: 40 pixels are 2 days, doubled to 4.
    press({325, 40});
    move({285, 40});
    release({285, 40});
    EXPECT_EQ(closeMenu(), "days");
    EXPECT_EQ(plan.Days()->First(), 4);

    // Moving here without a button brings up the day hint first, and then the same drag leaves the
    // days at 4.
    move({325, 40});
    press({325, 40});
    move({285, 40});
    release({285, 40});
    EXPECT_EQ(closeMenu(), "days");
    EXPECT_EQ(plan.Days()->First(), 4);
}

TEST_F(PlanMouse, TheButtonOfASelectedLinkOpensItsMenu)
{
    gui::ImageList images;
    plan.setImages(&images);
    schedule.addLink(1, 2);
    plan.ForceRedraw();
    // Selecting the work selects its link as well, and that gives the link its button.
    click(dayAt(4, 1));
    const QPoint button = (*plan.Links())[0]->GetButtonRect(false).toQRect().topLeft();
    EXPECT_EQ(button, QPoint(398, 114));
    EXPECT_EQ(menuAt(button, Qt::LeftButton), "link");
    EXPECT_EQ(plan.SelectedLink(), (*plan.Links())[0]);
}

TEST_F(PlanMouse, APressEndsWhenAHandlerRebuilds)
{
    // The rebuild replaces the rows and works while a press is still using them. The handler
    // allows the selection, but the press must end there, without selecting or moving anything.
    const auto rebuild = [&](auto &&...) {
        plan.ForceRedraw();
        return true;
    };
    plan.OnSelectWork = rebuild;
    drag(dayAt(4, 1), dayAt(8, 1));
    EXPECT_EQ(plan.SelectedWork(), nullptr);
    plan.OnSelectWork = nullptr;
    plan.OnSelectCell = rebuild;
    drag(dayAt(12, 2), dayAt(16, 2));
    EXPECT_EQ(plan.SelectedWork(), nullptr);
    // Row 1 remains from the first press; the second ended before it could take row 2.
    EXPECT_EQ(plan.SelectedRow(), plan.Rows()->at(1));
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(PlanMouse, HintsOnlyClippedText)
{
    schedule.tasks[2].text = QString(40, u'w');
    const auto *hint = static_cast<THint *>(plan.findChild<QWidget *>("hint"));
    move(valueCell(2));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->Caption(), schedule.tasks[2].text);
    // The hint sits one pixel up and left of the cell, whose corner is at 140 and 50 + 2 * 24 =
    // 98.
    EXPECT_EQ(hint->geometry().topLeft(), plan.viewport()->mapToGlobal(QPoint(139, 97)));
    move(valueCell(3));
    EXPECT_FALSE(hint->isVisible());
}

} // namespace
} // namespace QV

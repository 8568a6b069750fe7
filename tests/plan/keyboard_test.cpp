// Moving about with the keys, and the cell editors.
#include "plan/plan_test.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QScrollBar>

using test::pressKey;
using test::typeText;
using testing::ElementsAre;

namespace QV {
namespace {

using PlanKeys = PlanTest;

TEST_F(PlanKeys, MoveOverRowsAndColumnsToTheWork)
{
    // The steps build on each other from row 0. A page moves 9 rows, as 0 to 9 and 19 to 10 show,
    // and the moves stop at rows 0 and 19. The last step leaves row 1 selected for the checks
    // below.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Up, 0},    {Qt::Key_PageDown, 9}, {Qt::Key_End, 19},
                                             {Qt::Key_Down, 19}, {Qt::Key_PageUp, 10},  {Qt::Key_Home, 0},
                                             {Qt::Key_Down, 1}};
    for (const auto &[key, row] : steps) {
        pressKey(key);
        EXPECT_EQ(selectedRow(), row) << key;
    }

    // Column 1 is as far left as the keys go. Going right past column 2 swaps the column for the
    // row's work, and going left swaps it back.
    pressKey(Qt::Key_Left);
    EXPECT_EQ(plan.SelectedColumn()->id(), 1);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(plan.SelectedColumn(), nullptr);
    EXPECT_EQ(plan.SelectedWork(), workOf(1));
    pressKey(Qt::Key_Left);
    EXPECT_EQ(plan.SelectedColumn(), plan.Columns()->item(2));
    EXPECT_EQ(plan.SelectedWork(), nullptr);
}

TEST_F(PlanKeys, APageIsAtLeastOneRow)
{
    // The header takes 50 pixels and a row 24, so barely one row fits. A page of visible rows less
    // one would be 0 and the keys would stick.
    plan.resize(plan.width(), 80);
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(plan.Rows()->First(), 1);
}

class PlanEditors : public PlanTest {
protected:
    PlanEditors()
    {
        // Notes each reported edit as "task text=value" and answers with accepts. It does not
        // store the value, so the task's text stays "3" through repeated edits.
        plan.OnEditorExit = [this](PlanModel *, TRow *row, TColumn *, TEditorValue &value) {
            edits << Schedule::taskOf(row).text + "=" + textOf(value);
            return accepts;
        };
        // This click only selects the cell; another click on it opens the editor.
        click(valueCell(3));
    }

    static QString textOf(const TEditorValue &value)
    {
        if (value.type == etDateTime)
            return platform::toQDateTime(value.date).date().toString(Qt::ISODate);
        // The conditional turns a checked box into a number, so it reads "1".
        return value.type == etText ? value.text : QString::number(value.type == etBool ? value.checked : value.number);
    }

    void use(TEditorType type) { plan.Columns()->item(2)->setEditor(type); }

    QStringList edits;
    bool accepts = true;
};

TEST_F(PlanEditors, ReportOnlyConfirmedChanges)
{
    click(valueCell(3));
    ASSERT_TRUE(plan.ActiveEditor());
    // Column 2 spans x 140 to 200 and row 3 starts at 50 + 3 * 24 = 122. The editor is one pixel
    // smaller each way than the 60 by 24 cell.
    EXPECT_EQ(plan.ActiveEditor()->geometry(), QRect(140, 122, 59, 23));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(plan.hasFocus() && !plan.ActiveEditor());

    typeText("no");
    pressKey(Qt::Key_Escape);
    typeText("Łata");
    pressKey(Qt::Key_Tab);

    use(etNumber);
    // The number editor drops the x, so 42 is reported.
    typeText("4x2");
    pressKey(Qt::Key_Enter);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Delete); // an empty text is no number
    click(valueCell(4));
    EXPECT_EQ(selectedRow(), 4);
    EXPECT_THAT(edits, ElementsAre("3=Łata", "3=42"));
}

TEST_F(PlanEditors, NoneForReadOnlyCellsOrWhileLocked)
{
    plan.setLocked(true);
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(plan.ActiveEditor());
    // Unlocked again, so that only the read-only state can keep the editor away.
    plan.setLocked(false);
    plan.OnCellSetData = [](PlanModel *, TCell &cell) { cell.state = TCell::ReadOnly; };
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(plan.ActiveEditor());
}

TEST_F(PlanEditors, ChecksToggleAtOnce)
{
    use(etBool);
    // The letter must do nothing; the space toggles and reports without Return.
    typeText("a ");
    // The capture copies the old handler before the new one replaces it. Rebuilding inside the
    // handler checks that the toggle survives a redraw in the middle of its own report.
    plan.OnEditorExit = [this, report = plan.OnEditorExit](auto &&...arguments) {
        report(arguments...);
        plan.ForceRedraw();
        return true;
    };
    click(valueCell(3));
    EXPECT_THAT(edits, ElementsAre("3=1", "3=1"));
}

TEST_F(PlanEditors, ClosingTheCalendarConfirmsTheDate)
{
    use(etDateTime);
    QLocale::setDefault(QLocale("pl_PL"));
    schedule.tasks[3].text = "15.03.2024";
    pressKey(Qt::Key_Return);
    auto *picker = qobject_cast<QDateEdit *>(plan.ActiveEditor());
    ASSERT_TRUE(picker);
    // Five pixels from the right edge lies the button that drops the calendar down.
    QTest::mouseClick(picker, Qt::LeftButton, {}, {picker->width() - 5, 10});
    ASSERT_TRUE(picker->calendarWidget()->isVisible());
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Return);
    EXPECT_THAT(edits, ElementsAre("15.03.2024=2024-03-16"));
    EXPECT_FALSE(plan.ActiveEditor());
}

TEST_F(PlanEditors, ADateThatThePickerCannotShowStartsAtToday)
{
    use(etDateTime);
    QLocale::setDefault(QLocale("pl_PL"));
    // QDateEdit covers 14 September 1752 to the end of 9999 by default, so the first two dates
    // fall outside it, and the third text is no date.
    for (const char *text : {"1.01.1000", "1.01.10000", "soon"}) {
        schedule.tasks[3].text = text;
        pressKey(Qt::Key_Return);
        auto *picker = qobject_cast<QDateEdit *>(plan.ActiveEditor());
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->date(), QDate::currentDate()) << text;
        pressKey(Qt::Key_Escape);
    }
}

TEST_F(PlanEditors, ARefusedValueHoldsSelectionAndScrolling)
{
    accepts = false;
    typeText("x");
    click(valueCell(5));
    wheel(-1);
    plan.verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(selectedRow(), 3);
    // Neither value can be negative here, so a sum of 0 means that both stayed at 0.
    EXPECT_EQ(plan.Rows()->First() + plan.verticalScrollBar()->value(), 0);
    // The click, the wheel and the scroll bar each tried to close the editor, hence three reports.
    EXPECT_THAT(edits, ElementsAre("3=x", "3=x", "3=x"));

    accepts = true;
    // Selecting from code leaves the editor open on row 3, so the y joins the x.
    plan.SelectRow(6);
    typeText("y");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(edits.back(), "3=xy");
}

TEST_F(PlanEditors, AnEditFollowsItsRowAndEndsWithIt)
{
    typeText("x");
    // Without node 1, row 3 moves up to index 2, and the editor to 50 + 2 * 24 = 98.
    schedule.tasks[1].node.reset();
    plan.ForceRedraw();
    EXPECT_EQ(plan.ActiveEditor()->y(), 98);
    pressKey(Qt::Key_Return);

    typeText("y");
    // The edited row itself goes, so its editor closes and the y is not reported.
    schedule.tasks[3].node.reset();
    plan.ForceRedraw();
    EXPECT_FALSE(plan.ActiveEditor());
    EXPECT_THAT(edits, ElementsAre("3=x"));
}

} // namespace
} // namespace QV

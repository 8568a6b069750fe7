/*
 * Follows a date picker through a whole visit: text or keys go in, a key ends the visit or not,
 * and the date, the colour and the active control are read back. Two fixtures are used. EditForm
 * holds the picker alone and notes what a grid would be told, while TreeGridTest puts it into a
 * working grid. The display format is set before any text is given, since it decides how dates are
 * shown and read.
 */
#include "controls/edits/edit_form.h"
#include "controls/edits/qv_date_picker.h"
#include "controls/grids/tree_grid_fixture.h"

#include <QCalendarWidget>

namespace {

using test::pressKey;

using DatePicker = EditForm<QV_date_picker>;
using DateCell = TreeGridTest;

TEST_F(DatePicker, EscapeUndoesTheVisitAndEnterAndTabMoveOn)
{
    const QDate old(2023, 7, 15);
    control->setDisplayFormat("dd.MM.yy");
    control->setDate(old);
    control->set_color(FocusColors::NormBkgr, clRed);
    control->set_color(FocusColors::ActvBkgr, clYellow);
    EXPECT_EQ(control->Color(), clWindow);

    gui::setActiveControl(control);
    // The point lies to the right of the short date, so it shows the background and not a letter.
    EXPECT_EQ(test::pixelAt(*control, {150, 10}), clYellow);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(control->date(), old.addDays(1));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(control->date(), old);
    EXPECT_TRUE(control->Aborted());

    // Each lap enters the picker again because the key has just moved on to the next edit. These
    // visits also end the Aborted state that Escape left behind.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        gui::setActiveControl(control);
        pressKey(key);
        EXPECT_EQ(active(), next);
        EXPECT_EQ(control->Color(), clRed);
    }
    EXPECT_FALSE(control->Aborted());
}

TEST_F(DatePicker, ReadsTheTextOfACell)
{
    // Text that gives no usable date turns into the current day, so this is the expected result of
    // the failing cases.
    const QDate today = QDate::currentDate();
    const QDate july(2023, 7, 5);
    // The C locale has English month names, which "5 Jul 2023" needs.
    control->setLocale(QLocale::c());
    // The format guides the reading without binding it: "2023-07-05" is understood under
    // dd.MM.yyyy, and "7/5/23" means 2023 though the format has four digits. A day that does not
    // exist, such as 31 February, and the years 1000, 10000 and -23 count as no date.
    const std::tuple<const char *, const char *, QDate> cases[] = {
        {"dd.MM.yyyy", "5.7.2023", july},   {"dd.MM.yyyy", "31.02.2023", today},
        {"dd.MM.yyyy", "2023-07-05", july}, {"M/d/yyyy", "", today},
        {"M/d/yyyy", "7/5/23", july},       {"d MMM yyyy", "soon", today},
        {"d MMM yyyy", "5 Jul 2023", july}, {"dd.MM.yyyy", "1.1.1000", today},
        {"dd.MM.yyyy", "1.1.10000", today}, {"dd.MM.yyyy", "5.7.-23", today},
    };
    for (const auto &[format, text, date] : cases) {
        control->setDisplayFormat(format);
        control->setEditorValue(text, window.font());
        EXPECT_EQ(control->date(), date) << text;
    }
}

TEST_F(DatePicker, ChoosingFromTheCalendarDoesNotEndTheEdit)
{
    openInGrid("2023-07-15");
    pressKey(Qt::Key_F4);
    ASSERT_TRUE(control->calendarWidget()->isVisible());
    pressKey(Qt::Key_Right);
    // This Enter belongs to the open calendar: it picks the 16th and closes the popup. The grid
    // must not hear of it, or the cell would be left too early.
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(control->calendarWidget()->isVisible());
    EXPECT_EQ(control->date(), QDate(2023, 7, 16));
    EXPECT_TRUE(exits.empty());
}

TEST_F(DateCell, TypingStartsTheEditAndUpAndDownStayInIt)
{
    auto *picker = new QV_date_picker(&window);
    picker->setDisplayFormat("dd.MM.yyyy");
    picker->OnExit = [&](QWidget *) { b->name = picker->Text(); };
    b->name = "15.07.2023";
    grid.setColEditors(Name, picker);
    grid.setCol(Name);

    // The two digits fill the day and move on to the month, so Down turns 21.07 into 21.06. Had
    // the grid taken the key, another row would be current and the edit over.
    test::typeText("21");
    pressKey(Qt::Key_Down);
    ASSERT_EQ(grid.getActiveEditor(), picker);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(b->name, "21.06.2023");
    EXPECT_EQ(grid.getActiveEditor(), nullptr);
}

} // namespace

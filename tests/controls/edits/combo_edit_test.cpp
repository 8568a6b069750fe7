/*
 * Tests an edit field with a drop-down list, and then the list box alone. The fixture fills the
 * list, and the tests type, press keys and click as a user would, checking the text, the exit keys
 * and whether the list and the cursor override are gone. The list box tests cover the virtual
 * mode, where the texts come from a callback, and the column widths.
 */
#include "controls/edits/edit_form.h"
#include "controls/edits/qv_combo_edit.h"

#include <QApplication>
#include <QScreen>

namespace {

using test::pressKey;
using test::typeText;

class ComboEdit : public EditForm<QV_combo_edit> {
protected:
    ComboEdit()
    {
        control->setFixedHeight(24);
        control->setWantReturns(false);
        control->set_show_button(true);
        list->setItems({"Alpha", "Alpine", "Alp", "Beta"});
    }

    QV_list_box *list = control->List();
};

TEST_F(ComboEdit, CompletesOnlyWhatIsTypedInTheRightCase)
{
    enter("");
    typeText("Alp");
    // The first item in list order that starts with the typed text wins, even over the exact match
    // further down. The added tail is selected, so Backspace removes just that and must not
    // complete again.
    EXPECT_EQ(control->Text(), "Alpha");
    EXPECT_EQ(control->textCursor().selectedText(), "ha");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(control->Text(), "Alp");

    control->selectAll();
    typeText("al");
    // Completion heeds the case, and no item starts with a small a.
    EXPECT_EQ(control->Text(), "al");
    control->setText("B");
    pressKey(Qt::Key_Tab);
    gui::setActiveControl(control);
    typeText("x");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(control->Text(), "B") << "neither code, entry nor Escape completes";
}

TEST_F(ComboEdit, ASpaceCanBeTypedIntoTextThatIsKeptOnOneLine)
{
    list->setItems({"Steel beam", "Steel column"});
    control->set_flush_ret(true);
    enter("");
    typeText("Steel c");
    // After the space the text is completed to the first item. The c then replaces the selected
    // tail and leads to the second.
    EXPECT_EQ(control->Text(), "Steel column");
}

TEST_F(ComboEdit, KeysAndMouseChooseFromTheList)
{
    control->setExitAfterCloseUp(true);
    // The list opens at the item that starts with this text, Alpine, so one step down reaches Alp.
    openInGrid("Alpi");
    pressKey(Qt::Key_F4);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(control->Text(), "Alp");

    openInGrid("");
    pressKey(Qt::Key_F4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
    EXPECT_EQ(control->Text(), "Beta");
    // Choosing with Return reports that key, and choosing with the mouse reports 0.
    EXPECT_THAT(exits, testing::ElementsAre(Qt::Key_Return, 0));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(ComboEdit, EveryWayOfClosingRestoresTheCursor)
{
    int closings = 0;
    control->OnDropUp = [&](QWidget *) { ++closings; };
    // The ways are the button, a click elsewhere on the window, moving the window, and leaving by
    // Tab with the button hidden. The last one comes at the end because the button stays hidden
    // for the check after the loop.
    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(control->Button(), Qt::LeftButton); },
        [&] {
            QTest::mouseClick(&window, Qt::LeftButton, {}, {1, 1});
        },
        [&] { window.move(window.pos() + QPoint(5, 5)); },
        [&] {
            control->set_show_button(false);
            pressKey(Qt::Key_Tab);
        },
    };
    for (const auto &close : ways) {
        enter("");
        pressKey(Qt::Key_F4);
        ASSERT_TRUE(list->isVisible() && QApplication::overrideCursor());
        close();
        test::settle();
        EXPECT_FALSE(list->isVisible() || QApplication::overrideCursor());
    }
    EXPECT_EQ(closings, 4);
    control->setDroppedDown(true);
    EXPECT_FALSE(control->DroppedDown()) << "there is no button";

    control->set_show_button(true);
    control->setDroppedDown(true);
    // Destroying the control with its list open must also take back the application-wide cursor.
    delete control;
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(ComboEdit, TheListGoesAboveWhenThereIsNoRoomBelow)
{
    control->setDropDownCount(3);
    window.move(0, window.screen()->geometry().height() - 60);
    test::settle();
    control->setDroppedDown(true);
    // Three rows of font height plus 6 and 3 more pixels are higher than the 60 pixels left at the
    // bottom of the screen.
    EXPECT_EQ(list->window()->height(), 3 * (list->fontMetrics().height() + 6) + 3);
    EXPECT_LT(list->window()->geometry().bottom(), control->mapToGlobal(QPoint()).y());
}

TEST(ListBox, VirtualModeAsksOnlyForRowsInViewAndReportsEachScroll)
{
    QV_list_box list;
    std::vector<std::pair<int, int>> scrolls;
    list.OnGetData = [&](QWidget *, int index, int, std::string &text, TColor *) {
        EXPECT_TRUE(index >= list.TopIndex() && index < list.TopIndex() + 30) << index;
        text = "\xB3";
    };
    list.OnTopIndexChanged = [&](QWidget *, int from, int to) {
        scrolls.emplace_back(from, to);
        // Row 0 has scrolled out of view, so it must answer empty without calling OnGetData, whose
        // range check would fail.
        EXPECT_EQ(list.itemText(0), "");
    };
    list.set_virtual(true);
    list.set_count(1000);
    list.ResetContent();
    test::showActive(list);
    // Setting 500 a second time is no scroll, so three calls yield two reports.
    for (const int top : {500, 500, 501}) {
        list.setTopIndex(top);
        list.grab();
    }
    EXPECT_THAT(scrolls, testing::ElementsAre(std::pair(0, 500), std::pair(500, 501)));
    EXPECT_EQ(list.itemText(501), "ł");
}

TEST(ListBox, AColumnWithoutAWidthHasNone)
{
    QV_list_box list;
    list.columnCount = 3;
    // Only column 0 has a default width. The other columns answer 0, and so do the indexes below
    // and beyond the range.
    for (const int column : {-1, 0, 1, 3})
        EXPECT_EQ(list.get_col_widths(column), column == 0 ? 50 : 0);
}

} // namespace

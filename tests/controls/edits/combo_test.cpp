/*
 * Tests the combo box as a form field and as a cell editor in a grid. The form tests show that
 * filling, dropping and leaving keep the text as it is, and that typing overrides an earlier
 * choice. The grid tests let the closing of the list move the focus away, which commits the text,
 * so a choice has to be in place before the close is reported. The last test checks that a huge
 * list is painted only in part.
 */
#include "controls/edits/edit_form.h"
#include "controls/edits/qv_combo.h"

#include <QAbstractItemView>
#include <QApplication>

namespace {

using test::pressKey;
using test::typeText;

class Combo : public EditForm<QV_combo> {
protected:
    /// As a grid's owner sets it up: the list drops on entry, and closing it commits.
    void openAsChoice()
    {
        control->setStyle(csDropDownList);
        control->OnEnter = [this](QWidget *) {
            control->setItems(items);
            control->setItemIndex(0);
            control->setDroppedDown(true);
        };
        // Moving the focus to the grid fires OnExit, which records the text as it stands at that
        // moment.
        control->OnCloseUp = [this](QWidget *) { gui::setActiveControl(grid); };
        control->OnExit = [this](QWidget *) { committed << control->Text(); };
        openInGrid("Alpha");
        test::settle();
        // Opening must not commit anything, so there are as many commits as exits from earlier
        // rounds.
        ASSERT_TRUE(control->DroppedDown() && committed.size() == std::ssize(exits));
    }

    const QStringList items{"Alpha", "Alpine", "Beta"};
    QStringList committed;
};

TEST_F(Combo, FillingDroppingAndLeavingNeverChangeTheText)
{
    control->OnChange = [](QWidget *) { ADD_FAILURE() << "the user changed nothing"; };
    // The items are replaced while the field is being entered. Clearing them must neither empty
    // the text nor report a change.
    control->OnEnter = [&](QWidget *) {
        control->clear();
        control->addItem("first", 7);
        control->setItems(items);
    };
    // The samples differ from an item in case, are empty, match one, or are just the start of one.
    // None may be corrected or completed.
    for (const QString text : {"alpha", "", "Beta", "Al"}) {
        enter(text);
        EXPECT_EQ(control->lineEdit()->selectedText(), text);
        pressKey(Qt::Key_F4);
        ASSERT_TRUE(control->DroppedDown());
        pressKey(Qt::Key_Return);
        EXPECT_EQ(active(), next);
        EXPECT_EQ(control->Text(), text);
        EXPECT_EQ(control->Items(), items);
        EXPECT_FALSE(control->Changed() || control->DroppedDown());
    }
}

TEST_F(Combo, TypingIntoAnOpenListBeatsTheItemChosenBefore)
{
    control->setItems(items, {1, 2});
    enter("Alpine");
    pressKey(Qt::Key_F4);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(control->ItemIndex(), 2);
    // There are two tags for three items: the second item has 2, and the third, left without one,
    // must add 0.
    EXPECT_EQ(control->itemTag(1) + control->itemTag(2), 2);
    typeText("al");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(control->Text(), "al");
    // The typed text matches no item exactly, so the earlier choice of item 2 must not come back
    // on leaving.
    EXPECT_EQ(control->ItemIndex(), -1);
    EXPECT_EQ(active(), next);
}

TEST_F(Combo, CompletionKeepsTheTypedCase)
{
    control->setItems(items);
    control->setAutoComplete(true);
    enter("");
    typeText("alpi");
    // Just the missing tail is taken from the item. The typed small a stays.
    EXPECT_EQ(control->Text(), "alpine");
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(control->Text(), "alpi");
}

TEST_F(Combo, AChoiceIsInPlaceWhenTheListCloses)
{
    openAsChoice();
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);

    openAsChoice();
    QAbstractItemView *list = control->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    test::settle();

    openAsChoice();
    typeText("b");
    EXPECT_EQ(control->Text(), "Beta");
    // Typing had already selected Beta, but Escape restores the text from before the opening, so
    // Alpha is committed.
    pressKey(Qt::Key_Escape);

    openAsChoice();
    // Closing the popup without a choice commits the old text, with 0 as the exit key.
    QApplication::activePopupWidget()->close();
    test::settle();

    EXPECT_THAT(committed, testing::ElementsAre("Alpine", "Beta", "Alpha", "Alpha"));
    EXPECT_THAT(exits, testing::ElementsAre(Qt::Key_Return, 0, Qt::Key_Escape, 0));
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(Combo, ArrowsStayInACellEditor)
{
    control->setItems(items);
    openInGrid("Alpine");
    pressKey(Qt::Key_Up);
    // Already on the first item, the second Up must neither wrap round nor leave the editor.
    pressKey(Qt::Key_Up);
    EXPECT_EQ(control->Text(), "Alpha");
    EXPECT_EQ(active(), control);
}

TEST_F(Combo, ALongListDrawsOnlyTheRowsInView)
{
    int lastDrawn = -1;
    control->OnDrawItem = [&](QWidget *, int index, const gui::Rect &, TOwnerDrawState, gui::Canvas &) {
        lastDrawn = std::max(lastDrawn, index);
    };
    control->setStyle(csOwnerDrawFixed);
    control->setItems(QStringList(1'000'000, "item"));
    control->setDropDownCount(16);
    control->SetDropdownMinWidth(500);
    control->setDroppedDown(true);
    control->view()->grab();
    // Sixteen visible rows end at index 15. Drawing or measuring the whole million would be far
    // too slow.
    EXPECT_EQ(lastDrawn, 15);
    EXPECT_GE(control->view()->window()->width(), 500);
}

} // namespace

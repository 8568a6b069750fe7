/*
 * Checks single-line and multi-line edits key by key: which characters get in, when a visit may
 * end, and what the surrounding grid or application is told. The tests set up handlers and options
 * first, then open a visit with enter or openInGrid and send input to whatever is active. Results
 * are read from the text, the modified state and the exits that the fixture collects.
 */
#include "controls/edits/edit_form.h"
#include "controls/edits/insert_mode.h"
#include "controls/edits/keyboard.h"
#include "controls/edits/qv_multi_edit.h"

namespace {

using test::pressKey;
using test::typeText;
using LineEdit = EditForm<QV_line_edit>;
using MultiEdit = EditForm<QV_multi_edit>;

TEST_F(LineEdit, RangeAndCaseFilterWhatIsTyped)
{
    // The range holds a small "a" while the case is upper, and the letter still gets in, as "A".
    // The "b" is dropped, Backspace takes the 3, and the posted key adds 7: "12A3", "12A", "12A7".
    control->setCharRange("0123456789a");
    control->setCharCase(ecUpperCase);
    enter("");
    typeText("1b2a3");
    pressKey(Qt::Key_Backspace);
    PostKeyEx(control, Qt::Key_7, {});
    EXPECT_EQ(control->Text(), "12A7");
}

TEST_F(LineEdit, AComposedCharacterIsTypedLikeAnyOther)
{
    control->setCharRange("ó");
    // In overwrite mode a refused character must not eat the one under the caret: "é" leaves "ab"
    // alone, then "ó" replaces the "a".
    control->set_insert_mode(false);
    enter("ab");
    pressKey(Qt::Key_Home);
    for (const char *composed : {"é", "ó"}) {
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QCoreApplication::sendEvent(control, &commit);
    }
    EXPECT_EQ(control->Text(), "ób");
}

TEST_F(LineEdit, ARefusedExitKeepsTheVisitOpen)
{
    // Refuses just the text "bad", so the restored "good" can leave later on.
    control->OnExit = [&](QWidget *, bool &accept) { accept = control->Text() != "bad"; };
    control->set_color(FocusColors::ActvBorder, clRed);
    openInGrid("good");
    typeText("bad");
    pressKey(Qt::Key_Down);
    // Hiding is a way of leaving without a key. It is refused as well, so the edit has to come
    // back visible, active and still modified.
    control->hide();
    EXPECT_EQ(active(), control);
    EXPECT_TRUE(control->isVisible() && control->Modified() && exits.empty());
    EXPECT_EQ(test::pixelAt(*control, {0, 5}), clRed);

    pressKey(Qt::Key_Escape);
    EXPECT_EQ(control->Text(), "good");
    EXPECT_FALSE(control->Modified());
    // The two refused attempts left no trace; only the Escape that succeeded is reported.
    EXPECT_THAT(exits, testing::ElementsAre(Qt::Key_Escape));
}

TEST_F(LineEdit, OnlyAPlainInsertKeyGoesToTheApplication)
{
    std::vector<std::intptr_t> modes;
    OnApplicationMessage = [&](ApplicationMessage &message, bool &handled) {
        // The message carries the mode in lParam: 0 while inserting, 1 while overwriting. The edit
        // itself does not switch, so InsertMode stays true after the first key.
        EXPECT_EQ(message.message, 0x13A8u);
        modes.push_back(message.lParam);
        handled = true;
    };
    control->OnKeyDown = [](QWidget *, int &key, gui::ShiftState shift) {
        // A bare Insert must not arrive here, whereas one with Ctrl may.
        EXPECT_TRUE(key != Qt::Key_Insert || shift);
    };
    enter("");
    pressKey(Qt::Key_Insert);
    pressKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(control->InsertMode());
    control->set_insert_mode(false);
    pressKey(Qt::Key_Insert);
    EXPECT_THAT(modes, testing::ElementsAre(0, 1));
    // The handler is global and refers to the local list, so it has to go before the list does.
    OnApplicationMessage = nullptr;
}

TEST_F(LineEdit, TheButtonAnswersF4AndTheMouseOnlyWhileShown)
{
    int clicks = 0;
    control->Button()->OnClick = [&](QWidget *) { ++clicks; };
    enter("");
    // The button is still hidden, so this F4 does not count. The two clicks come from the second
    // F4 and the mouse.
    pressKey(Qt::Key_F4);
    control->set_show_button(true);
    pressKey(Qt::Key_F4);
    QTest::mouseClick(control->Button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(control->textMargins().right(), 18);
    // QRect::right names the last pixel inside, so width - 2 leaves one pixel free for the border.
    EXPECT_EQ(control->Button()->geometry().right(), control->width() - 2);
}

TEST_F(LineEdit, AHandlerMayDestroyTheEdit)
{
    // The edit dies in the middle of its own exit. The code after the handler must notice that and
    // still pass the focus on.
    control->OnExit = [](QWidget *sender, bool &) { delete sender; };
    enter("");
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(control);
    EXPECT_EQ(active(), next);
}

TEST_F(MultiEdit, KeepsItsTextUnlessToldToFlushIt)
{
    // The no-break space, the CR LF pairs and the final line break must all survive a visit in
    // which nothing was typed. QTextEdit's own plain text would turn the first into a normal
    // space.
    for (const QString text : {"a\u00A0b\r\nc", "a\nb\n"}) {
        enter(text);
        gui::setActiveControl(next);
        EXPECT_EQ(control->Text(), text);
        EXPECT_FALSE(control->Modified());
    }
    // Flushing joins the lines: the run of breaks becomes a single space, and the blanks and the
    // break at the end disappear.
    control->setText("a\r\n\r\nb  \n");
    control->set_flush_ret(true);
    EXPECT_EQ(control->toPlainText(), "a b");
}

TEST_F(MultiEdit, LinesKeepTheirAlignmentThroughANewText)
{
    control->setAlignment(taRightJustify);
    // QTextEdit keeps alignment per paragraph, so it has to be carried over to the paragraphs of
    // the new text. The final break adds no fourth line.
    control->setText("a\r\n\r\nb\r\n");
    test::settle();
    EXPECT_THAT(control->Lines(), testing::ElementsAre("a", "", "b"));
    EXPECT_GT(control->cursorRect().x(), control->width() / 2);
}

TEST_F(MultiEdit, EnterBreaksTheLineWhenWantedOrWithCtrl)
{
    control->setMaxLength(5);
    openInGrid("");
    typeText("a");
    pressKey(Qt::Key_Return);
    control->setWantReturns(false);
    // Counting starts afresh so that only the break made with Ctrl is measured.
    fits = 0;
    pressKey(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(fits, 1);
    // "a" and two breaks take three of the five characters, so "b" and "c" still fit and "d" is
    // refused.
    typeText("bcd");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(control->Text(), "a\n\nbc");
    EXPECT_THAT(exits, testing::ElementsAre(Qt::Key_Return));
}

TEST_F(MultiEdit, CtrlSwapsWhetherArrowsLeaveTheCell)
{
    // The key tried first is the one that should stay in the cell; the second, with Ctrl the other
    // way round, should leave it.
    for (const bool plainLeaves : {false, true}) {
        exits.clear();
        control->setArrowGoToNextCtrl(plainLeaves);
        openInGrid("a\nb");
        pressKey(Qt::Key_Up, plainLeaves ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(active(), control);
        pressKey(Qt::Key_Up, plainLeaves ? Qt::NoModifier : Qt::ControlModifier);
        EXPECT_THAT(exits, testing::ElementsAre(Qt::Key_Up));
    }
}

} // namespace

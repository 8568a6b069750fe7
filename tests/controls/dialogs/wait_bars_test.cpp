/*
 * Tests the waiting and progress dialogs through the bar objects, reading percentages and texts
 * back from named child widgets. The fixture replaces the dialogs' clock with a counter that the
 * tests advance by hand, so refresh intervals and time estimates need no real waiting. Other tests
 * follow the blocking of windows and timers, which starts with a bar and lasts until the outermost
 * one is destroyed.
 */
#include "controls/dialogs/wait_bars.h"
#include "controls/panels/qv_panel.h"
#include "foundation/files/qvfl.h"
#include "support/files.h"
#include "support/gui/input.h"
#include "support/paths.h"
#include "support/test.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>

#include <fcntl.h>

namespace {

std::uint32_t milliseconds = 0;

struct WaitBars : testing::Test {
    WaitBars()
    {
        // The counter is 256 ms short of zero, so a test that advances it further gets right
        // results only from unsigned differences.
        milliseconds = 0xFFFFFF00; // about to wrap round
        Tdlg_wait_bar::clock = [] { return milliseconds; };
    }

    static int shown(const Common_Bar &bar, const char *name = "progress")
    {
        return bar.dialog()->findChild<QProgressBar *>(name)->value();
    }
};

TEST_F(WaitBars, RunTheEventLoopOnChangeOnDemandOrAfterAWhile)
{
    Progress_Bar bar(200, true, FILE_ALREADY_USED);
    const auto pumps = [&](unsigned position, bool force) {
        // Turns true only if update lets the event loop run, because the posted callback has no
        // other chance before the lambda returns.
        bool ran = false;
        QObject receiver;
        platform::post(&receiver, [&] { ran = true; });
        EXPECT_TRUE(bar.update(position, force));
        return ran;
    };
    // 81 of 200 is 40.5 percent, shown as 40. Position 80 is 40 percent as well, so the later
    // calls bring no visible change and run the loop only once more than 200 ms have passed, or
    // when forced.
    EXPECT_TRUE(pumps(81, false));
    EXPECT_EQ(shown(bar), 40);
    milliseconds += 200;
    EXPECT_FALSE(pumps(80, false));
    milliseconds += 1;
    EXPECT_TRUE(pumps(80, false));
    EXPECT_TRUE(pumps(80, true));
    EXPECT_GE(bar.dialog()->width(), 500);
}

TEST_F(WaitBars, BlockWindowsAndTimersUntilTheOutermostGoesAndStopOnEscape)
{
    QWidget form;
    test::showActive(form);
    QTimer timer(&form);
    timer.start(10'000);
    {
        Progress_Bar outer(true, FILE_ALREADY_USED);
        // A second init on a living bar must not add a second block, since the destructor runs
        // just once and the timer has to be active afterwards.
        outer.init(0, true, FILE_ALREADY_USED);
        {
            const Wait_Bar inner(false, FILE_ALREADY_USED);
            // Closing the inner dialog from outside neither cancels it nor ends its modality.
            inner.dialog()->close();
            EXPECT_TRUE(inner.dialog()->update());
            EXPECT_EQ(QApplication::activeModalWidget(), inner.dialog());
        }
        EXPECT_FALSE(timer.isActive());
        // Escape is reported through the answer of the next update. The dialog stays up until its
        // owner reacts and destroys the bar.
        QTest::keyClick(outer.dialog(), Qt::Key_Escape);
        EXPECT_FALSE(outer.update(1, false));
        EXPECT_TRUE(outer.dialog()->isVisible());
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(WaitBars, StandOnRaisedPanelsWithRoomForTheirText)
{
    const MessageArguments oneLine{u"a"};
    const Wait_Bar wait(true, FILE_NOT_FOUND, oneLine);
    const Progress_Bar progress(true, FILE_NOT_FOUND, oneLine);
    const Double_Progress_Bar both(true, FILE_NOT_FOUND, oneLine);
    const auto panel = [](const Common_Bar &bar, const char *name) {
        return bar.dialog()->findChild<QV_Panel *>(name);
    };
    const auto line = [](const Common_Bar &bar, const char *name) {
        return bar.dialog()->findChild<QLabel *>(name)->fontMetrics().height();
    };
    // Every panel counts its bevel and border, whether it shows a bevel or not: 1 + 2 for the main one, 1 + 4 for
    // those inside it.
    const int strip = panel(wait, "pnl_stop")->height();
    // The fives are 1 + 4 for one side of an inner panel and the threes 1 + 2 for one side of the
    // main panel, each counted at top and bottom. The progress dialog stacks two inner panels,
    // hence 4 * 5, and the double one has that whole group twice.
    EXPECT_EQ(wait.dialog()->height(), 50 + 2 * 5 + 2 * 3 + strip);
    EXPECT_EQ(progress.dialog()->height(), line(progress, "lbl_progress") + 18 + 4 * 5 + 2 * 3 + strip);
    EXPECT_EQ(both.dialog()->height(),
              line(both, "lbl_progress_main") + line(both, "lbl_progress") + 2 * (18 + 4 * 5) + 2 * 3 + strip);

    const std::pair<const char *, bool> panels[] = {
        {"pnl_main", false}, {"pnl_stop", false},    {"pnl_progress_main", true},
        {"QV_Panel3", true}, {"pnl_progress", true}, {"pnl_progress_bar", true},
    };
    for (const auto &[name, raised] : panels) {
        QV_Panel &shown = *panel(both, name);
        // The corner pixel tells the two kinds apart: a raised panel has its highlight there, a
        // flat one its own colour.
        EXPECT_EQ(test::pixelAt(shown, {0, 0}), gui::ColorToRGB(raised ? clBtnHighlight : shown.Color())) << name;
    }
    EXPECT_EQ(test::pixelAt(*panel(wait, "pnl_wait_bar"), {0, 0}), gui::ColorToRGB(clBtnHighlight));
}

TEST_F(WaitBars, AreCentredOnTheMainFormWhereverTheUserWorks)
{
    QWidget active;
    active.setGeometry(20, 30, 200, 100);
    test::showActive(active);
    const auto centreOf = [](const Common_Bar &bar) { return bar.dialog()->frameGeometry().center(); };
    // The dialog is placed before it has a frame.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; };
    {
        const Wait_Bar bar(false, FILE_ALREADY_USED);
        // No main window exists yet, so the bar falls back to the centre of the screen and ignores
        // the active form.
        EXPECT_TRUE(near(centreOf(bar), bar.dialog()->screen()->geometry().center()));
    }
    QMainWindow main;
    main.setGeometry(300, 200, 600, 400);
    main.show();
    test::showActive(active);
    const Wait_Bar bar(false, FILE_ALREADY_USED);
    EXPECT_TRUE(near(centreOf(bar), main.frameGeometry().center()));
}

TEST_F(WaitBars, CountSteps)
{
    Progress_Bar bar(false, FILE_ALREADY_USED);
    EXPECT_FALSE(bar.update_step(false));
    // Passing a count starts a new run of four steps and is not itself a step, so the first plain
    // call shows 25.
    bar.update_step(false, 4);
    for (const int percent : {25, 50, 75, 100}) {
        EXPECT_TRUE(bar.update_step(false));
        EXPECT_EQ(shown(bar), percent);
    }
    EXPECT_FALSE(bar.update_step(false));

    // update_steps shows the steps finished before the call, so the same run reads 0 to 75 here.
    // In both styles a fifth call exceeds the count and answers false.
    bar.update_step(false, 4);
    for (const int percent : {0, 25, 50, 75}) {
        EXPECT_TRUE(bar.update_steps(1));
        EXPECT_EQ(shown(bar), percent);
    }
    EXPECT_FALSE(bar.update_steps(1));
}

TEST_F(WaitBars, EstimateTheRemainingTime)
{
    const Progress_Bar bar(true, FILE_ALREADY_USED);
    bar.dialog()->show_remaining_time = true;
    // The estimate is elapsed time * remaining percent / done percent. After 2 + 6 = 8 s at 25
    // percent that is 8 * 75 / 25 = 24 s. Only 500 ms later the text is kept although the
    // percentage has doubled. After 20 s at 10 percent it is 20 * 90 / 10 = 180 s, shown as 3 min.
    // At 0 and 100 percent there is no text.
    const struct {
        int after, percent;
        QString text;
    } steps[] = {{2000, 0, ""},
                 {6000, 25, "Pozostały szacowany czas: 24 s."},
                 {500, 50, "Pozostały szacowany czas: 24 s."},
                 {11'500, 10, "Pozostały szacowany czas: 3 min."},
                 {1000, 100, ""}};
    for (const auto &step : steps) {
        milliseconds += step.after;
        bar.dialog()->update_percent(step.percent, false);
        EXPECT_EQ(bar.dialog()->findChild<QLabel *>("lbl_remaining_time")->text(), step.text);
    }
}

TEST_F(WaitBars, TheItemMovesTheOverallBar)
{
    QWidget form;
    test::showActive(form);
    QTimer timer(&form);
    timer.start(10'000);
    Double_Progress_Bar bar(10, 4, false, FILE_ALREADY_USED);
    bar.increment_main();
    bar.update(5, false);
    EXPECT_EQ(shown(bar), 50);
    // One of four main steps is done, which is 25 percent, and half of the current item adds 12.5,
    // cut to 37.
    EXPECT_EQ(shown(bar, "progress_main"), 37);

    Double_Progress_Bar::dont_show_double_bar = true;
    // Initialising again with the flag set takes the dialog away and lifts its block, yet update
    // still answers true so that the caller's loop goes on.
    bar.init(10, 4, false, FILE_ALREADY_USED);
    Double_Progress_Bar::dont_show_double_bar = false;
    EXPECT_TRUE(bar.update(5, true));
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(timer.isActive());
    test::settle();
    EXPECT_EQ(QApplication::activeWindow(), &form);
}

TEST_F(WaitBars, FollowAFileEvenAnEmptyOne)
{
    // The position is 1 in both files: a quarter of four bytes, and already past the end of the
    // empty one, where a plain division would be by zero. A second update at an unmoved position
    // answers false.
    for (const auto &[content, percent] : {std::pair{"abcd", 25}, {"", 100}}) {
        test::writeFile(test::scratchPath("file"), content);
        const int handle = qvfl_open(test::scratchPath("file"), O_RDONLY);
        File_Progress_Bar bar(handle, FILE_ALREADY_USED);
        qvfl_lseek(handle, 1, SEEK_SET);
        EXPECT_TRUE(bar.update());
        EXPECT_EQ(shown(bar), percent);
        EXPECT_FALSE(bar.update());
        qvfl_close(handle);
    }
}

} // namespace

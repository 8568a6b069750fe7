/*
 * Checks how entering and leaving controls is reported while the focus moves by key, mouse, call,
 * hiding, popup or another window. Probes append "+name" on entry and "-name" on exit to one
 * shared log, which the tests take and empty step by step, so an expectation covers what happened
 * since the last take. The plain push button is no probe: the focus can rest on it, but it leaves
 * no entry. The window must be active before focus is tested, which is why helpers reactivate it
 * after showing something else.
 */
#include "platform/gui/control.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Holds the log by reference, so the log has to outlive the probe.
template <class Widget>
struct Probe : gui::Control<Widget> {
    Probe(QWidget *parent, const std::string &name, Log &log)
        : gui::Control<Widget>(parent)
    {
        // Lets a plain QWidget take the focus by Tab and by click as well; the base depends on the
        // template parameter, hence the explicit this.
        this->setFocusPolicy(Qt::StrongFocus);
        this->OnEnter = [name, &log](QWidget *) { log.push_back("+" + name); };
        this->OnExit = [name, &log](QWidget *) { log.push_back("-" + name); };
    }

    // The base goes first, so the exit is logged even when mayLeave then refuses.
    bool DoExit() override { return gui::Control<Widget>::DoExit() && mayLeave(); }
    bool wantsKey(int key, gui::ShiftState) const override { return key == wantedKey; }

    std::function<bool()> mayLeave = [] { return true; };
    int wantedKey = 0;
};

struct ActiveControl : testing::Test {
    ActiveControl()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : std::initializer_list<QWidget *>{edit, combo, button, grid})
            layout->addWidget(widget);
        grid->setMinimumSize(120, 40);
        // Hidden before the window is shown, so the editor starts out of reach and tests show it
        // when they need it.
        editor->hide();
        combo->addItems({"one", "two"});
        test::showActive(window);
        // Showing the window already enters the first control; taking that entry gives the tests
        // an empty log.
        EXPECT_THAT(takeLog(), ElementsAre("+edit"));
    }

    Log takeLog() { return std::exchange(log, {}); }

    void showBox()
    {
        // Registered beforehand because the message box blocks until it is closed.
        test::onNextDialog([](QWidget &box) { box.close(); });
        QMessageBox::information(&window, "title", "text");
        test::showActive(window);
    }

    // Declared before the window, so it still exists while the window deletes its child probes.
    Log log;
    QWidget window;
    Probe<QLineEdit> *edit = new Probe<QLineEdit>(&window, "edit", log);
    Probe<QComboBox> *combo = new Probe<QComboBox>(&window, "combo", log);
    QPushButton *button = new QPushButton("plain", &window);
    Probe<QWidget> *grid = new Probe<QWidget>(&window, "grid", log);
    Probe<QLineEdit> *editor = new Probe<QLineEdit>(grid, "editor", log);
};

TEST_F(ActiveControl, ExitComesOnceBeforeEnterHoweverTheFocusMoves)
{
    test::pressKey(Qt::Key_Tab);
    EXPECT_THAT(takeLog(), ElementsAre("-edit", "+combo"));
    // The button is no probe, so only the exit from the combo is logged.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_THAT(takeLog(), ElementsAre("-combo"));
    gui::selectNext(button);
    gui::selectNext(grid);
    EXPECT_TRUE(gui::setActiveControl(edit));
    EXPECT_THAT(takeLog(), ElementsAre("+grid", "-grid", "+edit"));
    // The editor is still hidden and cannot become active.
    EXPECT_FALSE(gui::setActiveControl(editor));
}

// Losing the focus to a popup, a box or another window is not an exit: the combo stays the active
// control until another one in its own window replaces it.
TEST_F(ActiveControl, PopupsBoxesAndOtherWindowsLeaveNoControl)
{
    gui::setActiveControl(combo);
    takeLog();
    combo->showPopup();
    test::settle();
    combo->hidePopup();
    showBox();
    QLineEdit other;
    test::showActive(other);
    EXPECT_THAT(log, IsEmpty());

    // Changes the active control of a window in the background: the handlers run at once, the
    // other window stays active, and the real focus arrives without more entries when this window
    // returns.
    gui::setActiveControl(edit);
    EXPECT_THAT(takeLog(), ElementsAre("-combo", "+edit"));
    EXPECT_EQ(QApplication::activeWindow(), &other);
    test::showActive(window);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ActiveControl, RefusalKeepsTheFocusAndSwallowsTheClick)
{
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    edit->mayLeave = [] { return false; };
    QTest::mouseClick(button, Qt::LeftButton);
    // Hiding a focused control would push the focus on, so a refusal has to keep it visible too.
    edit->hide();
    EXPECT_TRUE(edit->isVisible());

    // Opening a box inside the question moves the focus while an exit is being decided, which must
    // not start a second exit.
    edit->mayLeave = [this] {
        showBox();
        return false;
    };
    EXPECT_FALSE(gui::setActiveControl(combo));
    // One exit for each attempt: the click, the hiding and the call.
    EXPECT_THAT(takeLog(), ElementsAre("-edit", "-edit", "-edit"));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(clicks, 0);

    edit->mayLeave = [] { return true; };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Entering a child enters its container first; hiding the child logs its exit alone, as the
// container was never left.
TEST_F(ActiveControl, AContainerStaysEnteredForItsEditorAndGetsTheFocusBack)
{
    editor->show();
    gui::setActiveControl(editor);
    EXPECT_THAT(takeLog(), ElementsAre("-edit", "+grid", "+editor"));
    editor->hide();
    EXPECT_THAT(takeLog(), ElementsAre("-editor"));
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(ActiveControl, HandlersMayRedirectTheFocusThrowOrDeleteTheTarget)
{
    // Replaces the logging handler, so this exit leaves no "-edit" below.
    edit->OnExit = [this](QWidget *) { gui::setActiveControl(grid); };
    // False because the handler sent the focus to the grid instead of the requested combo.
    EXPECT_FALSE(gui::setActiveControl(combo));
    EXPECT_THAT(takeLog(), ElementsAre("+grid"));

    // An exception while leaving does not count as a refusal: the move to the combo still
    // succeeds.
    grid->mayLeave = []() -> bool { throw std::runtime_error("expected by the test"); };
    EXPECT_TRUE(gui::setActiveControl(combo));
    // The target vanishes during the exit, so the call must notice that and report failure; edit
    // dangles from here on.
    combo->OnExit = [this](QWidget *) { delete edit; };
    EXPECT_FALSE(gui::setActiveControl(edit));
}

TEST_F(ActiveControl, KeysCanBeConsumedReplacedAndKeptFromShortcuts)
{
    edit->OnKeyDown = [](QWidget *, int &key, gui::ShiftState) { key = key == Qt::Key_B ? 0 : key; };
    // Of "abcd", b is dropped at key down, c is dropped here and d is replaced, which leaves "aś".
    edit->OnKeyPress = [](QWidget *, char16_t &c) { c = c == u'c' ? 0 : c == u'd' ? u'ś' : c; };
    test::typeText("abcd");
    EXPECT_EQ(edit->text(), "aś");

    int triggered = 0;
    window.addAction("ok", QKeySequence(Qt::Key_Return), [&] { ++triggered; });
    test::pressKey(Qt::Key_Return);
    // Once the control wants Return, the second press no longer reaches the window's shortcut, so
    // the count stays at 1.
    edit->wantedKey = Qt::Key_Return;
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ActiveControl, AnEditorsUnusedKeysDoNotReachItsContainer)
{
    // Qt passes a key that a widget ignores on to its parent, so an unused Page Down would arrive
    // here if nothing stopped it.
    grid->OnKeyDown = [](QWidget *, int &, gui::ShiftState) { ADD_FAILURE(); };
    editor->show();
    gui::setActiveControl(editor);
    test::pressKey(Qt::Key_PageDown);
}

} // namespace

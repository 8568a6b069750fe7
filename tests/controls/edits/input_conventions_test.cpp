// What holds for every input control.
#include "controls/edits/edit_form.h"
#include "controls/edits/qv_combo.h"
#include "controls/edits/qv_multi_edit.h"

#include <QAction>

namespace {

using test::pressKey;
using test::typeText;

// Without this setting Enter would break the line, and the tests shared with the one-line controls
// expect it to move on.
struct OneLineMultiEdit : QV_multi_edit {
    explicit OneLineMultiEdit(QWidget *parent)
        : QV_multi_edit(parent)
    {
        setWantReturns(false);
    }
};

template <class Control>
using Input = EditForm<Control>;
using Controls = testing::Types<QV_line_edit, OneLineMultiEdit, QV_combo>;
// Runs each test below once per control. The base class depends on the type, which is why its
// members are reached through this.
TYPED_TEST_SUITE(Input, Controls);

TYPED_TEST(Input, EscapeUndoesTheVisitAndEnterMovesOn)
{
    auto &input = *this->control;
    input.set_color(FocusColors::ActvBkgr, clYellow);
    this->enter("old");
    EXPECT_EQ(test::pixelAt(input, {150, 10}), clYellow);
    // Entering selects the whole text, so typing replaces "old" and does not add to it.
    typeText("new");
    EXPECT_EQ(input.Text(), "new");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(input.Text(), "old");
    EXPECT_TRUE(input.Aborted());

    // Escape restores the text but does not end the visit outside a grid. The restored text is
    // selected again, so "x" takes its place.
    typeText("x");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(input.Text(), "x");
    EXPECT_EQ(this->active(), this->next);
    EXPECT_EQ(test::pixelAt(input, {150, 10}), clWhite);
    gui::setActiveControl(&input);
    EXPECT_FALSE(input.Aborted());
}

TYPED_TEST(Input, OverwriteReplacesACharacterOrTheSelection)
{
    auto &input = *this->control;
    input.set_insert_mode(false);
    this->enter("abc");
    // With the caret behind "a", "x" replaces "b". Then "y" replaces "c", and "z" is appended
    // because nothing is left to overwrite.
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Right);
    typeText("x");
    EXPECT_EQ(input.Text(), "axc");
    typeText("yz");
    EXPECT_EQ(input.Text(), "axyz");
    pressKey(Qt::Key_Left, Qt::ShiftModifier);
    pressKey(Qt::Key_Left, Qt::ShiftModifier);
    // A selection goes as a whole: "q" replaces both "y" and "z", not just one character.
    typeText("q");
    EXPECT_EQ(input.Text(), "axq");

    // The type is a template parameter, so a control without setReadOnly skips this part and still
    // compiles.
    if constexpr (requires { input.setReadOnly(true); }) {
        input.setReadOnly(true);
        pressKey(Qt::Key_Home);
        typeText("r");
        EXPECT_EQ(input.Text(), "axq");
    }
}

TYPED_TEST(Input, InAGridItKeepsItsKeysFromShortcutsAndReportsTheOneThatLeftIt)
{
    QAction command(&this->window);
    // Qt offers a key to shortcuts before the focused control gets it, unless the control claims
    // it first. Any key that slips through sets off the failure below.
    command.setShortcuts({Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete});
    this->window.addAction(&command);
    QObject::connect(&command, &QAction::triggered, [] { ADD_FAILURE() << "the window took the key"; });

    const std::vector<int> keys{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape};
    for (const int key : keys) {
        this->openInGrid("cell");
        // The cell's text is selected on opening, so Delete empties it. Enter and Tab keep the
        // empty text, while Escape brings "cell" back.
        pressKey(Qt::Key_Delete);
        pressKey(Qt::Key(key));
        EXPECT_EQ(this->control->editorText(), key == Qt::Key_Escape ? "cell" : "");
        EXPECT_TRUE(this->control->isHidden());
        EXPECT_EQ(this->active(), this->grid);
    }
    EXPECT_EQ(this->exits, keys);

    this->openInGrid("cell");
    this->control->hide();
    // Leaving without a key is reported as 0, behind the three exits already recorded.
    EXPECT_THAT(this->exits, testing::ElementsAre(keys[0], keys[1], keys[2], 0));

    // The pointer in the fixture becomes null on deletion, so the address is kept beforehand. It
    // is only compared, not followed.
    const QWidget *address = this->control;
    delete this->control;
    EXPECT_EQ(this->removed, address);
}

} // namespace

/*
 * Drives in-place editing of a tree grid with synthetic keys, clicks and wheel turns, then checks
 * the nodes, the current cell and the active editor. The attached editors write into the current
 * node when they are left, so a text found in the right node shows that the exit ran before the
 * grid moved on. Most tests start on row 1, the node b, in the Name column, and read the outcome
 * through current(), which gives a column id and a row.
 */
#include "controls/edits/qv_combo.h"
#include "controls/edits/qv_number_edit.h"
#include "controls/grids/tree_grid_fixture.h"
#include "platform/core/error.h"
#include "platform/core/format_settings.h"

using testing::ElementsAre;

namespace {

// Name is a column id but serves as a position here, which works because setUpGrid lists the
// columns in id order and nothing has moved them yet.
class GridEditing : public TreeGridTest {
protected:
    GridEditing()
    {
        attachEditors();
        grid.setCol(Name);
    }
};

// With an empty text the && stops before the base DoExit, so the refusal comes without any of the
// base class's exit work.
struct StubbornEdit : QV_line_edit {
    bool DoExit() override { return !text().isEmpty() && QV_line_edit::DoExit(); }
};

TEST_F(GridEditing, TypingOpensTheEditorAndKeysLeaveIt)
{
    // A plus sign neither opens the editor nor expands b: further down, row 2 is still a.
    test::typeText("+");
    EXPECT_EQ(grid.getActiveEditor(), nullptr);
    test::typeText("new");
    ASSERT_EQ(grid.getActiveEditor(), nameEdit);
    const gui::Rect cell = grid.CellRect(Name, 1);
    // The editor starts at the node's indent, not at the cell's edge. QRect::right() is the last
    // pixel inside, while cell.right lies just past the cell, so the editor also covers the
    // column's line.
    EXPECT_EQ(nameEdit->x(), cell.left + grid.GetNodeOffset(b, true) - 3);
    EXPECT_EQ(nameEdit->geometry().right(), cell.right);

    test::pressKey(Qt::Key_Tab);
    EXPECT_EQ(b->name, "new");
    EXPECT_EQ(current(), std::pair(+Note, 1));
    EXPECT_TRUE(grid.hasFocus());

    const auto edit = [this](const QString &text, Qt::Key exitKey) {
        test::typeText(text);
        test::pressKey(exitKey);
        EXPECT_FALSE(grid.EditorMode());
        return current();
    };
    // Only Name and Note have editors, so Return in Note wraps to Name of the next row. Escape
    // also moves on but drops the text, which is why a->name is still "a" at the end. In the last
    // cell Tab has nowhere to go and stays.
    EXPECT_EQ(edit("x", Qt::Key_Return), std::pair(+Name, 2));
    EXPECT_EQ(edit("y", Qt::Key_Escape), std::pair(+Note, 2));
    EXPECT_EQ(edit("z", Qt::Key_Down), std::pair(+Note, 3));
    EXPECT_EQ(edit("last", Qt::Key_Tab), std::pair(+Note, 3));
    EXPECT_THAT((QStringList{b->note, a->name, a->note, c->note}), ElementsAre("x", "a", "z", "last"));
}

TEST_F(GridEditing, ACharacterOfTheEightBitCodePageOpensTheEditor)
{
    // The characters expected to open the editor all exist in Windows-1250, the no-break space
    // included; ñ and ж do not.
    for (const auto &[character, opens] : {std::pair{u"Ł", true},
                                           {u"ś", true},
                                           {u"ż", true},
                                           {u"€", true},
                                           {u"ä", true},
                                           {u"ñ", false},
                                           {u"ж", false},
                                           {u"\u00A0", true}}) {
        const QString typed = QString::fromUtf16(character);
        test::typeText(typed);
        EXPECT_EQ(grid.getActiveEditor() == nameEdit, opens) << qPrintable(typed);
        if (opens) {
            EXPECT_EQ(nameEdit->text(), typed);
            test::pressKey(Qt::Key_Escape);
            // Escape has moved the current cell on to Note, so the next character needs the way
            // back to Name.
            grid.MoveCurrent(grid.get_col_nr(Name), 1);
        }
    }
}

TEST_F(GridEditing, TheSearchSkipsHiddenColumnsAndReportsOnlyItsEnd)
{
    grid.setColHidden(Note, true);
    std::vector<std::pair<int, int>> reported;
    grid.OnSelectCell = [&](gui::BaseGrid *, int col, int row, bool &) { reported.emplace_back(col, row); };
    test::pressKey(Qt::Key_F2);
    test::pressKey(Qt::Key_Tab);
    // With Note hidden, the next cell with an editor is Name in row 2. The cells passed over on
    // the way must not be reported.
    EXPECT_THAT(reported, ElementsAre(std::pair(+Name, 2)));

    // Answering with the cell it was given leaves the search no target. The first Return opens row
    // 2, where "a" replaces the "b" loaded before, and the second closes the editor without
    // moving.
    grid.OnSelectNextCell = [](QV_editors_grid *, int col, int row, int &newCol, int &newRow, int) {
        newCol = col;
        newRow = row;
    };
    test::pressKey(Qt::Key_Return);
    ASSERT_EQ(nameEdit->text(), "a");
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(current(), std::pair(+Name, 2));
    EXPECT_EQ(grid.getActiveEditor(), nullptr);
}

TEST_F(GridEditing, AClickElsewhereCommitsUnlessTheEditorRefuses)
{
    click(centerOf(Name, 1));
    test::typeText("kept");
    click(centerOf(Kind, 3));
    EXPECT_EQ(b->name, "kept");
    EXPECT_EQ(current(), std::pair(+Kind, 3));

    auto *stubborn = new StubbornEdit;
    grid.setColEditors(Kind, stubborn);
    test::pressKey(Qt::Key_Return);
    // Emptying the text makes DoExit refuse. The click, setRow and the wheel are three separate
    // ways out of the row, and one that bypassed the editor would change the current cell.
    stubborn->clear();
    click(centerOf(Name, 1));
    grid.setRow(1);
    turnWheel(120);
    EXPECT_EQ(current(), std::pair(+Kind, 3));
    EXPECT_EQ(grid.getActiveEditor(), stubborn);
}

TEST_F(GridEditing, ADoubleClickOpensACombo)
{
    auto *combo = new QV_combo(&window);
    combo->setItems(QStringList{"leaf", "node"});
    grid.setColEditors(Kind, combo);
    grid.setDblClickActivateEditor(true);
    doubleClick(centerOf(Kind, 2));
    ASSERT_EQ(grid.getActiveEditor(), combo);
    // OnCellData gives every node the text "node" in Kind, so the combo has to open on its second
    // item.
    EXPECT_EQ(combo->Text(), "node");
    EXPECT_TRUE(combo->geometry().contains(centerOf(Kind, 2)));
    test::pressKey(Qt::Key_Tab);
    EXPECT_EQ(current(), std::pair(+Note, 2));
}

TEST_F(GridEditing, ANumberEditReadsEveryRowByItsOwnFormat)
{
    // The dot groups thousands here: "1.234" reads as 1234, and 5678 is written back as "5.678".
    platform::formatSettings() = {u',', u'.'};
    auto *number = new QV_number_edit(&window);
    number->set_format("#,##0");
    // The text goes to whichever node is current, so the exit has to run before Down changes the
    // row; otherwise "5.678" would land in a.
    number->OnExit = [&](QWidget *, bool &) { NamedNode::of(grid.get_current_node())->note = number->Text(); };
    grid.setColEditors(Note, number);
    b->note = a->note = "1.234";
    grid.MoveCurrent(grid.get_col_nr(Note), 1);

    test::pressKey(Qt::Key_F2);
    ASSERT_EQ(grid.getActiveEditor(), number);
    EXPECT_EQ(number->Value(), 1234);
    number->set_value(5678);
    test::pressKey(Qt::Key_Down);
    EXPECT_EQ(b->note, "5.678");

    test::pressKey(Qt::Key_F2);
    ASSERT_EQ(grid.getActiveEditor(), number);
    // The editor is shared by all rows, so the 5678 entered for b must not linger when it opens on
    // a.
    EXPECT_EQ(number->Value(), 1234);
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(a->note, "1.234");
}

TEST_F(GridEditing, CellDataDecidesWhatOpens)
{
    std::vector<void *> customRequests;
    int boxClicks = 0;
    adjustCell = [](GridCellData &cell) {
        if (cell.colId == Name)
            cell.DisableEditor();
        if (cell.colId == Note)
            cell.AddStateFlag(CellState::Checkbox);
        if (cell.colId == Kind && cell.forEditor)
            cell.InvokeCustomEditor();
    };
    grid.OnCustomEditor = [&](QV_standard_grid *, GridEditorCell &cell) { customRequests.push_back(cell.data); };
    grid.OnCheckboxClick = [&](QV_standard_grid *, GridCellData &) { ++boxClicks; };
    grid.setDblClickActivateEditor(true);

    test::typeText("x");
    doubleClick(centerOf(Note, 1));
    test::pressKey(Qt::Key_Space);
    // doubleClick sends a click and then a double click, which makes two, and Space adds the
    // third. The "x" typed in Name adds nothing.
    EXPECT_EQ(boxClicks, 3);
    EXPECT_FALSE(grid.EditorMode());

    grid.MoveCurrent(Kind, 2);
    grid.ShowEditor();
    // The request is not made inside ShowEditor but arrives by the time settle returns.
    EXPECT_TRUE(customRequests.empty());
    test::settle();
    // The cell's data points at the Smp_Node part of the node, hence the cast before the addresses
    // are compared as void pointers.
    EXPECT_THAT(customRequests, ElementsAre(static_cast<Smp_Node *>(a)));
}

TEST_F(GridEditing, EditorsStayAttachedWhileColumnsMove)
{
    test::typeText("pending");
    grid.ExchangeColumns(Name, Note, true);
    EXPECT_EQ(b->name, "pending");
    grid.set_to_default();
    test::settle();

    EXPECT_THROW(grid.setColEditors(Name, &window), platform::Error);
    // No column has the id 17. The loop below shows that this call does not take nameEdit away
    // from Name.
    grid.setColEditors(17, nameEdit);
    for (const int column : {Name, Note}) {
        grid.MoveCurrent(column, 2);
        test::typeText("q");
        ASSERT_EQ(grid.getActiveEditor(), column == Name ? nameEdit : noteEdit);
        test::pressKey(Qt::Key_Return);
        EXPECT_EQ(grid.getActiveEditor(), nullptr);
    }

    delete noteEdit;
    EXPECT_EQ(grid.getColEditors(Note), nullptr);
}

TEST_F(GridEditing, ExpandingAllStoresAnOpenEditInItsOwnNode)
{
    grid.setRow(2);
    test::typeText("new");
    // Expanding moves a from row 2 to row 5 and puts b2 in row 2. The edit must be stored before
    // that, or "new" would end up in b2.
    grid.change_all_state(true);
    gui::setActiveControl(&grid);
    EXPECT_THAT(rowNames(), ElementsAre("b", "b2", "b1", "b1x", "new", "c"));
}

} // namespace

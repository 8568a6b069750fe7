/*
 * Exercises the columns of a grid: their widths, order and visibility, the menu and dialog that
 * change them, the file that stores them and the view a screen reader gets. Most changes are made
 * through real mouse and key events on the grid of the shared fixture. A column has a fixed id and
 * a current position, and the tests check that widths, editors and sorting follow the id when
 * positions change. The save dialog and the layout store are shared by all grids through static
 * pointers.
 */
#include "controls/grids/export/qv_save_dialog.h"
#include "controls/grids/grids_config.h"
#include "controls/grids/tree_grid_fixture.h"
#include "foundation/text/localization.h"
#include "support/files.h"
#include "support/gui/menus.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QTreeWidget>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ColumnGrid : public TreeGridTest {
protected:
    /// "Id:width" in the order of the screen; the align column's width is left out.
    static QString layoutOf(const QV_column_grid &target)
    {
        QStringList columns;
        for (int position = 0; position < target.ColCount(); ++position) {
            const int id = target.get_col_id(position);
            // The width of the align column follows from the space the others leave, so a fixed
            // number would tie the tests to the size of the grid.
            const QString width = id == target.getAlignColId() ? "*" : QString::number(target.ColWidths(position));
            columns << target.Columns().item(id)->Id + ":" + width;
        }
        return columns.join(u' ');
    }

    void openGridMenu() { click({5, 5}); }

    const QString defaultLayout = "0:24 No:40 Name:* Kind:60 Note:90";
    const QString file = QDir::home().filePath("grids.xml");
};

TEST_F(ColumnGrid, TheAlignColumnTakesTheSpareWidth)
{
    // CellRect gives the last pixel inside the cell, hence the added one.
    const auto rightEdge = [this] { return grid.CellRect(Note, 0).right + 1; };
    EXPECT_EQ(rightEdge(), grid.ClientWidth());

    const int border = grid.CellRect(Number, 0).right;
    // Going 37 pixels to the left would leave 3 of the 40, so the width stops at the minimum and
    // the align column takes up the rest.
    drag({border, 5}, {border - 37, 5});
    EXPECT_EQ(grid.ColWidths(Number), QV_standard_grid::minColumnWidth);
    EXPECT_EQ(rightEdge(), grid.ClientWidth());

    grid.resize(150, 200);
    // In a grid 150 pixels wide the fixed widths leave less than this, so the align column stops
    // at its own minimum and the columns no longer fit.
    EXPECT_EQ(grid.ColWidths(Name), 80);
    grid.setAlignColMinWidth(0);
    grid.setAlignColId(Name);

    grid.resize(500, 200);
    test::settle();
    grid.Columns().item(Name)->Align = true;
    grid.Columns().item(Note)->Align = true;
    grid.setAlignColId(INIT_GRID::SharedAlignCols);
    // An odd number of spare pixels cannot be halved, so the two columns may differ by one.
    EXPECT_NEAR(grid.ColWidths(Name), grid.ColWidths(Note), 1);
    EXPECT_EQ(rightEdge(), grid.ClientWidth());
}

TEST_F(ColumnGrid, WhatBelongsToAColumnMovesWithIt)
{
    attachEditors();
    grid.setSortColId(Number);
    grid.setColWidths(Kind, 70);
    // Hiding goes by id, whereas widths go by position. The width of 70 is remembered and comes
    // back when the column is shown further down.
    grid.setColHidden(Kind, true);
    // Takes No from position 1 to 4, and the columns between move one to the left.
    grid.MoveColumn(1, 4);
    EXPECT_EQ(layoutOf(grid), "0:24 Name:* Kind:-1 Note:90 No:40");
    // The sort column is stored as an id, so its position follows the move.
    EXPECT_EQ(grid.SortColNumber(), 4);
    EXPECT_EQ(grid.getEditorForCell(3, 1), noteEdit);
    EXPECT_EQ(grid.GetCellText(1, 1), "b");

    // Swaps Name at position 1 with the hidden Kind at position 2.
    grid.ExchangeColumns(1, 2, true);
    grid.setColHidden(Kind, false);
    EXPECT_EQ(layoutOf(grid), "0:24 Kind:70 Name:* Note:90 No:40");
    grid.set_to_default();
    EXPECT_EQ(layoutOf(grid), defaultLayout);
    EXPECT_EQ(grid.SortColNumber(), Number);

    // Ids without a column must change nothing, and asking about them answers "hidden". With five
    // columns, 5 is the first beyond the end.
    for (const int unknown : {-1, -2, 5}) {
        grid.set_width(unknown, 33);
        grid.ColDisable(unknown, true);
        EXPECT_TRUE(grid.getColHidden(unknown));
    }
    EXPECT_EQ(layoutOf(grid), defaultLayout);
}

TEST_F(ColumnGrid, ArrowsPassOverHiddenColumnsAndRows)
{
    grid.setColHidden(Number, true);
    grid.setColHidden(Kind, true);
    grid.setRowHeights(2, -1);
    // The base grid counts the hidden column next to the fixed one as fixed too, which keeps the
    // current cell out of it. The grid's own count leaves it out.
    EXPECT_EQ(std::pair(grid.FixedCols(), grid.BaseGrid::FixedCols()), std::pair(1, 2));
    // Only Name and Note can be reached. Right at the end of row 1 goes on to row 3, since row 2
    // is hidden, and on the last cell it does nothing.
    const std::tuple<Qt::Key, int, int> steps[] = {
        {Qt::Key_Right, Note, 1}, {Qt::Key_Right, Name, 3}, {Qt::Key_Right, Note, 3},
        {Qt::Key_Right, Note, 3}, {Qt::Key_Left, Name, 3},  {Qt::Key_Up, Name, 1},
    };
    for (const auto &[key, col, row] : steps) {
        test::pressKey(key);
        EXPECT_EQ(current(), std::pair(col, row));
    }
}

TEST_F(ColumnGrid, RowsAreDraggedUnlessVetoed)
{
    std::vector<std::pair<int, int>> moves;
    grid.setOptions(grid.Options() | goRowMoving);
    grid.OnRowMoved = [&](gui::BaseGrid *, int from, int to) { moves.emplace_back(from, to); };
    // Each veto stops one of the drags: the second starts on row 2, and the third would end there.
    // Only the move from 1 to 3 is left.
    grid.OnCanDragRow = [](QV_column_grid *, int origin, int, QPoint &, bool &allow) { allow = origin != 2; };
    grid.OnCanDropRow = [](QV_column_grid *, int, int target, QPoint &, bool &allow) { allow = target != 2; };
    for (const auto &[from, to] : {std::pair{1, 3}, {2, 1}, {1, 2}})
        drag(centerOf(Kind, from), centerOf(Kind, to));
    EXPECT_THAT(moves, ElementsAre(std::pair(1, 3)));
}

TEST_F(ColumnGrid, ExportIsOfferedAsTheSettingStandsWhenTheMenuOpens)
{
    QV_save_dialog dialog;
    QV_column_grid::SaveDialog = &dialog;
    // The action is looked up once; its state is brought up to date each time the menu opens, not
    // when the setting changes.
    const QAction &item = *grid.gridMenu().findChild<QAction *>("itemExport");
    for (const bool enabled : {false, true}) {
        QV_column_grid::EnableExport = enabled;
        openGridMenu();
        ASSERT_FALSE(test::menuEntries().isEmpty());
        EXPECT_EQ(item.isEnabled(), enabled);
        QApplication::activePopupWidget()->close();
    }
    // The pointer is shared by all grids and must not outlive the local dialog.
    QV_column_grid::SaveDialog = nullptr;
}

TEST_F(ColumnGrid, AScreenReaderThatReadsEveryCellLeavesNoTrail)
{
    for (int index = 0; index < 1000; ++index)
        add(c, "n");
    grid.select_node(c, true);
    QAccessibleTableInterface &table = *QAccessible::queryAccessibleInterface(&grid)->tableInterface();
    // Only the id is kept, since the object behind it may be dropped while the other rows are
    // read.
    const QAccessible::Id first = QAccessible::uniqueId(table.cellAt(1, Name));
    QString last;
    for (int row = 1; row < grid.RowCount(); ++row)
        last = table.cellAt(row, Name)->text(QAccessible::Name);
    EXPECT_EQ(last, "n");
    // The early cell has been released by now, so reading a long table does not pile up objects.
    // Asking for it again builds a new one with the same text.
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(table.cellAt(1, Name)->text(QAccessible::Name), "b");
}

TEST_F(ColumnGrid, LayoutsComeBackFromTheFile)
{
    {
        // Leaving this block destroys the store, which also clears the shared pointer. The file
        // has to be complete by then.
        config::GridsConfig store(file);
        QV_column_grid::GridsConfig = &store;
        grid.ExchangeColumns(Number, Note, true);
        // The width needs the position, so the id is translated after the exchange.
        grid.setColWidths(grid.get_col_nr(Kind), 75);
        grid.setColHidden(Kind, true);
        openGridMenu();
        test::chooseMenuEntry(GetLocalizationText(TXT_GRID_ONE_ROW_LIST));
    }
    EXPECT_EQ(QV_column_grid::GridsConfig, nullptr);
    EXPECT_THAT(test::readFile(file).toStdString(), HasSubstr("OneLineList"));

    config::GridsConfig store(file);
    QV_column_grid::GridsConfig = &store;
    QV_tree_grid second;
    // The store is already in place here, because a grid picks up its saved layout while it is set
    // up.
    setUpGrid(second);
    EXPECT_EQ(layoutOf(second), "0:24 Note:90 Name:* Kind:-1 No:40");
    EXPECT_TRUE(second.OneLineList());
    second.setColHidden(Kind, false);
    // A hidden column is stored together with its width, so showing it gives 75 and not the
    // default 60.
    EXPECT_EQ(second.ColWidths(Kind), 75);
    // Both grids share one entry, so the second has not added its own.
    EXPECT_EQ(store.Grids()->count(), 1);
}

TEST_F(ColumnGrid, ALayoutThatDoesNotMatchIsRepaired)
{
    attachEditors();
    config::Grid layout;
    // Gives Name a plain width, which is why 70 appears below and no star.
    layout.AlignCol = false;
    // "Gone" has no column and is skipped, and of the two entries for "Note" the first counts. No
    // and Kind are missing, so they keep their widths and their places 1 and 3; the columns that
    // are listed fill places 0, 2 and 4 in the order of the layout.
    for (const auto &[id, width] : {std::pair{"0", 20}, {"Note", 50}, {"Gone", 1}, {"Note", 2}, {"Name", 70}}) {
        config::Column *entry = layout.Columns()->Add();
        entry->Id = id;
        entry->Width = width;
    }
    grid.SetColumnsFromGridData(&layout);
    EXPECT_EQ(layoutOf(grid), "0:20 No:40 Note:50 Kind:60 Name:70");
    EXPECT_EQ(layout.Columns()->count(), 5);
    EXPECT_EQ(grid.getEditorForCell(4, 1), nameEdit);

    // A column without a description has neither caption nor entry.
    grid.OnCellData = {};
    grid.setColCount(6);
    grid.SetColumnsToGridData(&layout);
    EXPECT_EQ(layout.Columns()->count(), 5);
    EXPECT_EQ(grid.GetCellText(5, 0), "");
}

TEST_F(ColumnGrid, TheDialogShowsHidesAndMovesColumns)
{
    // A disabled column is hidden and not offered in the dialog, so the list below has four rows
    // for five columns.
    grid.ColDisable(Number, true);
    bool closed = false;
    grid.OnColumnDialogClose = [&](QV_column_grid *) { closed = true; };
    test::onNextDialog([&](QWidget &dialog) {
        auto &list = *dialog.findChild<QTreeWidget *>("list");
        const auto press = [&](const char *name) { dialog.findChild<QAbstractButton *>(name)->click(); };
        const auto toggle = [&](int index) {
            // The click goes to the left edge of the row, where the check box is, as a user would
            // do it.
            const int y = list.visualItemRect(list.topLevelItem(index)).center().y();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {10, y});
        };
        const auto names = [&] {
            QStringList texts;
            for (int index = 0; index < list.topLevelItemCount(); ++index)
                texts << list.topLevelItem(index)->text(1);
            return texts;
        };
        EXPECT_THAT(names(), ElementsAre("Zaznaczenie", "Name", "Kind of node", "Note"));
        // The first row is current and cannot go higher, so the order stays. Unchecking Name has
        // no effect either, because it is the align column; only Kind disappears. The grid shows
        // this before the dialog is confirmed.
        press("btn_move_up");
        toggle(1);
        toggle(2);
        EXPECT_EQ(layoutOf(grid), "0:24 No:-1 Name:* Kind:-1 Note:90");
        press("btn_default");
        EXPECT_EQ(layoutOf(grid), "0:24 No:-1 Name:* Kind:60 Note:90");

        // Hides Kind again and makes it the current row, the one the move buttons act on.
        toggle(2);
        press("btn_dolicz");
        press("btn_move_down");
        // Kind is already last after the first press, so this one changes nothing.
        press("btn_move_down");
        EXPECT_THAT(names(), ElementsAre("Zaznaczenie", "Name", "Note", "Kind of node"));
        press("btn_ok");
    });
    openGridMenu();
    test::chooseMenuEntry(GetLocalizationText(TXT_GRID_CHOOSE_COLUMNS));
    EXPECT_TRUE(closed);
    // The button "btn_dolicz" has switched the align column off.
    EXPECT_EQ(grid.getAlignColId(), -1);
    // The disabled column still holds position 1, so Kind is at 4 although it is the fourth row in
    // the list.
    EXPECT_EQ(grid.get_col_nr(Kind), 4);
    EXPECT_TRUE(grid.getColHidden(Kind));
}

TEST_F(ColumnGrid, ScreenReadersReadItAsATable)
{
    // Neither the leading character nor the tags may be read aloud; only "a" is left.
    a->name = "\u0163<b>a</b>";
    grid.MoveCurrent(Name, 2);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_EQ(accessible->role(), QAccessible::Table);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Test");
    QAccessibleInterface *cell = accessible->tableInterface()->cellAt(2, Name);
    // The first reading names the column as well, and repeating it gives just the text. The order
    // of these two calls therefore matters.
    EXPECT_EQ(cell->text(QAccessible::Name), "Kolumna:Name:a");
    EXPECT_EQ(cell->text(QAccessible::Name), "a");
    EXPECT_TRUE(cell->state().focused);
    // An index has to lead back to the same object, and so does a point on the screen; an index
    // past the end gives null.
    EXPECT_EQ(accessible->child(accessible->indexOfChild(cell)), cell);
    EXPECT_EQ(accessible->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    EXPECT_EQ(accessible->child(accessible->childCount()), nullptr);

    grid.setOptions(goRowSelect);
    // The object obtained for the cell now speaks for its whole row, with each column on a line of
    // its own.
    EXPECT_EQ(cell->role(), QAccessible::Row);
    EXPECT_EQ(cell->text(QAccessible::Name), "\n- \n- 2\n- a\n- node\n- ");
    grid.setRoot(nullptr);
    // Its row is gone with the root, but the object still exists and has to say that it is no
    // longer valid.
    EXPECT_FALSE(cell->isValid());

    // Taken while both objects exist. After the grid is deleted the pointers must not be used, but
    // an id can still be looked up.
    const std::array ids{QAccessible::uniqueId(accessible), QAccessible::uniqueId(cell)};
    delete &grid;
    for (const QAccessible::Id id : ids)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace

/*
 * Checks what the grid does without editing: classifying and colouring cells, sizing rows and
 * columns, checking rows, reporting selections, and handling menus and links. The first tests use
 * bare cells or a plain grid; the others use the tree fixture, whose rows are b, a, c when
 * collapsed and b, b2, b1, b1x, a, c when expanded. Events are sent to the viewport, handlers log
 * what the grid reports, and the logs are compared with the expected rows, ranges or causes.
 */
#include "controls/grids/grid_iterator.h"
#include "controls/grids/tree_grid_fixture.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QUrl>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StandardGrid = TreeGridTest;

// QDesktopServices calls the handler by its method name, so open has to be known to the
// meta-object system. That takes Q_OBJECT, Q_INVOKABLE and the moc include at the end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void open(const QUrl &url) { opened = url.toEncoded(); }

    QByteArray opened;
};

TEST(GridCell, TextsAreClassifiedAsLinksOrAddresses)
{
    // Spaces around the text are ignored, and an @ in the path of a link does not make it an
    // address. An address needs something before the @ and a dot after it: the dot in
    // "jan.k@firma" is on the wrong side.
    const std::pair<const char *, std::uint32_t> cases[] = {
        {" https://a.pl/x@y.z ", CellState::Link},
        {"jan@firma.pl", CellState::Email},
        {"jan.k@firma", 0},
        {"@firma.pl", 0},
        {"a,b@firma.pl", 0},
        {"plan.png.bak", CellState::Link},
        {"HTTP://a", 0},
    };
    for (const auto &[text, state] : cases) {
        GridCellData cell{.text = text};
        cell.CheckIsTextLink();
        EXPECT_EQ(cell.state, state) << text;
    }
}

TEST(GridCell, LaterStatesOverrideTheColoursOfEarlierOnes)
{
    const auto colors = [](GridCellData cell) {
        cell.UpdateFontAndColors();
        return std::pair(cell.textElem.textColor, cell.textElem.backColor);
    };
    EXPECT_EQ(colors({.cellType = ctGroupName, .state = CellState::Unavailable}), std::pair(clBlue, TColor{0xFAF1E9}));
    EXPECT_EQ(colors({.state = CellState::Selected | CellState::Focused}), std::pair(clBlack, clHighlight));
    // A back colour given by the cell itself stays in spite of the focus, while the link still
    // turns the text blue.
    EXPECT_EQ(colors({.state = CellState::Focused | CellState::Link, .backColor = clLime}), std::pair(clBlue, clLime));
}

TEST(PlainGrid, DrawsWithTheDefaultTablesAndSizesItselfToItsRows)
{
    QV_standard_grid grid;
    grid.setAutoRowHeight(false);
    grid.setRowHeights(2, -1);
    grid.OnCellData = [](QV_standard_grid *, GridCellData &cell) {
        cell.text = "x";
        cell.backColor = cell.row == 3 ? clLime : clNone;
    };
    grid.UpdateView();
    grid.setAutoSize(true);
    // The height -1 hides row 2, which leaves four rows of 25 pixels, plus 2 pixels: 102.
    EXPECT_EQ(grid.height(), 4 * 25 + 2);

    test::showActive(grid);
    const gui::Rect cell = grid.CellRect(2, 3);
    // The cell's rectangle ends before the grid line: its last inner pixel has the cell's colour,
    // and the pixel at cell.right is already the line.
    EXPECT_EQ(test::pixelAt(*grid.viewport(), {cell.right - 1, cell.bottom - 1}), clLime);
    EXPECT_EQ(test::pixelAt(*grid.viewport(), {cell.right, cell.top}), gui::ColorToRGB(clBtnShadow));
}

TEST_F(StandardGrid, RowHeightsFollowTheText)
{
    const int oneLine = grid.DefaultRowHeight();
    a->note = "a note that wraps over several lines";
    grid.UpdateView();
    EXPECT_GT(grid.RowHeights(2), oneLine);

    grid.switchOneLineList();
    EXPECT_EQ(grid.RowHeights(2), oneLine);
    // The header stays taller because the caption of Kind has a line break, and the one-line mode
    // applies to the data rows.
    EXPECT_GT(grid.RowHeights(0), oneLine);

    // touchMode is static and thus shared by every grid, so it is put back right after the update.
    // It adds 8 pixels to a row, but a row hidden with -1 stays at -1.
    QV_standard_grid::touchMode = true;
    grid.setRowHeights(3, -1);
    grid.UpdateView();
    QV_standard_grid::touchMode = false;
    EXPECT_EQ(std::pair(grid.RowHeights(1), grid.RowHeights(3)), std::pair(oneLine + 8, -1));
}

TEST_F(StandardGrid, MarkedTextsAreFittedAndCopiedAsShown)
{
    grid.setDblClickAdjustColumnSize(true);
    const auto fittedWidth = [this](const QString &note) {
        b->note = note;
        // A double click just inside the right border of the header fits the column to its text.
        doubleClick({grid.CellRect(Note, 0).right - 1, 5});
        return grid.ColWidths(Note);
    };
    const int plain = fittedWidth("a rather long note, 1 < 2");
    EXPECT_GT(plain, 90);
    EXPECT_EQ(grid.RowHeights(1), grid.DefaultRowHeight());
    // The same text with the marker and tags must give the same width, so neither of them may be
    // measured.
    EXPECT_EQ(fittedWidth("\u0163a rather <sl>long</sl> note, 1 < 2"), plain);

    grid.setCol(Note);
    test::pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a rather long note, 1 < 2");
}

TEST_F(StandardGrid, RightToLeftTheColumnsStartAtTheRight)
{
    grid.setDblClickAdjustColumnSize(true);
    // Reads a pixel close to the left edge of the current cell. If painting and CellRect disagreed
    // on where a cell lies from right to left, its colour would change.
    const auto pixelInCurrentCell = [this] {
        test::settle();
        const gui::Rect cell = grid.CellRect(grid.Col(), grid.Row());
        return test::pixelAt(*grid.viewport(), {cell.left + 2, cell.top + 2});
    };
    const TColor leftToRight = pixelInCurrentCell();
    grid.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(grid.CellRect(0, 0).right, grid.ClientWidth());
    EXPECT_EQ(pixelInCurrentCell(), leftToRight);

    // The border with the next column is on the left.
    b->note = "a rather long note that needs room";
    doubleClick({grid.CellRect(grid.get_col_nr(Note), 0).left + 1, 5});
    EXPECT_GT(grid.ColWidths(grid.get_col_nr(Note)), 90);
}

TEST_F(StandardGrid, ClicksCheckRows)
{
    grid.change_all_state(true);
    std::vector<TRange> reported;
    grid.OnCheckChanged = [&](QV_standard_grid *, TRange rows) { reported.push_back(rows); };
    // The steps build on each other, each starting from the checks and the current row the one
    // before it left.
    const struct {
        int col;
        int row;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> checked;
        std::vector<TRange> reported;
    } clicks[] = {
        {Kind, 2, {}, {}, {}},
        {Check, 3, {}, {3}, {{3, 3}}},
        {Kind, 5, Qt::ShiftModifier, {3, 4, 5}, {{4, 5}}},
        {Kind, 1, Qt::ControlModifier, {1, 3, 4, 5}, {{1, 1}}},
        {Kind, 4, {}, {4}, {{0, 6}, {4, 4}}},
        {Check, 4, Qt::ShiftModifier, {4}, {{5, 4}}},
        {Kind, 6, {}, {}, {{0, 6}}},
    };
    for (const auto &step : clicks) {
        SCOPED_TRACE(&step - clicks);
        click(centerOf(step.col, step.row), step.modifiers);
        EXPECT_EQ(checkedRows(), step.checked);
        // Exchanging the log for an empty one keeps the reports of one step out of the next.
        EXPECT_EQ(std::exchange(reported, {}), step.reported);
        EXPECT_EQ(grid.Row(), step.row);
    }
}

TEST_F(StandardGrid, ChecksOfVanishedRowsAreDropped)
{
    grid.change_all_state(true);
    grid.CheckAll();
    grid.change_all_state(false);
    EXPECT_THAT(checkedRows(), ElementsAre(1, 2, 3));
    grid.ClearChecks();
    grid.change_all_state(true);
    // Row 5 was checked before the collapse removed it. A row that comes back under that number
    // must not inherit the old check.
    EXPECT_FALSE(grid.getChecks(5));

    // Rows that were added while checks were off cannot be checked, and are not counted.
    grid.setUseChecks(false);
    grid.setRowCount(20);
    grid.CheckAll();
    EXPECT_EQ(grid.CheckCount(), 6);
}

TEST_F(StandardGrid, IteratorsGiveTheCheckedRowsOrTheCurrentOne)
{
    const auto walk = [](auto &&rows) {
        std::vector<int> found;
        // -1 marks the end of the rows, in either direction.
        for (int row = rows.GetFirst(); row != -1; row = rows.GetNext())
            found.push_back(row);
        return found;
    };
    grid.setRow(2);
    // With nothing checked, both iterators give the current row alone.
    EXPECT_THAT(walk(GridIterator(&grid)), ElementsAre(2));
    EXPECT_THAT(walk(ReverseGridIterator(&grid)), ElementsAre(2));

    b->set_checked(true);
    c->set_checked(true);
    grid.SetChecksFromNodes();
    EXPECT_THAT(walk(ReverseGridIterator(&grid)), ElementsAre(3, 1));
    // With true as the second argument the checked rows are still all visited, but afterwards the
    // checks are gone from the grid and from the nodes.
    EXPECT_THAT(walk(GridIterator(&grid, true)), ElementsAre(1, 3));
    EXPECT_THAT(checkedRows(), IsEmpty());
    EXPECT_FALSE(c->is_checked());
}

TEST_F(StandardGrid, SelectionEventsKnowTheirCause)
{
    grid.change_all_state(true);
    std::vector<std::pair<GridSelectCell::Cause, QString>> moves;
    grid.OnSelectCellEx = [&](QV_standard_grid *, GridSelectCell &move) {
        moves.emplace_back(move.cause, NamedNode::of(move.data)->name);
    };
    // A wheel notch is 120, so -360 goes three rows down, from b to b1x, in one reported move.
    // Half a notch still moves one row.
    turnWheel(-360);
    turnWheel(60);
    test::pressKey(Qt::Key_Left);
    test::pressKey(Qt::Key_Down);
    click(centerOf(Kind, 6));
    test::pressKey(Qt::Key_Down);
    grid.setRow(-5);

    using enum GridSelectCell::Cause;
    // Left goes up from b1 to b2 and counts as Program although a key set it off. Down on the last
    // row reports nothing, and setRow(-5) ends on row 1.
    EXPECT_EQ(moves,
              (decltype(moves){
                  {Wheel, "b1x"}, {Wheel, "b1"}, {Program, "b2"}, {Keyboard, "b1"}, {Mouse, "c"}, {Program, "b"}}));
}

TEST_F(StandardGrid, SelectRowEndsInAGridWithNoRoomForRows)
{
    // Five pixels below the header cannot hold a whole row, so SelectRow cannot wait for the row
    // to fit. It has to be content with making it the top row, scrolling down to 3 as well as back
    // up to 2.
    grid.resize(grid.width(), grid.RowHeights(0) + 5);
    test::settle();
    ASSERT_EQ(grid.VisibleRowCount(), 0);
    for (const int row : {3, 2}) {
        grid.SelectRow(row);
        EXPECT_EQ(grid.TopRow(), row);
    }
}

TEST_F(StandardGrid, ARightClickSelectsTheCellAndChoosesTheMenu)
{
    QMenu forData;
    QMenu forHeader;
    grid.setPopupMenu(QV_standard_grid::DataArea, &forData);
    grid.setPopupMenu(QV_standard_grid::HeaderArea, &forHeader);
    grid.CheckAll();
    click(centerOf(Kind, 0), {}, Qt::RightButton);
    EXPECT_EQ(grid.contextMenu(), &forHeader);
    click(centerOf(Kind, 2), {}, Qt::RightButton);
    EXPECT_EQ(current(), std::pair(+Kind, 2));
    // Unlike a plain left click, a right click keeps the checks, so a menu command can still work
    // on all three rows.
    EXPECT_EQ(grid.CheckCount(), 3);

    // The right click only chose the menu; this event opens it. The menu is still visible when
    // sendEvent returns, so showing it must not block.
    QContextMenuEvent request(QContextMenuEvent::Mouse, centerOf(Kind, 2), {});
    QCoreApplication::sendEvent(grid.viewport(), &request);
    EXPECT_TRUE(forData.isVisible());
}

TEST_F(StandardGrid, AnAddressCannotAddFieldsToTheMail)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    QString link;
    grid.OnLinkClick = [&](QV_standard_grid *, GridCellData &, QString &text) { link = text; };
    adjustCell = [](GridCellData &cell) { cell.CheckIsTextLink(); };
    b->note = " jan@firma.pl?attach=/etc/x.conf&body=a b ";
    a->note = "https://firma.pl";
    click(centerOf(Note, 1));
    click(centerOf(Note, 2));
    // The handler is registered for the whole application, so it is removed while catcher still
    // exists.
    QDesktopServices::unsetUrlHandler("mailto");

    // The characters ?, =, & and / arrive percent-encoded and so belong to the address instead of
    // starting header fields. The outer spaces are trimmed, the inner one becomes %20.
    EXPECT_EQ(catcher.opened, "mailto:jan@firma.pl%3Fattach%3D%2Fetc%2Fx.conf%26body%3Da%20b");
    EXPECT_EQ(link, a->note);
}

} // namespace

#include "standard_grid_test.moc"

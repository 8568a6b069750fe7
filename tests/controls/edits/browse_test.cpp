/*
 * Tests the text browser and the drawing of frame characters in its cells. The browser pulls its
 * lines through the GetTextLine callback, so the fixture serves them from a vector and logs the
 * indexes asked for, which shows when and how often rows are fetched. Frame characters are painted
 * into small images and compared pixel by pixel. The remaining tests cover colours, column widths
 * and scrolling by keys.
 */
#include "controls/edits/box_drawing.h"
#include "controls/edits/qv_browse.h"
#include "platform/gui/widgets.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QPainter>

namespace {

using test::pressKey;

class Browse : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    Browse()
    {
        browse.set_font(gui::makeFont("Courier New", 10));
        browse.GetTextLine = [this](QV_browse *, int index, std::string &line, void *data) {
            asked.push_back(index);
            const Lines &source = *static_cast<Lines *>(data);
            // Past the end a text is delivered along with the answer false. A browser that ignored
            // the answer would show it, which the tests would notice.
            line = index < std::ssize(source) ? source[index] : "beyond";
            return index < std::ssize(source);
        };
        browse.resize(200, 150);
        test::showActive(window);
        gui::setActiveControl(&browse);
    }

    void fill(Lines text, int count = 0)
    {
        // The text goes into a member because the browser gets its address and hands it back with
        // each request, also when it paints later.
        lines = std::move(text);
        browse.fill(&lines, count);
        test::settle();
    }
    int letterWidth() const { return browse.fontMetrics().horizontalAdvance(u'W'); }

    // Declared before the window, the lines and the log are destroyed after it and after the
    // browser it owns, so the callback never meets dead data.
    Lines lines;
    std::vector<int> asked;
    QWidget window;
    QV_browse &browse = *new QV_browse(&window);
};

/// The rows of a picture of the bytes in cells of five by five pixels.
QStringList picture(std::initializer_list<std::string_view> lines)
{
    // The first line sets the width of the image, so the lines passed in should be equally long.
    QImage image(5 * static_cast<int>(lines.begin()->size()), 5 * static_cast<int>(lines.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::Canvas canvas(painter);
    canvas.brush.color = clBlack;
    for (int row = 0; const std::string_view line : lines) {
        for (int col = 0; const char byte : line)
            box_drawing::drawCharacter(canvas, gui::Rect::bounds(5 * col++, 5 * row, 5, 5), byte);
        ++row;
    }
    QStringList rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows[y] += image.pixelColor(x, y) == Qt::white ? u' ' : u'#';
    }
    return rows;
}

TEST(BoxDrawing, FramesCloseAtTheirCornersAndJoins)
{
    const QStringList expected{
        "                              ##   ", " #############                ##   ",
        " #           #  ########      ##   ", " # #### #### #  # #  # #      ##   ",
        " # #  # #  # #  # #  # #      ##   ", " # #  # #  # #  # #  # #   #  #####",
        " # #### #### #  # #  # #   #  #####", " #           #  ######## ##########",
        " #############             #  #####", "                           #  #####",
    };
    // The letter x in the first row is no frame character and leaves its cell blank. The
    // neighbouring cells must join without gaps across the borders of the five-pixel grid.
    EXPECT_EQ(picture({"\xC9\xCB\xBB\xD6\xB7x\xDD", "\xC8\xCA\xBC\xD3\xBD\xC5\xDB"}).join(u'\n').toStdString(),
              expected.join(u'\n').toStdString());
}

TEST(BoxDrawing, CornersAreSquareInEveryPenWidth)
{
    // (byte, whether its bars run along the top and left of the ink or along the bottom and right)
    for (const auto &[byte, topLeft] : {std::pair{'\xDA', true}, {'\xD9', false}}) {
        for (const int width : {1, 2, 3, 4}) {
            QImage image(17, 17, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            gui::Canvas canvas(painter);
            canvas.pen.width = width;
            box_drawing::drawCharacter(canvas, gui::Rect::bounds(0, 0, 17, 17), byte);
            QRect ink;
            for (int y = 0; y < 17; ++y) {
                for (int x = 0; x < 17; ++x)
                    ink |= image.pixelColor(x, y) == Qt::black ? QRect(x, y, 1, 1) : QRect();
            }
            int wrong = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y) {
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    // Within that box a pixel must be black exactly when it lies on one of the two
                    // bars, each as thick as the pen. A notch in the corner or a stroke that
                    // sticks out therefore counts as wrong.
                    const bool onBar = topLeft ? y < ink.top() + width || x < ink.left() + width
                                               : y > ink.bottom() - width || x > ink.right() - width;
                    wrong += onBar != (image.pixelColor(x, y) == Qt::black);
                }
            }
            EXPECT_EQ(wrong, 0) << std::hex << (byte & 0xFF) << std::dec << " in width " << width;
        }
    }
}

TEST(BoxDrawing, EveryByteTakenFromTheTextIsDrawnButTheShade)
{
    // The two strings hold the bytes that the browser takes out of the text. Apart from the one
    // excepted here, a byte that drew nothing would silently vanish from the view.
    for (const char byte : std::string(QV_browse::f_graphics) + std::string(QV_browse::s_graphics))
        EXPECT_EQ(picture({{&byte, 1}}).join("").contains(u'#'), byte != '\xB2') << std::hex << (byte & 0xFF);
}

TEST_F(Browse, SplitsLinesIntoTextAndFrames)
{
    const auto parts = [this] {
        fill({"\xBAz\xB3y\xEE"});
        return browse.Cells(0, 0) + "|" + browse.Cells(1, 0);
    };
    // A character goes to the text column or to the frame column and leaves a space in the other,
    // so both keep their positions. Without full graphics the third byte stays in the text as a
    // letter and the last one moves to the frames. Without frames everything is text, and the
    // callback's addition shows up.
    EXPECT_EQ(parts(), " z yî|ş ł  ");
    browse.setFullGrahics(false);
    EXPECT_EQ(parts(), " zły |ş   î");
    browse.setDrawFrames(false);
    browse.ChangeText = [](QV_browse *, int, std::string &text, std::string &) { text += '!'; };
    EXPECT_EQ(parts(), "şzłyî!|");
}

TEST_F(Browse, FillEndsAtTheCountOrTheLastLine)
{
    // A count of 0 means up to the last line. A count of 2 stops early, and 9 ends at the three
    // lines there are.
    for (const auto &[count, rows] : {std::pair{0, 3}, {2, 2}, {9, 3}}) {
        fill({"a", "b", "c"}, count);
        EXPECT_EQ(browse.RowCount(), rows);
    }
    // Without a callback the count is ignored and a single row holds the message.
    browse.GetTextLine = nullptr;
    fill({}, 5);
    EXPECT_EQ(browse.RowCount(), 1);
    EXPECT_EQ(browse.Cells(0, 0), "Brak funkcji danych !");
}

TEST_F(Browse, PrepareFetchesEachPaintedRowOnce)
{
    lines.assign(999, "line");
    // There are 999 lines for 1000 announced rows, so the last row has no data. Prepare sets up
    // rows and columns without asking for a line, as the empty log shows.
    browse.prepare(&lines, 80, 1000);
    EXPECT_TRUE(asked.empty());
    EXPECT_GE(browse.ColCount() * browse.DefaultColWidth(), 80 * letterWidth());
    browse.grab();
    test::settle();
    pressKey(Qt::Key_End, Qt::ControlModifier);
    browse.grab();
    browse.grab();
    // Two screenfuls are painted, the top and the bottom, with two rows to spare for each. The
    // repeated grab must be served from rows already fetched.
    EXPECT_LE(std::ssize(asked), 2 * (browse.VisibleRowCount() + 2));
    EXPECT_EQ(asked.back(), 999);
    EXPECT_EQ(browse.Cells(0, 998), "line");
    // The callback refused this row, so its cell stays empty.
    EXPECT_EQ(browse.Cells(0, 999), "");
}

TEST_F(Browse, PaintsInTheFocusColoursAndClearLeavesNothingBehind)
{
    browse.set_color(FocusColors::ActvFrgr, clRed);
    browse.set_color(FocusColors::ActvBkgr, clYellow);
    fill({"\xDB"});
    // This byte fills its cell, so the pixel shows the text colour. After clear the same pixel
    // shows the background.
    EXPECT_EQ(test::pixelAt(*browse.viewport(), {2, 2}), clRed);
    browse.clear();
    EXPECT_EQ(test::pixelAt(*browse.viewport(), {2, 2}), clYellow);

    asked.clear();
    // Clearing before the announced row is ever painted must drop it, so nothing may be asked for.
    // Moving the focus away then replaces the yellow background with white.
    browse.prepare(&lines, 0, 1);
    browse.clear();
    gui::setActiveControl(&window);
    EXPECT_EQ(test::pixelAt(*browse.viewport(), {2, 2}), clWhite);
    EXPECT_TRUE(asked.empty());
}

TEST_F(Browse, TwentyColumnsHoldTheWidestLineInAnyFont)
{
    fill({"short", std::string(100, 'x'), "short"});
    for (const int size : {20, 8}) {
        browse.set_font(gui::makeFont("Courier New", size));
        EXPECT_EQ(browse.ColCount(), 20);
        // A hundred characters spread over 20 columns make five letters per column, plus one
        // pixel. A change of font must recompute this from the widest line, not from the last one
        // filled in.
        EXPECT_EQ(browse.DefaultColWidth(), 5 * letterWidth() + 1);
        EXPECT_EQ(browse.RowHeights(2), browse.fontMetrics().height() + 4);
    }
}

TEST_F(Browse, KeysScrollTheView)
{
    fill(Lines(100, std::string(40, 'x')));
    const auto after = [this](Qt::Key key, Qt::KeyboardModifiers shift = {}) {
        pressKey(key, shift);
        return std::pair(browse.LeftCol(), browse.TopRow());
    };
    // At the left edge the key does nothing. Down and Right scroll the view at once by one row or
    // column rather than moving a cursor inside it.
    EXPECT_EQ(after(Qt::Key_Left), std::pair(0, 0));
    EXPECT_EQ(after(Qt::Key_Down), std::pair(0, 1));
    EXPECT_EQ(after(Qt::Key_Right), std::pair(1, 1));
    browse.setLeftCol(2);
    const int page = browse.VisibleRowCount();
    // A page is added to the top row 1, and the column set by hand is kept.
    EXPECT_EQ(after(Qt::Key_PageDown, Qt::ControlModifier), std::pair(2, 1 + page));
    EXPECT_EQ(after(Qt::Key_Up), std::pair(2, page));
    for (int step = 0; step < 30; ++step)
        pressKey(Qt::Key_Right);
    // Thirty steps are more than the columns allow, so scrolling has to stop where the last ones
    // just fill the width.
    EXPECT_EQ(browse.LeftCol(), browse.ColCount() - browse.ClientWidth() / browse.DefaultColWidth());
}

} // namespace

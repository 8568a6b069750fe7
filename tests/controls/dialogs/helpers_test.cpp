/*
 * Checks small helpers that share no state, each through its results on short inputs. The text
 * helpers are fed strings whose outcome can be followed by hand, and the widget and canvas helpers
 * work on objects built inside the test. The desktop test writes its own association files below
 * the XDG directories. The printer test has to pass on machines with and without printers, so part
 * of it depends on their count.
 */
#include "controls/dialogs/dialog_helpers.h"
#include "controls/drawing/canvas_helpers.h"
#include "controls/util/desktop.h"
#include "controls/util/index_counter.h"
#include "controls/util/printers.h"
#include "controls/util/value_list.h"
#include "platform/core/error.h"
#include "platform/gui/widgets.h"
#include "support/files.h"
#include "support/test.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>

namespace {

TEST(ValueList, WritesAndReadsValuesInTurn)
{
    std::string line;
    add_ini_string(line, "A");
    // An empty string adds nothing, not even a separator.
    add_ini_string(line, "");
    add_ini_number(line, -5);
    // 0x13 is binary 10011; only the low bits 011 come back, as 3.
    add_ini_font_style(line, int_to_font_style(0x13));
    EXPECT_EQ(line, "A, -5, 3");
    // Each read removes its value from the front of the line, so reads must follow the order of
    // writing.
    EXPECT_EQ(get_ini_string(line), "A");
    EXPECT_EQ(get_ini_number(line, 9), -5);
    EXPECT_EQ(font_style_to_int(get_ini_font_style(line)), 3);
    // The line is used up by now, so the given default is the answer.
    EXPECT_EQ(get_ini_number(line, 9), 9);

    EXPECT_EQ(extract_tab_string("a;b;c", 2, ';'), "c");
    // Positions count from 0, so 3 is past the last of three parts.
    EXPECT_EQ(extract_tab_string("a;b;c", 3, ';'), "");
    EXPECT_EQ(extract_tab_int("1;22;3", 1, ';'), 22);
}

TEST(ValueList, ReadsSixDigitDates)
{
    bool error = true;
    // Year 59 is read as 2059 and year 60 as 1960.
    EXPECT_EQ(convert_to_date_time("591231", &error), platform::toDayNumber({2059, 12, 31}));
    EXPECT_FALSE(error);
    EXPECT_EQ(convert_to_date_time("600203"), platform::toDayNumber({1960, 2, 3}));
    // Month 00 and a text of five digits both set the flag and give the current time instead.
    for (const char *text : {"990013", "99123"}) {
        // Reset in each round, so each text has to set the flag itself.
        error = false;
        EXPECT_NEAR(convert_to_date_time(text, &error), platform::now(), 1);
        EXPECT_TRUE(error);
    }
    // Day 30 passes as a number but February never has it: this throws and does not fall back to
    // the current time.
    EXPECT_THROW(convert_to_date_time("990230"), platform::Error);
}

TEST(IndexCounter, DoublesItsLetterAfterZ)
{
    IndexCounter counter{u'Y'};
    // After Z the letter starts again at A and is written twice, so AA is followed by BB, not AB.
    for (const char *text : {"Y", "Z", "AA", "BB"})
        EXPECT_EQ(counter.get_text(), text);
}

TEST(DialogHelpers, WalkTabStopsAndRadioButtons)
{
    // Declared first and so destroyed last: the children on the stack leave their parent before it
    // goes.
    QWidget form;
    QLineEdit first(&form);
    // With a single tab stop the walk comes back to where it started.
    EXPECT_EQ(get_next_dialog_control(&form, &first, true), &first);
    QRadioButton one(&form);
    QRadioButton two(&form);
    two.setFocusPolicy(Qt::NoFocus);
    // Going back from the first control wraps to the end, where "two" is passed over because it
    // takes no focus.
    EXPECT_EQ(get_next_dialog_control(&form, &first, false), &one);
    EXPECT_FALSE(get_next_dialog_control(&one, &first, true));

    gui::setTag(&two, 2);
    EXPECT_EQ(get_active_radio(&form), -1);
    set_active_radio(&form, 2);
    // No button has tag 7, so the earlier choice stays.
    set_active_radio(&form, 7);
    EXPECT_EQ(get_active_radio(&form), 2);
}

TEST(CanvasHelpers, APngHoldsThePaintedRectangle)
{
    QImage image(40, 30, QImage::Format_RGB32);
    QPainter painter(&image);
    gui::Canvas canvas(painter);
    draw_button(canvas, true, {10, 10, 30, 20});
    const QImage copy = QImage::fromData(take_png_from_canvas(canvas, {10, 10, 30, 20}));
    // The edges 10, 10, 30, 20 give 20 by 10 pixels. Row 0 of the copy is row 10 of the canvas.
    ASSERT_EQ(copy.size(), QSize(20, 10));
    EXPECT_EQ(copy.pixelColor(5, 0), gui::toQColor(cl3DDkShadow));
    EXPECT_EQ(copy.pixelColor(5, 1), gui::toQColor(clBtnShadow));
    EXPECT_EQ(copy.pixelColor(5, 9), gui::toQColor(clBtnHighlight));
    // A canvas made from a font alone has no picture to copy.
    EXPECT_TRUE(take_png_from_canvas(gui::Canvas(QFont()), {0, 0, 5, 5}).isNull());
}

TEST(Desktop, FindsTheFirstInstalledProgramForAnExtension)
{
    // The default list comes before the added associations. gone.desktop has no file, so
    // viewer.desktop is taken.
    test::writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/mimeapps.list",
                    "[Added Associations]\ntext/html=other.desktop\n[Default "
                    "Applications]\ntext/html=gone.desktop;viewer.desktop;\n");
    test::writeFile(qEnvironmentVariable("XDG_DATA_HOME") + "/applications/viewer.desktop",
                    "[Desktop Entry]\nExec=/bin/cat %u\n");
    // Ties the extension "html" to the type text/html, the key used in the list above.
    test::writeFile(qEnvironmentVariable("XDG_DATA_HOME") + "/mime/packages/html.xml",
                    R"(<mime-info><mime-type type="text/html"><glob pattern="*.html"/></mime-type></mime-info>)");
    QString program;
    EXPECT_TRUE(get_default_browser(program, "html"));
    // The "%u" placeholder of the Exec line is not part of the program.
    EXPECT_EQ(program, "/bin/cat");
    EXPECT_FALSE(get_default_browser(program, "/../unknown"));
}

TEST(Printers, AMissingPrinterIsNeverReady)
{
    // Starts as ready, so the test sees that the call really writes the status.
    PRINTER_STATUS status = PRINTER_READY;
    EXPECT_FALSE(is_printer_ready(nullptr, &status));
    EXPECT_EQ(status, PRINTER_NONE);

    QPrinter printer;
    QString name = "kept";
    // An index equal to the count is one past the last printer: the name stays untouched, and a
    // null output is accepted.
    get_printer_data(&printer, get_system_printers_count(), &name, nullptr);
    EXPECT_EQ(name, "kept");
    if (get_system_printers_count() == 0) {
        EXPECT_FALSE(is_printer_ready(&printer));
        EXPECT_FALSE(set_system_default_printer());
    }
}

} // namespace

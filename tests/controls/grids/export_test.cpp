/*
 * Exports a small grid to a workbook and to CSV and checks the files from outside, the workbook
 * through a Python script that prints one fact per line. The fixture describes its cells in
 * OnCellData; a test may set OnExportXls or OnExportCsv to fill the file itself. Failures are
 * provoked with limits on file size or disk space and must leave an old file whole. The last tests
 * cover the menu with its save dialog and two helpers, one that reads numbers and one that joins
 * merged areas.
 */
#include "controls/drawing/color_math.h"
#include "controls/grids/export/grid_to_xls_exporter.h"
#include "controls/grids/export/qv_save_dialog.h"
#include "controls/grids/qv_column_grid.h"
#include "platform/core/error.h"
#include "platform/core/format_settings.h"
#include "platform/core/string_list.h"
#include "support/files.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/paths.h"
#include "support/test.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenu>
#include <QProcess>
#include <QUrl>

#include <clocale>

using namespace testing;
using test::scratchPath;

namespace {

QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A slow or failed program fails the test and shows its error output, but the function goes on
    // and returns whatever was printed.
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QStringList factsOf(const QString &workbook)
{
    return outputOf("/usr/bin/python3", {test::sourcePath("tests/controls/grids/describe_workbook.py"), workbook})
        .split(u'\n');
}

/// Stands for the desktop's programs.
class FileOpener : public QObject {
    Q_OBJECT

public:
    // Qt calls the method by name, so it has to be invokable. While this object exists, files
    // "opened" by the grid are only noted and no program starts.
    FileOpener() { QDesktopServices::setUrlHandler("file", this, "open"); }
    // Qt keeps a bare pointer to the handler, so it is withdrawn before the object goes.
    ~FileOpener() override { QDesktopServices::unsetUrlHandler("file"); }
    Q_INVOKABLE void open(const QUrl &url) { opened << url.toLocalFile(); }

    QStringList opened;
};

/// Column 2 and row 2 are hidden, and row 4 is one spanning text.
class GridExport : public Test {
protected:
    GridExport()
    {
        // These global settings make "1 234,50" a number: a decimal comma and a space between
        // thousands.
        platform::formatSettings() = {u',', u' '};
        static constexpr GRID_COLUMN columns[] = {{.caption = u"No", .width = 30},
                                                  {.caption = u"Name", .width = 140},
                                                  {.caption = u"Secret", .width = 50, .hidden = true},
                                                  {.caption = u"Area", .width = 75}};
        const INIT_GRID setup{.colCount = 4, .rowCount = 5, .fixedCols = 1, .fixedRows = 1, .id = "Rooms"};
        // Otherwise the grid would fit the rows to their text and override the height of 33.
        grid.setAutoRowHeight(false);
        grid.init_grid(&setup, columns);
        grid.setRowHeights(1, 33);
        grid.setRowHeights(2, gui::GridAxis::hidden);
        grid.OnCellData = [](auto *, GridCellData &cell) { describe(cell); };
    }

    static void describe(GridCellData &cell)
    {
        static constexpr const char *texts[][4] = {
            {"1", "1 234,50", "x", "1 234,50"}, {"2", "hidden", "x", "0"}, {"3", "=Łódź \"A\"; B", "x", "12 %"}};
        // The last row has no cells of its own, and the header keeps its captions, so both return
        // before the table of texts is used. Rows 1 to 3 map to its entries 0 to 2.
        if (cell.row == 4)
            cell.SetEmptyText("The end");
        if (cell.row == 0 || cell.row == 4)
            return;
        cell.text = texts[cell.row - 1][cell.colId];
        cell.EnableEditor();
        if (cell.colId != 3)
            return;
        cell.textFlags = DT_RIGHT | DT_BOTTOM;
        cell.AddStateFlag(CellState::Bold | CellState::Italic | CellState::StrikeOut);
        // Colours are stored as blue, green, red, so 0x332211 must come out as FF112233 in the
        // workbook.
        cell.textColor = 0x332211;
        cell.backColor = cell.row == 1 ? 0xCCBBAA : clBlack;
    }

    void expectWorkbook()
    {
        ASSERT_TRUE(grid.ExportToXls(scratchPath("grid.xlsx")));
        const QString headerColors =
            QString::asprintf("B1 colors FF%06X solid FF%06X", BgrToRgb(clBtnText), BgrToRgb(clBtnFace));
        const QStringList facts = factsOf(scratchPath("grid.xlsx"));
        // With the hidden column and row left out, No, Name and Area become A, B and C, and grid
        // rows 0, 1, 3 and 4 become 1 to 4. The same "1 234,50" is text in B2 and a number in C2,
        // while "12 %" stays text. The leading "=" must not turn B3 into a formula.
        for (const QString &fact : QStringList{"size A1:C4",
                                               "merged A4:C4",
                                               "B width 140",
                                               "C width 75",
                                               "2 height 33",
                                               "C1 value s 'Area'",
                                               "B2 value s '1 234,50'",
                                               "C2 value n 1234.5",
                                               "B3 value s '=Łódź \"A\"; B'",
                                               "C3 value s '12 %'",
                                               "A4 value s 'The end'",
                                               "B1 alignment center center True",
                                               "B2 alignment left top True",
                                               "C2 alignment right bottom False",
                                               "B2 font Tahoma 8.0",
                                               "C2 font Tahoma 8.0 b i strike",
                                               headerColors,
                                               "B2 colors FF000000 solid FFFFFFFF",
                                               "C2 colors FF112233 solid FFAABBCC",
                                               "C3 colors FF112233 solid FF000000",
                                               "C2 borders thin thin thin thin"})
            EXPECT_THAT(facts, Contains(fact));
    }

    // The fixed column and the hidden one are missing, the hidden row leaves an empty line, and
    // the spanning text gives empty fields. Quotes are doubled and letters take one byte each. The
    // literal is split before "d", which would otherwise be read as part of the hex escape.
    const QByteArray csv = "\"Name\";\"Area\";\r\n\"1 234,50\";\"1 234,50\";\r\n\r\n"
                           "\"=\xA3\xF3"
                           "d\x9F \"\"A\"\"; B\";\"12 %\";\r\n\"\";\"\";\r\n";
    QV_column_grid grid;
};

TEST_F(GridExport, AnIndependentReaderFindsWhatTheGridShows)
{
    test::showActive(grid);
    expectWorkbook();
}

TEST_F(GridExport, TheWorkbookIsTheSameUnderADecimalCommaLocale)
{
    outputOf("localedef", {"-i", "pl_PL", "-f", "ISO-8859-2", scratchPath("comma")});
    // Tells the C library to look for locales in the scratch folder, where the one with the
    // decimal comma has just been built.
    qputenv("LOCPATH", QFile::encodeName(scratchPath()));
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "comma"));
    // Makes sure the locale really took effect; without it the export below would prove nothing.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    expectWorkbook();
    // The export has to write its numbers with a point and yet leave the locale of the process as
    // it was.
    EXPECT_EQ(std::to_string(0.5), "0,500000");
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(GridExport, HandlersFillTheFilesInTheGridsPlace)
{
    // A handler's lines go out as they are: the quote is not doubled, and only the line end is
    // added.
    grid.OnExportCsv = [](auto *, platform::StringList *lines) { lines->add("a\"b"); };
    grid.ExportToCsv(scratchPath("own.csv"));
    EXPECT_EQ(test::readFile(scratchPath("own.csv")), "a\"b\r\n");

    grid.OnExportXls = [](auto *, XlsWorkbook *book) {
        // A cell in this format holds at most 32,767 characters, so the longer text is cut and not
        // refused.
        book->sheets[0].cell(0, 0).value = QString(40'000, u'x');
        // Markup characters have to be escaped, and the control character, U+FFFF and the lone
        // surrogate are not allowed in XML at all. If one got through, the reader could not open
        // the file.
        book->sheets[0].cell(0, 1).value = QString("no text fails: <&\x01\uFFFF") + QChar(0xD800);
    };
    ASSERT_TRUE(grid.ExportToXls(scratchPath("own.xlsx")));
    EXPECT_THAT(factsOf(scratchPath("own.xlsx")), Contains("A1 value s '" + QString(32'767, u'x') + "'"));
}

TEST_F(GridExport, AFullDiskIsReportedAndKeepsTheOldFile)
{
    const QString path = scratchPath("old");
    test::writeFile(path, "old");
    // Packed, this sheet would fit; its temporary file does not.
    grid.OnExportXls = [](auto *, XlsWorkbook *book) {
        for (int row = 0; row < 2000; ++row)
            book->sheets[0].cell(0, row).value = 1.0;
    };
    // The smaller limit stops the export almost at once, the larger one after a good part has been
    // written.
    for (const int room : {10, 40'000}) {
        // The limit holds for one lap, so the test can read the old file afterwards.
        const test::FileSizeLimit fullDisk(room);
        QString caption;
        test::onNextDialog([&](QWidget &box) {
            caption = box.windowTitle();
            box.close();
        });
        ASSERT_FALSE(grid.ExportToXls(path)) << room;
        EXPECT_EQ(caption, "Błąd");
    }
    {
        const test::FileSizeLimit fullDisk(10);
        // A CSV failure is thrown to the caller, unlike the workbook's, which shows a box and
        // returns false.
        EXPECT_THROW(grid.ExportToCsv(path), platform::Error);
    }
    EXPECT_EQ(test::readFile(path), "old");
}

TEST_F(GridExport, AFullDiskIsNamed)
{
    const test::FullDisk disk(4096);
    // Mounting may not be permitted where the test runs, so it is skipped then and does not fail.
    if (disk.folder().isEmpty())
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    grid.OnExportXls = [](auto *, XlsWorkbook *book) {
        // Changing values pack less well than equal ones, which helps to fill the small disk.
        for (int row = 0; row < 2000; ++row)
            book->sheets[0].cell(0, row).value = row * 1.5;
    };
    grid.OnExportCsv = [](auto *, platform::StringList *lines) {
        for (int row = 0; row < 2000; ++row)
            lines->add(QString::number(row));
    };
    QString text;
    test::onNextDialog([&](QWidget &box) {
        text = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Name);
        box.close();
    });
    EXPECT_FALSE(grid.ExportToXls(disk.folder() + "/grid.xlsx"));
    // The wording depends on the system, so it is compared with what Qt gives for the same error.
    EXPECT_THAT(text.toStdString(), EndsWith("\n\n" + qt_error_string(ENOSPC).toStdString()));
    EXPECT_THAT([&] { grid.ExportToCsv(disk.folder() + "/grid.csv"); },
                ThrowsMessage<platform::Error>(EndsWith(qt_error_string(ENOSPC).toStdString())));
}

TEST_F(GridExport, TheMenuAsksForTheFormatAndOpensOnlyWhatWasWritten)
{
    FileOpener desktop;
    QV_save_dialog dialog;
    QV_column_grid::SaveDialog = &dialog;
    const auto exportWith = [&](std::function<void()> answer) {
        test::onNextDialog([&](QWidget &) {
            answer();
            // An answer such as reject has already closed the dialog, and accepting it then would
            // start an export after all.
            if (dialog.isVisible())
                static_cast<QDialog &>(dialog).accept();
        });
        grid.gridMenu().findChild<QAction *>("itemExport")->trigger();
    };

    grid.SetDocumentNameFromFileName(scratchPath("house.ifc"));
    // The title is read after the document name has been set, so that the expected file name
    // agrees with it.
    const QString stem = scratchPath(grid.getGridTitle());
    exportWith([&] { dialog.reject(); });
    EXPECT_THAT(QDir(scratchPath()).entryList(QDir::Files), IsEmpty());

    // Down moves from the workbook to the next file type, CSV. The box for opening the file is
    // left as it is, which is why this file is opened.
    exportWith([&] { QTest::keyClick(dialog.findChild<QComboBox *>("fileTypeCombo"), Qt::Key_Down); });
    EXPECT_EQ(test::readFile(stem + ".csv"), csv);

    // The row lies beyond the 1,048,576 that a sheet of this format can have. No file may be left
    // behind.
    grid.OnExportXls = [](auto *, XlsWorkbook *book) { book->sheets[0].cell(0, 2'000'000); };
    exportWith(test::cancelDialog);
    EXPECT_FALSE(QFile::exists(stem + ".xlsx"));

    grid.OnExportXls = nullptr;
    // The click switches opening off, so the list of opened files still holds only the CSV. "PK"
    // is how a zip archive begins, which an xlsx file is.
    exportWith([&] { dialog.findChild<QCheckBox *>("checkOpenInDefaultProgram")->click(); });
    EXPECT_THAT(test::readFile(stem + ".xlsx").toStdString(), StartsWith("PK"));
    EXPECT_THAT(desktop.opened, ElementsAre(stem + ".csv"));
    QV_column_grid::SaveDialog = nullptr;
}

TEST(StringToNumber, ReadsNumbersAsAGridShowsThem)
{
    // Stands for failure in the table and also shows that a text that cannot be read leaves the
    // variable alone.
    constexpr double untouched = 99;
    platform::formatSettings() = {u',', u' '};
    // A no-break space separates thousands like a plain one, and a point is accepted as decimal
    // although the settings say comma. Exponents, two different decimal signs and a minus inside
    // are refused.
    for (const auto &[text, expected] : {std::pair{"1\u00A0234,50", 1234.5},
                                         {"1234.5", 1234.5},
                                         {" -7\t", -7},
                                         {"", untouched},
                                         {"1e3", untouched},
                                         {"1,2.3", untouched},
                                         {"1-2", untouched}}) {
        double value = untouched;
        EXPECT_EQ(StringToNumber(text, value), expected != untouched) << text;
        EXPECT_EQ(value, expected) << text;
    }
    platform::formatSettings() = {u'.', u','};
    double value = 0;
    EXPECT_TRUE(StringToNumber("1,234.5", value));
    EXPECT_EQ(value, 1234.5);
}

TEST(MergedAreas, JoinWhatOverlapsInARowOrAColumnOrLiesInside)
{
    MergedAreas merged;
    // The first two numbers are one corner and the last two the opposite one, both included. The
    // areas 0 to 1 and 1 to 2 share a cell and become 0 to 2, but the one from 3 to 4 merely
    // touches that and stays apart. The last area lies inside a joined one and vanishes.
    for (const XlsArea area :
         {XlsArea{0, 0, 1, 0}, {0, 1, 1, 1}, {1, 0, 2, 0}, {3, 0, 4, 0}, {0, 1, 1, 2}, {0, 2, 1, 3}, {1, 3, 1, 3}})
        merged.add(area);
    EXPECT_THAT(merged.areas(), ElementsAre(XlsArea{0, 0, 2, 0}, XlsArea{0, 1, 1, 3}, XlsArea{3, 0, 4, 0}));
}

} // namespace

#include "export_test.moc"

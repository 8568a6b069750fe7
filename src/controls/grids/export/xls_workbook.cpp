/*
 * Writes a workbook through libxlsxwriter, but not straight to its destination. The library first
 * makes a draft in a temporary folder, then the draft is read back as an archive and its parts are
 * parsed as XML, and only a complete one replaces the target file. Library errors become
 * exceptions in check() and checked(), so a failure at any of these steps leaves before the
 * replacement.
 */
#include "controls/grids/export/xls_workbook.h"

#include "foundation/archive/zip_file.h"
#include "platform/core/error.h"
#include "platform/core/os.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

#include <array>
#include <clocale>
#include <unordered_map>

namespace {

// Counted in UTF-16 units, of which a text has at least as many as characters. libxlsxwriter
// refuses a longer text, and check() would then end the whole export.
constexpr qsizetype maxTextLength = 32767;

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw platform::Error(lxw_strerror(error));
}

template <class Object>
Object *checked(Object *object)
{
    // A null pointer carries no reason, so it is reported as a lack of memory.
    if (!object)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return object;
}

/// To libxlsxwriter, 0 means that no colour is set.
lxw_color_t colorOf(std::uint32_t rgb)
{
    return rgb == 0 ? lxw_color_t{LXW_COLOR_BLACK} : rgb;
}

/// Cut to what a cell holds, and without what XML cannot. libxlsxwriter escapes the other control characters.
QByteArray storedText(const QString &text)
{
    QString stored = text.left(maxTextLength);
    stored.removeIf([](QChar unit) { return unit.isNull() || unit.unicode() >= 0xFFFE; });
    return stored.toUtf8();
}

/// Makes each distinct format once.
class Formats {
public:
    explicit Formats(lxw_workbook *book)
        : m_book(book)
    {
    }

    lxw_format *of(const XlsCellFormat &description)
    {
        // A new key starts with a null pointer, which means that the format is not made yet. If
        // create() throws, the null stays and the next call tries again.
        lxw_format *&format = m_formats[description];
        if (!format)
            format = create(description);
        return format;
    }

private:
    struct Hash {
        std::size_t operator()(const XlsCellFormat &format) const
        {
            // A few fields are enough: equal formats still get equal hashes, and operator== tells
            // apart those that differ elsewhere, for example only in bold.
            return qHashMulti(0, format.fontName, format.fontColor, format.fillColor);
        }
    };

    lxw_format *create(const XlsCellFormat &description) const
    {
        // The order must follow the enums, whose values are the indexes: Horizontal::Right is 2
        // and picks LXW_ALIGN_RIGHT.
        static constexpr std::array horizontal{LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        static constexpr std::array vertical{LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                             LXW_ALIGN_VERTICAL_BOTTOM};
        lxw_format *format = checked(workbook_add_format(m_book));
        format_set_align(format, horizontal.at(static_cast<std::size_t>(description.horizontal)));
        format_set_align(format, vertical.at(static_cast<std::size_t>(description.vertical)));
        if (description.wrapText)
            format_set_text_wrap(format);

        // The library copies the name into the format, so the temporary UTF-8 bytes may go at the
        // end of the statement.
        format_set_font_name(format, description.fontName.toUtf8().constData());
        format_set_font_size(format, description.fontSize);
        format_set_font_charset(format, description.fontCharset);
        format_set_font_color(format, colorOf(description.fontColor));
        if (description.bold)
            format_set_bold(format);
        if (description.italic)
            format_set_italic(format);
        if (description.strikeOut)
            format_set_font_strikeout(format);

        format_set_pattern(format, LXW_PATTERN_SOLID);
        // For a solid fill libxlsxwriter writes this one as the pattern's foreground.
        format_set_bg_color(format, colorOf(description.fillColor));
        if (description.bordered) {
            format_set_border(format, LXW_BORDER_THIN);
            format_set_border_color(format, LXW_COLOR_BLACK);
        }
        return format;
    }

    // Not owned. The formats belong to the workbook too and are freed with it, so this object must
    // not be used after the book is closed.
    lxw_workbook *m_book;
    std::unordered_map<XlsCellFormat, lxw_format *, Hash> m_formats;
};

// A refused call throws through check(), so one bad size, area or cell ends the writing of the
// workbook.
void fill(lxw_worksheet *target, const XlsWorksheet &sheet, Formats &formats)
{
    for (int column = 0; column < std::ssize(sheet.columnWidths); ++column)
        check(worksheet_set_column_pixels(target, column, column, sheet.columnWidths[column], nullptr));
    for (int row = 0; row < std::ssize(sheet.rowHeights); ++row)
        check(worksheet_set_row_pixels(target, row, sheet.rowHeights[row], nullptr));
    // Before the cells, which merging would blank.
    for (const XlsArea &area : sheet.mergedAreas)
        check(
            worksheet_merge_range(target, area.firstRow, area.firstColumn, area.lastRow, area.lastColumn, "", nullptr));

    for (const auto &[place, cell] : sheet.cells) {
        // The key holds the row first, while XlsWorksheet::cell() takes the column first.
        const auto [row, column] = place;
        lxw_format *format = formats.of(cell.format);
        if (const auto *text = std::get_if<QString>(&cell.value))
            check(worksheet_write_string(target, row, column, storedText(*text).constData(), format));
        else
            check(worksheet_write_number(target, row, column, std::get<double>(cell.value), format));
    }
}

void writeSheets(const std::vector<XlsWorksheet> &sheets, const QString &path)
{
    // libxlsxwriter prints numbers with the C library, in the locale of the thread.
    const locale_t plain = checked(newlocale(LC_ALL_MASK, "C", nullptr));
    // The switch happens while the guard is made, in its capture. The guard first puts the old
    // locale back, since one in use must not be freed. It is declared before the book and so
    // outlives it. In a locale with a decimal comma, 1.5 would be printed as 1,5 and spoil the
    // XML.
    const auto restoreLocale = qScopeGuard([plain, previous = uselocale(plain)] {
        uselocale(previous);
        freelocale(plain);
    });

    // If filling throws, this frees the workbook without writing a file.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book(
        checked(workbook_new(QFile::encodeName(path).constData())), lxw_workbook_free);
    Formats formats(book.get());
    for (const XlsWorksheet &sheet : sheets)
        fill(checked(workbook_add_worksheet(book.get(), nullptr)), sheet, formats);

    // workbook_close() frees the workbook even when it fails, so ownership is released first;
    // otherwise it would be freed twice.
    check(workbook_close(book.release()));
}

bool isWellFormed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // An error also ends the loop, since atEnd() is then true. XML that stops early is reported as
    // such an error.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

/// libxlsxwriter does not check the writes to its temporary files: on a full disk it packs XML that was cut short.
bool isComplete(const QString &path)
{
    constexpr std::size_t pieceSize = 1 << 16;
    Zip_File archive(path);
    for (bool more = archive.goto_first_file(); more; more = archive.goto_next_file()) {
        // Collected anew for each entry, and parsed only once its last piece has arrived.
        QByteArray xml;
        const auto append = [&xml](std::string_view piece) {
            xml += QByteArrayView(piece);
            return true;
        };
        if (!archive.begin_read_current_file() || !archive.read_rest(pieceSize, append) || !isWellFormed(xml))
            return false;
    }
    // Without entries the loop checks nothing, so an empty archive has to be refused here.
    return archive.entry_count() > 0;
}

} // namespace

void XlsWorkbook::write(const QString &path) const
{
    // Removes itself and the draft on every way out, including an exception.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw platform::Error(folder.errorString());
    QFile draft(folder.filePath("draft.xlsx"));
    writeSheets(sheets, draft.fileName());
    if (!isComplete(draft.fileName()))
        throw platform::Error("The workbook could not be written completely.");

    // Opened only now, after the library has closed the file and the check has passed.
    if (!draft.open(QIODevice::ReadOnly))
        throw platform::Error(draft.errorString());
    if (QString error; !platform::replaceFile(path, draft.readAll(), &error))
        throw platform::Error(error);
}

// A spreadsheet in memory, written as an Office Open XML workbook.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

struct XlsCellFormat {
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Top, Center, Bottom };

    Horizontal horizontal = Horizontal::Left;
    Vertical vertical = Vertical::Top;
    bool wrapText = false;

    QString fontName = "Arial";
    double fontSize = 10; ///< in points
    std::uint8_t fontCharset = 0;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;

    std::uint32_t fontColor = 0x000000; ///< RRGGBB
    std::uint32_t fillColor = 0xFFFFFF;
    bool bordered = false; ///< thin and black, on all four sides

    friend bool operator==(const XlsCellFormat &, const XlsCellFormat &) = default;
};

struct XlsCell {
    std::variant<QString, double> value; ///< a text is cut to what a cell can hold
    XlsCellFormat format;
};

/// Both ends are included.
struct XlsArea {
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;

    friend bool operator==(const XlsArea &, const XlsArea &) = default;
};

/// Columns and rows count from 0.
struct XlsWorksheet {
    /// Made when first asked for.
    XlsCell &cell(int column, int row) { return cells[{row, column}]; }

    std::map<std::pair<int, int>, XlsCell> cells; ///< by row, then column
    std::vector<int> columnWidths;                ///< in pixels
    std::vector<int> rowHeights;
    std::vector<XlsArea> mergedAreas; ///< they must not overlap
};

struct XlsWorkbook {
    /// Throws platform::Error, and then leaves an existing file as it was.
    void write(const QString &path) const;

    std::vector<XlsWorksheet> sheets{1};
};

/*
 * Copies the shown cells of a grid, with their formats and sizes, into a sheet. The grid has one
 * cell object, which fillCellForExport() refills for a position. m_cell points at it, so a cell
 * must be written before the next one is filled. Sheet positions are counted apart from grid
 * positions, which closes the gaps. Column widths come first because merging needs their count,
 * and the merged areas are handed over last, once the rows have gathered them.
 */
#include "controls/grids/export/grid_to_xls_exporter.h"

#include "controls/drawing/color_math.h"
#include "controls/grids/qv_column_grid.h"
#include "platform/core/format_settings.h"

bool StringToNumber(const QString &text, double &value)
{
    const platform::FormatSettings &settings = platform::formatSettings();
    QString number;
    for (const QChar character : text) {
        // The thousands separator is tested before the decimal signs, since it may itself be a
        // point or a comma. Where it is a point and the decimal separator is a comma, "1.234,5"
        // becomes "1234,5".
        if (character == settings.ThousandSeparator || QStringView(u" \t\n\v\f\r\u00A0").contains(character))
            continue;
        if (character == u'.' || character == u',' || character == settings.DecimalSeparator)
            number += QChar(settings.DecimalSeparator);
        else if (QStringView(u"0123456789+-").contains(character))
            number += character;
        else
            return false;
    }
    const std::optional<double> parsed = platform::StrToFloat(number);
    value = parsed.value_or(value);
    return parsed.has_value();
}

void GridToXlsExporter::Export(QV_column_grid *grid, XlsWorkbook *workbook)
{
    m_grid = grid;
    m_sheet = &workbook->sheets.at(0);
    m_cell = &grid->cellData();
    setColumnsWidth();
    setRowsHeight();
    exportRows();
    exportMergedCells();
}

void GridToXlsExporter::setColumnsWidth()
{
    m_sheet->columnWidths.clear();
    for (int position = 0; position < m_grid->ColCount(); ++position) {
        // A hidden column gets no entry, so the index is the sheet's column: widths 50, hidden, 80
        // become 50, 80 and a count of 2.
        if (const int width = m_grid->ColWidths(position); width != gui::GridAxis::hidden)
            m_sheet->columnWidths.push_back(width);
    }
    m_columnCount = static_cast<int>(m_sheet->columnWidths.size());
}

void GridToXlsExporter::setRowsHeight()
{
    m_sheet->rowHeights.clear();
    for (int row = 0; row < m_grid->RowCount(); ++row) {
        if (!m_grid->getRowHidden(row))
            m_sheet->rowHeights.push_back(m_grid->RowHeights(row));
    }
}

void GridToXlsExporter::exportRows()
{
    for (int row = 0, sheetRow = 0; row < m_grid->RowCount(); ++row) {
        if (!m_grid->getRowHidden(row))
            exportRow(row, sheetRow++);
    }
}

void GridToXlsExporter::exportRow(int gridRow, int sheetRow)
{
    for (int position = 0, sheetColumn = 0; position < m_grid->ColCount(); ++position) {
        // The sheet column moves on only after a filled cell. It matches the widths as long as the
        // cells refused here are those of hidden columns.
        if (m_grid->fillCellForExport(position, gridRow))
            exportCell(sheetRow, sheetColumn++);
    }
}

void GridToXlsExporter::exportCell(int sheetRow, int sheetColumn)
{
    m_row = sheetRow;
    m_column = sheetColumn;
    setCellValue();
    formatCell();
    mergeCells();
}

void GridToXlsExporter::setCellValue()
{
    if (double number = 0; tryGetNumberValue(number))
        getCell().value = number;
    else
        getCell().value = shownText(m_cell->text);
}

bool GridToXlsExporter::tryGetNumberValue(double &value) const
{
    // The alignment is tested first, so a left-aligned code such as "007" stays a text and keeps
    // its zeros.
    return m_cell->IsTextFlag(DT_RIGHT) && StringToNumber(shownText(m_cell->text), value);
}

void GridToXlsExporter::formatCell()
{
    setCellAlignment();
    setCellFontAndColors();
    setCellBorders();
}

void GridToXlsExporter::setCellAlignment()
{
    using Horizontal = XlsCellFormat::Horizontal;
    using Vertical = XlsCellFormat::Vertical;
    XlsCellFormat &format = getCell().format;
    // DT_TOP and DT_LEFT are 0 and cannot be tested as flags, so they are what remains when the
    // others are absent.
    format.vertical = m_cell->IsTextFlag(DT_BOTTOM)    ? Vertical::Bottom
                      : m_cell->IsTextFlag(DT_VCENTER) ? Vertical::Center
                                                       : Vertical::Top;
    format.horizontal = m_cell->IsTextFlag(DT_RIGHT)    ? Horizontal::Right
                        : m_cell->IsTextFlag(DT_CENTER) ? Horizontal::Center
                                                        : Horizontal::Left;
    format.wrapText = m_cell->IsTextFlag(DT_WORDBREAK);
}

void GridToXlsExporter::setCellFontAndColors()
{
    const QV_FONT &font = m_grid->getQvFont(m_cell->textElem.font);
    XlsCellFormat &format = getCell().format;
    format.fontName = font.font.family();
    format.fontSize = font.font.pointSizeF();
    format.fontCharset = font.charset;
    format.bold |= m_cell->IsStateFlag(CellState::Bold);
    format.italic |= m_cell->IsStateFlag(CellState::Italic);
    format.strikeOut |= m_cell->IsStateFlag(CellState::StrikeOut);
    format.fontColor = reverseBlueReadInColor(m_cell->GetTextColor());
    format.fillColor = reverseBlueReadInColor(m_cell->textElem.backColor);
}

void GridToXlsExporter::setCellBorders()
{
    getCell().format.bordered = true;
}

void GridToXlsExporter::mergeCells()
{
    // The flag joins a cell to its right neighbour, which the last column lacks. Flags on columns
    // 2 and 3 add 2-3 and 3-4, which MergedAreas joins to 2-4.
    if (m_cell->IsStateFlag(CellState::Merged) && m_column < m_columnCount - 1)
        addToMergedCells(m_column, m_row, m_column + 1, m_row);
}

void GridToXlsExporter::addToMergedCells(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    m_mergedAreas.add({firstColumn, firstRow, lastColumn, lastRow});
}

void GridToXlsExporter::exportMergedCells()
{
    // Nothing empties the collection, so each export needs a new exporter, as in ExportToXls().
    m_sheet->mergedAreas = m_mergedAreas.areas();
}

std::uint32_t GridToXlsExporter::reverseBlueReadInColor(TColor color)
{
    // A TColor has red in its lowest byte: 0x000000FF, pure red, becomes 0x00FF0000.
    return BgrToRgb(color);
}

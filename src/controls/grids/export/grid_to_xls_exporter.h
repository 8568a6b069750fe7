#pragma once

#include "controls/grids/export/merged_areas.h"
#include "platform/gui/color.h"

class QV_column_grid;
struct GridCellData;

/// Reads a number as a grid shows it: grouped or not, with a point or a comma, without a unit or an exponent. For any
/// other text it answers false and leaves the value alone.
bool StringToNumber(const QString &text, double &value);

/// Copies what a grid shows into a workbook's first sheet, without gaps for hidden columns and rows. For one export.
class GridToXlsExporter {
public:
    void Export(QV_column_grid *grid, XlsWorkbook *workbook);

    // The steps of Export(), which has told them the grid and the sheet.

    void setColumnsWidth();
    void setRowsHeight();
    void exportRows();
    void exportRow(int gridRow, int sheetRow);
    /// From the grid's filled cell. The steps below work on these two cells.
    void exportCell(int sheetRow, int sheetColumn);
    XlsCell &getCell() const { return m_sheet->cell(m_column, m_row); }
    void setCellValue();
    /// Only a right-aligned cell is a number.
    bool tryGetNumberValue(double &value) const;
    void formatCell();
    void setCellAlignment();
    void setCellFontAndColors();
    void setCellBorders();
    void mergeCells();
    void addToMergedCells(int firstColumn, int firstRow, int lastColumn, int lastRow);
    void exportMergedCells();

    /// As 0x00RRGGBB; a system colour is resolved first.
    static std::uint32_t reverseBlueReadInColor(TColor color);

private:
    QV_column_grid *m_grid = nullptr;
    XlsWorksheet *m_sheet = nullptr;
    const GridCellData *m_cell = nullptr;
    int m_columnCount = 0;
    int m_column = 0;
    int m_row = 0;
    MergedAreas m_mergedAreas;
};

// Writing what a grid shows to a workbook or a CSV file.
#include "controls/dialogs/dlg_message.h"
#include "controls/grids/export/grid_to_xls_exporter.h"
#include "controls/grids/export/qv_save_dialog.h"
#include "controls/grids/qv_column_grid.h"
#include "controls/util/desktop.h"
#include "foundation/text/localization.h"
#include "platform/core/error.h"
#include "platform/core/os.h"
#include "platform/core/string_list.h"
#include "platform/core/windows1250.h"

namespace {

constexpr const char *xlsxFilter = "Arkusz kalkulacyjny Excel (*.xlsx)";
constexpr const char *csvFilter = "Pliki CSV (*.csv)";

/// The dialog would take a slash for the end of a folder, and what follows a point for the extension.
QString proposedFileName(QString title)
{
    title.replace(u'/', u'_');
    return title.contains(u'.') ? title + ".xlsx" : title;
}

} // namespace

void QV_column_grid::ExportGridToFile()
{
    const QPointer<QV_save_dialog> dialog = SaveDialog;
    if (!dialog)
        return;
    dialog->setNameFilters({xlsxFilter, csvFilter});
    dialog->selectNameFilter(xlsxFilter);
    dialog->setDefaultSuffix("xlsx");
    if (!m_documentFolder.isEmpty())
        dialog->setDirectory(m_documentFolder);
    dialog->selectFile(proposedFileName(getGridTitle()));
    const auto suffixFollowsFilter =
        connect(dialog, &QFileDialog::filterSelected, dialog,
                [dialog](const QString &filter) { dialog->setDefaultSuffix(filter == csvFilter ? "csv" : "xlsx"); });

    const QPointer<QWidget> alive = this;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    disconnect(suffixFollowsFilter);
    if (!accepted || !alive || !dialog)
        return;

    const QString fileName = dialog->selectedFiles().value(0);
    const bool open = dialog->OpenInDefaultProgram();
    if (dialog->selectedNameFilter() == csvFilter)
        ExportToCsv(fileName);
    else if (!ExportToXls(fileName))
        return;
    if (open)
        shell_execute_open(fileName);
}

bool QV_column_grid::fillCellForExport(int position, int row)
{
    // Until then the owner is not asked for the cells' texts.
    if (!isViewUpdating())
        UpdateView();
    // Not getCellData(), which shows a blocked first row in place of the top one.
    const gui::Rect rect{0, 0, ColWidths(position), RowHeights(row)};
    if (!initCellDrawing(position, row, rect, getGridDrawState(position, row)))
        return false;
    invokeCellDataEvent();
    m_cell.RemoveStateFlag(CellState::Selected | CellState::Focused);
    m_cell.UpdateFontAndColors();
    return true;
}

bool QV_column_grid::ExportToXls(const QString &fileName)
{
    checkAllRowsHeight();
    XlsWorkbook workbook;
    // Not fired: what a failed handler leaves must not be written.
    if (OnExportXls)
        OnExportXls(this, &workbook);
    else
        GridToXlsExporter().Export(this, &workbook);
    return trySaveXls(&workbook, fileName);
}

bool QV_column_grid::trySaveXls(const XlsWorkbook *workbook, const QString &fileName)
{
    QString text = GetLocalizationText(TXT_GRID_CANT_WRITE_FILE);
    try {
        workbook->write(fileName);
        return true;
    } catch (const std::exception &failure) {
        // The library guesses that the file is in use; the reason tells of a full disk and the like.
        text += "\n\n" + platform::messageOf(failure);
    } catch (...) {
    }
    MessageBoxQV(text, GetLocalizationText(TXT_WARNING_ERROR), MB_OK | MB_ICONERROR);
    return false;
}

void QV_column_grid::ExportToCsv(const QString &fileName)
{
    platform::StringList lines;
    if (OnExportCsv)
        OnExportCsv(this, &lines);
    else
        exportCsvContent(&lines);
    if (QString error; !platform::replaceFile(fileName, platform::toWindows1250(lines.text()), &error))
        throw platform::Error(fileName + ": " + error);
}

void QV_column_grid::exportCsvContent(platform::StringList *lines)
{
    for (int row = 0; row < RowCount(); ++row) {
        QString line;
        for (int position = 1; position < ColCount(); ++position) {
            if (!fillCellForExport(position, row))
                continue;
            QString text = m_cell.IsStateFlag(CellState::Merged) ? QString() : shownText(m_cell.text);
            line += u'"' + text.replace(u'"', "\"\"") + "\";";
        }
        lines->add(line);
    }
}

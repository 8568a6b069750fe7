// Running and filling the column dialog.
#include "controls/grids/dlg_cols.h"
#include "controls/grids/qv_column_grid.h"
#include "foundation/text/localization.h"
#include "platform/gui/widgets.h"

#include <QCheckBox>

namespace {

QString onOneLine(QString caption)
{
    return caption.replace(u'\n', u' ');
}

} // namespace

void QV_column_grid::executeColumnDialog()
{
    // The grid's child, so that it closes if the grid is destroyed meanwhile.
    const QPointer dialog = new Tdlg_cols(this, this);
    load_cols_to_list(dialog);
    dialog->setColors(Colors());
    dialog->exec();
    // Null when the grid was destroyed while the dialog ran; no member may be touched then.
    if (!dialog)
        return;

    // The result of exec() is not looked at, so the layout is stored however the dialog was
    // closed.
    WriteColumnsToConfig();
    // Enabled only for a grid set up with an align column or with shared ones.
    if (const QCheckBox &aligns = dialog->alignCheckBox(); aligns.isEnabled()) {
        if (aligns.isChecked())
            restoreAlignCol();
        else
            setAlignColId(INIT_GRID::NoAlignCol);
    }
    delete dialog;
    // Handlers run with the dialog already gone.
    platform::fire(OnColumnDialogClose, this);
}

void QV_column_grid::load_cols_to_list(Tdlg_cols *dialog)
{
    dialog->clearColumns();
    for (int position = 0; position < ColCount(); ++position) {
        const int id = get_col_id(position);
        const QV_column *column = m_columns.item(id);
        // Visible() decides on the listing, not isShownAt(): a hidden column is listed, unchecked,
        // so that it can be shown again.
        if (!column || !column->Visible())
            continue;
        const bool isUnnamedFirst = position == 0 && column->Caption.isEmpty();
        const bool locked = id == m_setup.alignCol || id == 0 || column->Disabled || column->Align;
        dialog->addColumn(position,
                          isUnnamedFirst ? GetLocalizationText(TXT_GRID_SELECTION) : onOneLine(column->Caption),
                          isShownAt(position), locked);
    }

    QCheckBox &aligns = dialog->alignCheckBox();
    aligns.setEnabled(m_setup.alignCol != INIT_GRID::NoAlignCol);
    aligns.setChecked(getAlignColId() != INIT_GRID::NoAlignCol);
    // SharedAlignCols names no single column, so the general text is used for it.
    const QV_column *column = m_columns.item(m_setup.alignCol);
    aligns.setText(column
                       ? GetLocalizationText(TXT_GRID_CALC_COLUMN) + " " + gui::captionText(onOneLine(column->Caption))
                       : GetLocalizationText(TXT_GRID_CALC_COLUMNS));
}

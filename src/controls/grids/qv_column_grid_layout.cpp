// Between the grid and its stored layout.
#include "controls/grids/grids_config.h"
#include "controls/grids/qv_column_grid.h"
#include "platform/core/windows1250.h"

// Without columns, a configuration object or an id the stored layout is not touched and the grid
// keeps the one it has.
void QV_column_grid::ReadColumnsFromConfig()
{
    if (m_usesColumns && GridsConfig && !m_id.isEmpty())
        GridsConfig->LoadGridColumns(this);
}

void QV_column_grid::WriteColumnsToConfig()
{
    if (m_usesColumns && GridsConfig && !m_id.isEmpty())
        GridsConfig->SaveGridColumns(this);
}

// Entries are written in display order, because SetColumnsFromGridData() takes the column order
// from their sequence alone. Widths come from m_widths by column id, not by position.
void QV_column_grid::SetColumnsToGridData(config::Grid *layout) const
{
    layout->AlignCol = getAlignColId() == m_setup.alignCol;
    layout->OneLineList = OneLineList();
    layout->Columns()->clear();
    for (int position = 0; position < ColCount(); ++position) {
        const int id = get_col_id(position);
        if (const QV_column *column = m_columns.item(id)) {
            config::Column *entry = layout->Columns()->Add();
            entry->Id = column->Id;
            entry->Width = m_widths[id];
            entry->Hidden = getColHidden(id);
        }
    }
}

void QV_column_grid::SetColumnsFromGridData(config::Grid *layout)
{
    // Remembered so that a caller who had already suspended the view finds it still suspended
    // afterwards.
    const bool wasUpdating = m_viewUpdating;
    DontUpdateView();
    setAlignColId(INIT_GRID::NoAlignCol);
    // Gives each column at least one entry, so that once unknown and repeated ones are dropped the
    // entries match the columns position by position.
    addMissingColumns(layout);

    // Each entry brings its column to the next position, so the order stays a permutation whatever the file holds.
    config::Columns &entries = *layout->Columns();
    ColumnOrder order = m_order;
    for (int position = 0; position < entries.count();) {
        const int id = getColumnIdFromString(platform::fromWindows1250(entries.item(position)->Id.constData()));
        // A repeated id already sits at an earlier position, and an unknown one comes as -1. For
        // columns A, B, C and entries C, A, C, B the second C is found at 0 while position is 2,
        // so it is removed and the order becomes C, A, B.
        const bool isUnknownOrRepeated = order.positionOf(id) < position;
        if (isUnknownOrRepeated)
            entries.remove(position);
        else
            order.exchange(position++, order.positionOf(id));
    }
    setColumnOrder(std::move(order));

    // Needs the new order in place: only then do get_col_id(position) and the entry at that
    // position mean the same column.
    for (int position = 0; position < ColCount(); ++position) {
        const int id = get_col_id(position);
        const config::Column *entry = entries.item(position);
        const bool applies = entry && !(layout->AlignCol && entry->Id == QByteArray::number(m_setup.alignCol));
        set_width(id, applies ? entry->Width : m_widths[id]);
        setColHidden(id, applies && entry->Hidden);
    }
    setAlignColId(layout->AlignCol ? m_setup.alignCol : INIT_GRID::NoAlignCol);
    setOneLineList(layout->OneLineList);
    if (wasUpdating)
        UpdateView();
}

void QV_column_grid::addMissingColumns(config::Grid *layout) const
{
    for (int id = 0; id < m_columns.count(); ++id) {
        const QV_column &column = *m_columns.item(id);
        if (layout->findColumnById(column.Id))
            continue;
        // The columns before this one have their entries by now, so with distinct ids the index is
        // never past the end. Stored C, A with B (id 1) missing becomes C, B, A.
        config::Column *entry = layout->Columns()->Insert(id);
        entry->Id = column.Id;
        entry->Width = column.Width;
        entry->Hidden = column.Hidden;
    }
}

// Compares in the 8-bit encoding in which column ids are kept. The first match wins, and -1 means
// no such column.
int QV_column_grid::getColumnIdFromString(const QString &text) const
{
    const QByteArray wanted = QByteArray::fromStdString(platform::toWindows1250(text));
    for (int id = 0; id < m_columns.count(); ++id) {
        if (m_columns.item(id)->Id == wanted)
            return id;
    }
    return -1;
}

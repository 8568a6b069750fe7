/*
 * Keeps the column layouts of grids in a settings file, one entry for each grid, found by the
 * grid's id. Loading and saving look up the entry here and leave the transfer of the columns to
 * the grid itself. Searches go from the front, so the first match wins, and give null when there
 * is none.
 */
#include "controls/grids/grids_config.h"

#include "controls/grids/qv_column_grid.h"
#include "foundation/settings/stored_property.h"

namespace config {

Column *Columns::Insert(int index)
{
    // The new column is added first and then moved to its place.
    Column *column = add();
    column->setIndex(index);
    return column;
}

Column *Columns::findColumnById(const QByteArray &id) const
{
    for (int index = 0; index < count(); ++index) {
        if (item(index)->Id == id)
            return item(index);
    }
    return nullptr;
}

void Grid::setColumns(const config::Columns &columns)
{
    assign_properties(m_columns, columns);
}

Grid *Grids::Add(const QString &name)
{
    Grid *grid = add();
    grid->Name = name;
    return grid;
}

Grid *Grids::FindGridConfig(const QString &name) const
{
    for (int index = 0; index < count(); ++index) {
        if (item(index)->Name == name)
            return item(index);
    }
    return nullptr;
}

// The class is final, so its properties exist in both the constructor and the destructor.
GridsConfig::GridsConfig(const QString &fileName)
    : QV_config(fileName)
{
    AfterConstruction();
}

GridsConfig::~GridsConfig()
{
    // Only if this store is the one in use; another that has taken its place stays.
    if (QV_column_grid::GridsConfig == this)
        QV_column_grid::GridsConfig = nullptr;
    platform::guarded([this] { BeforeDestruction(); });
}

void GridsConfig::setGrids(const config::Grids &grids)
{
    assign_properties(m_grids, grids);
}

void GridsConfig::LoadGridColumns(QV_column_grid *grid)
{
    // A grid with no saved layout keeps the columns it has.
    if (Grid *layout = m_grids.FindGridConfig(grid->Id()))
        grid->SetColumnsFromGridData(layout);
}

void GridsConfig::SaveGridColumns(QV_column_grid *grid)
{
    Grid *layout = m_grids.FindGridConfig(grid->Id());
    // The first save of a grid creates its entry; later ones reuse it.
    grid->SetColumnsToGridData(layout ? layout : m_grids.Add(grid->Id()));
}

} // namespace config

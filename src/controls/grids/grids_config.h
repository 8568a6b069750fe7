// The store in which column grids keep the user's arrangement of their columns: "grids.xml".
#pragma once

#include "foundation/settings/qv_config.h"
#include "platform/core/collection.h"

class QV_column_grid;

namespace config {

class Column : public platform::CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QByteArray Id MEMBER Id)
    Q_PROPERTY(int Width MEMBER Width)
    Q_PROPERTY(bool Hidden MEMBER Hidden)
    Q_CLASSINFO("default:Width", "0")
    Q_CLASSINFO("default:Hidden", "false")

public:
    QByteArray Id;
    int Width = 0;
    bool Hidden = false;
};

/// In the order of the screen.
class Columns : public platform::CollectionOf<Column> {
    Q_OBJECT

public:
    Column *Add() { return add(); }
    /// At the end when the index lies beyond it.
    Column *Insert(int index);
    Column *getColumn(int index) const { return item(index); }
    Column *findColumnById(const QByteArray &id) const;
};

/// The layout of one grid.
class Grid : public platform::CollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(platform::Collection *Columns READ Columns)
    Q_PROPERTY(bool AlignCol MEMBER AlignCol)
    Q_PROPERTY(bool AlignColFixed MEMBER AlignColFixed)
    Q_PROPERTY(bool OneLineList MEMBER OneLineList)
    Q_CLASSINFO("default:AlignCol", "true")
    Q_CLASSINFO("default:AlignColFixed", "false")
    Q_CLASSINFO("default:OneLineList", "false")

public:
    QString Name;
    bool AlignCol = true;       ///< false when the user switched the align column off
    bool AlignColFixed = false; ///< only kept
    bool OneLineList = false;

    config::Columns *Columns() { return &m_columns; }
    void setColumns(const config::Columns &columns);
    Column *findColumnById(const QByteArray &columnId) const { return m_columns.findColumnById(columnId); }

private:
    config::Columns m_columns;
};

class Grids : public platform::CollectionOf<Grid> {
    Q_OBJECT

public:
    Grid *Add(const QString &name);
    Grid *FindGridConfig(const QString &name) const;
    Grid *getGrid(int index) const { return item(index); }
};

/// Reads its file when constructed and writes it when destroyed.
class GridsConfig final : public QV_config {
    Q_OBJECT
    Q_PROPERTY(platform::Collection *Grids READ Grids)

public:
    explicit GridsConfig(const QString &fileName);
    /// Grids that used this store go on without one.
    ~GridsConfig() override;

    config::Grids *Grids() { return &m_grids; }
    void setGrids(const config::Grids &grids);

    void LoadGridColumns(QV_column_grid *grid);
    void SaveGridColumns(QV_column_grid *grid);

private:
    config::Grids m_grids;
};

} // namespace config

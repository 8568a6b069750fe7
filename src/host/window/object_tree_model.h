#pragma once

#include "host/host.h"

#include <QAbstractItemModel>

namespace host {

/// The model's hierarchy, with each object's visibility and colour as the view has them.
class ObjectTreeModel : public QAbstractItemModel {
public:
    enum Column { Name, Entity, Visible, Color, ColumnCount };

    ObjectTreeModel(Host &host, QObject *parent);

    /// To be called whenever the host's model changes.
    void reload();
    /// allObjectsId for the invalid index, and the other way round.
    static ObjectId idOf(const QModelIndex &index);
    QModelIndex indexOf(ObjectId id) const;

    QModelIndex index(int row, int column, const QModelIndex &parent) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &) const override { return ColumnCount; }
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Host &m_host;
    std::vector<int> m_rows; ///< each object's place among its siblings, by object index
};

} // namespace host

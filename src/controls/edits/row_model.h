#pragma once

#include "platform/core/event.h"

#include <QAbstractListModel>

/// Shows a view the rows that its owner keeps, without a copy of them.
class RowModel : public QAbstractListModel {
public:
    RowModel(QObject *owner, std::function<QString(int row)> text)
        : QAbstractListModel(owner)
        , m_text(std::move(text))
    {
    }

    /// Every row is new.
    void reset(int count)
    {
        beginResetModel();
        m_count = count;
        endResetModel();
    }

    void appendRow()
    {
        beginInsertRows({}, m_count, m_count);
        ++m_count;
        endInsertRows();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }

    /// Without the base's range check through further virtual calls: a list asks this for every row it lays out.
    QModelIndex index(int row, int column = 0, const QModelIndex & = {}) const override
    {
        return row >= 0 && row < m_count && column == 0 ? createIndex(row, 0) : QModelIndex();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return platform::guarded([&] { return m_text(index.row()); });
    }

private:
    std::function<QString(int)> m_text;
    int m_count = 0;
};

// The description of a column grid's columns.
#pragma once

#include "platform/core/collection.h"

#include <QPointer>
#include <QWidget>

#include <string>

class QV_column_grid;

/// How QV_column_grid::init_grid() sets a grid up. Columns are given by id: their index in the GRID_COLUMN table.
struct INIT_GRID {
    static constexpr int NoAlignCol = -1;
    /// The columns whose Align is set share the spare width.
    static constexpr int SharedAlignCols = -2;

    int colCount = 0;
    int rowCount = 0;
    int alignCol = NoAlignCol; ///< takes the spare width
    int fixedCols = 0;
    int fixedRows = 0;
    std::string id; ///< the key of the stored layout
    int treeCol = 1;
    bool extraWidth = false; ///< computed widths leave room beside the caption
};

struct GRID_COLUMN {
    const char *id = nullptr; ///< the key in the stored layout; without one, the index
    const char16_t *caption = nullptr;
    const char16_t *mask = nullptr; ///< a sample text that must fit
    int width = 0;                  ///< 0: from caption and mask
    bool hidden = false;
};

/// What a column was set up as; the grid knows its present width, place and visibility.
class QV_column : public platform::CollectionItem {
    Q_OBJECT

public:
    QByteArray Id;
    QString Caption;
    QString Mask;
    int Width = 0;
    bool Hidden = false;
    bool Disabled = false; ///< the column dialog cannot show or hide it
    bool Align = false;
    bool Hint = false; ///< a text that does not fit is shown in a hint
    QPointer<QWidget> Editor;
    int Tag = 0;

    /// Listed in the column dialog. Switching it off also hides the column.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

    void Disable(bool hide);
    void Enable(bool hidden);
    void Assign(const QV_column &source);
    QString GetDisplayName() const;
    platform::Collection *GetOwner() const { return collection(); }

private:
    bool m_visible = true;
};

/// An item's index is its column's id.
class QV_columns : public platform::CollectionOf<QV_column> {
    Q_OBJECT

public:
    explicit QV_columns(QV_column_grid *owner = nullptr);

    QV_column_grid *GetOwner() const { return m_owner; }
    void Assign(const QV_columns &source);

private:
    QV_column_grid *m_owner;
};

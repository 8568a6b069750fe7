/*
 * Holds the set-up description of each column; hiding through setVisible() also reaches the owning
 * grid, while enabling, disabling and copying change the description alone.
 */
#include "controls/grids/qv_column.h"

#include "controls/grids/qv_column_grid.h"

void QV_column::setVisible(bool visible)
{
    m_visible = visible;
    const auto *columns = static_cast<QV_columns *>(collection());
    // Showing is not passed on: the grid keeps the column hidden until setColHidden() is called.
    // Without a collection or an owner, just the flag changes.
    if (!visible && columns && columns->GetOwner())
        columns->GetOwner()->setColHidden(index(), true);
}

void QV_column::Disable(bool hide)
{
    Disabled = true;
    Hidden = hide;
    if (hide)
        m_visible = false;
}

void QV_column::Enable(bool hidden)
{
    Disabled = false;
    Hidden = hidden;
    m_visible = true;
}

void QV_column::Assign(const QV_column &source)
{
    Id = source.Id;
    Caption = source.Caption;
    Mask = source.Mask;
    Width = source.Width;
    Hidden = source.Hidden;
    Disabled = source.Disabled;
    Align = source.Align;
    Hint = source.Hint;
    Editor = source.Editor;
    Tag = source.Tag;
    m_visible = source.m_visible;
}

QString QV_column::GetDisplayName() const
{
    return Caption + " (" + Mask + ") = " + (Editor ? Editor->objectName() : QString());
}

QV_columns::QV_columns(QV_column_grid *owner)
    : m_owner(owner)
{
}

void QV_columns::Assign(const QV_columns &source)
{
    // Otherwise clear() would empty the source before it is copied.
    if (&source == this)
        return;
    clear();
    for (int index = 0; index < source.count(); ++index)
        add()->Assign(*source.item(index));
}

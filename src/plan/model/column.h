#pragma once

#include "plan/model/editor_value.h"
#include "platform/core/collection.h"

namespace QV {

class TColumns;

class TColumn : public platform::CollectionItem {
public:
    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /// A sample of the cells' texts; it sizes a column that has no default width.
    const QString &Mask() const { return m_mask; }
    void setMask(const QString &mask);
    int Width() const { return m_width; }
    void setWidth(int width) { change(m_width, width); }
    bool DrawTree() const { return m_drawTree; }
    void setDrawTree(bool on) { change(m_drawTree, on); }
    bool Visible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    TEditorType Editor() const { return m_editor; }
    void setEditor(TEditorType editor) { change(m_editor, editor); }
    /// The id of a column that the column dialog shows and hides together with this one, or -1.
    int LinkedColumn() const { return m_linkedColumn; }
    void setLinkedColumn(int id) { m_linkedColumn = id; }

    int Left() const { return m_left; }
    int Right() const { return m_left + m_width; }
    bool DefaultVisible() const { return m_defaultVisible; }
    QString GetDisplayName() const { return m_caption; }
    TColumns *getColumns() const;

    /// The neighbouring visible column, or null. Prev() goes below the first navigable index only with `all`.
    TColumn *Next() const;
    TColumn *Prev(bool all) const;

    /// Copies everything but id and place.
    void Assign(const TColumn &source);
    /// Restores the default width, or without one measures mask and caption.
    virtual void UpdateWidth();

private:
    friend class TColumns;

    template <class Value>
    void change(Value &property, Value value)
    {
        if (std::exchange(property, value) != value)
            changed();
    }

    QString m_caption;
    QString m_mask;
    TEditorType m_editor = etNone;
    int m_width = 0;
    int m_linkedColumn = -1;
    int m_left = 0;
    int m_defaultWidth = 0;
    bool m_drawTree = false;
    bool m_visible = true;
    bool m_defaultVisible = true;
};

} // namespace QV

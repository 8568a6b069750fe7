#pragma once

#include "controls/edits/focus_colors.h"
#include "controls/edits/owner_draw.h"
#include "platform/gui/control.h"

#include <QListView>

#include <string>
#include <vector>

class RowModel;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

/// A list box with focus colours. In virtual mode it keeps only a count and asks its owner for every text.
class QV_list_box : public gui::Control<QListView>, public FocusColors {
    Q_OBJECT

public:
    explicit QV_list_box(QWidget *parent = nullptr);

    /// (sender, index, column, text, colour), in virtual mode. The text is Windows-1250; the colour may be null.
    platform::Event<QWidget *, int, int, std::string &, TColor *> OnGetData;
    /// (sender, old top, new top), in virtual mode. All list boxes share the last top index seen.
    platform::Event<QWidget *, int, int> OnTopIndexChanged;
    /// For the owner-drawn styles and for virtual mode.
    DrawItemEvent OnDrawItem;
    /// (sender, index, height), for lbOwnerDrawVariable. In virtual mode one item stands for all.
    platform::Event<QWidget *, int, int &> OnMeasureItem;

    /// For whoever draws the items; the list itself shows column 0.
    int columnCount = 1;
    std::vector<int> columnWidths{50};
    /// 0 for a column that does not exist or has no width.
    int get_col_widths(int column) const;

    const QStringList &Items() const { return m_items; }
    void setItems(QStringList items);
    /// Clears the items, unless the list is virtual.
    void ResetContent();
    bool Virtual() const { return m_virtual; }
    void set_virtual(bool isVirtual);
    int get_count() const { return m_virtual ? m_virtualCount : static_cast<int>(m_items.size()); }
    /// The count of virtual mode.
    void set_count(int count);
    TListBoxStyle Style() const { return m_style; }
    void setStyle(TListBoxStyle style);

    /// A cell's text in Windows-1250, valid until the next call. Items have one column and no colour.
    const std::string &GetString(int index, int column, TColor *color);
    /// Column 0. Empty, without asking the owner, from inside OnTopIndexChanged.
    QString itemText(int index);

    /// -1 for none.
    int ItemIndex() const;
    void setItemIndex(int index);
    int TopIndex() const;
    void setTopIndex(int index);
    /// The point is in the viewport; -1 outside the items.
    int ItemAtPos(QPoint point) const { return indexAt(point).row(); }

    void select_next() { gui::selectNext(this); }

    void DoEnter() override;
    bool DoExit() override;
    void KeyPress(char16_t &character) override;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void reload();
    /// Raises OnTopIndexChanged when it is due, and says whether it was.
    bool checkTopIndex();
    void drawItem(int index, const gui::Rect &rect, TOwnerDrawState state, gui::Canvas &canvas);
    int measureItem(int index);

    static inline int m_lastTopIndex = 0;
    static inline bool m_reportingTopIndex = false;

    RowModel *m_model;
    QStringList m_items;
    std::string m_cellText;
    TListBoxStyle m_style = lbStandard;
    int m_virtualCount = 0;
    bool m_virtual = false;
};

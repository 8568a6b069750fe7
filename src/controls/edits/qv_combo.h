#pragma once

#include "controls/edits/input_control.h"
#include "controls/edits/owner_draw.h"
#include "platform/gui/control.h"

#include <QComboBox>
#include <QElapsedTimer>

#include <optional>
#include <vector>

class RowModel;

namespace platform {
class StringList;
}

/// Only csDropDown takes typed text; the others show the chosen item.
enum TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

/// A combo box whose text is changed only by the user and by setText() and setItemIndex(): never by filling or
/// dropping its list. OnChange comes for the user's changes alone. Keys reach the hooks also while the list is open.
class QV_combo : public gui::Control<QComboBox>, public InputControl {
    Q_OBJECT

public:
    explicit QV_combo(QWidget *parent = nullptr);

    /// Draws every item, also the one in the field of a combo that takes no text.
    DrawItemEvent OnDrawItem;
    platform::Event<QWidget *> OnDropDown;
    /// An item chosen in the list is already the current one. Does not come when leaving the combo closes the list.
    platform::Event<QWidget *> OnCloseUp;

    TComboBoxStyle Style() const { return m_style; }
    void setStyle(TComboBoxStyle style);

    // Items. These take the place of QComboBox's own ways to change them.

    const QStringList &Items() const { return m_items; }
    /// The number given with the item; 0 without one, and for an index out of range.
    qintptr itemTag(int index) const;
    /// The way to fill a long list.
    void setItems(QStringList texts, std::vector<qintptr> tags = {});
    void setItems(const platform::StringList &list);
    void addItem(const QString &text, qintptr tag = 0);
    void clear() { setItems(QStringList()); }

    /// -1 for none, as when the text was typed.
    int ItemIndex() const;
    void setItemIndex(int index);
    QString Text() const { return currentText(); }
    /// A combo that takes no text chooses the item with this text, or none.
    void setText(const QString &text);
    /// At the last exit the text differed from that of the entry.
    bool Changed() const { return m_changed; }

    bool DroppedDown() const { return m_dropped; }
    /// An empty list does not open.
    void setDroppedDown(bool dropped) { dropped ? showPopup() : hidePopup(); }
    int DropDownCount() const { return maxVisibleItems(); }
    void setDropDownCount(int count) { setMaxVisibleItems(count); }
    void SetDropdownMinWidth(int width);
    /// Typing, Up and Down open the list.
    bool AutoDropDown() const { return m_autoDropDown; }
    void setAutoDropDown(bool on) { m_autoDropDown = on; }
    /// Typing at the end of the text adds, selected, the rest of the first item that begins with it.
    bool AutoComplete() const { return m_autoComplete; }
    void setAutoComplete(bool on) { m_autoComplete = on; }
    /// Entering and Escape select the whole text.
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }

    /// Of the field; the frame adds 6 pixels.
    int ComboHeight() const { return m_comboHeight; }
    void set_combo_height(int height);
    /// Of a row of the list; never less than the font needs.
    int ItemHeight() const;
    void setItemHeight(int height);

    void save_contents() override { m_savedText = Text(); }
    void return_contents() override { setText(m_savedText); }
    /// Colours take effect at the next entry or exit.
    void Update() override { update(); }

    bool isComboBox() const override { return true; }
    QString editorText() const override { return Text(); }
    void setEditorValue(const QString &text, const QFont &font) override;
    void placeEditor(const gui::Rect &rect) override;
    void setEditorMargins(int margin) override;

    void DoEnter() override;
    bool DoExit() override;
    void KeyDown(int &key, gui::ShiftState shift) override;
    void KeyPress(char16_t &character) override;
    bool wantsKey(int key, gui::ShiftState shift) const override;

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;

protected:
    virtual void DrawItem(int index, const gui::Rect &rect, TOwnerDrawState state, gui::Canvas &canvas);

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QComboBox::addItems;
    using QComboBox::insertItem;
    using QComboBox::insertItems;
    using QComboBox::removeItem;
    using QComboBox::setItemText;

    void createList();
    void changeItems(const std::function<int()> &change);
    void selectAllIfDue();
    void textTyped();
    int highlightedRow() const;
    void highlight(int row);
    /// As the user's choice.
    void choose(int row);
    bool navigate(int key);
    /// True keeps the event from QComboBox.
    bool listPressed(const QObject *receiver, const QMouseEvent &event);
    bool listReleased(const QObject *receiver, const QMouseEvent &event);

    QStringList m_items;
    std::vector<qintptr> m_tags; ///< may be shorter than the items
    RowModel *m_model;
    TComboBoxStyle m_style = csDropDown;
    QString m_savedText;
    QElapsedTimer m_sinceDrop;
    std::optional<QPoint> m_pointerAtDrop; ///< until a button is pressed in the list
    int m_comboHeight = 15;
    int m_itemHeight = 0;
    bool m_completeNextEdit = false;
    bool m_changed = false;
    bool m_dropped = false;
    bool m_autoSelect = true;
    bool m_autoDropDown = false;
    bool m_autoComplete = false;
};

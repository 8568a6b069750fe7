// The items, the text and the field.
#include "controls/edits/qv_combo.h"

#include "controls/edits/row_model.h"
#include "platform/core/string_list.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStylePainter>

#include <limits>

namespace {

// Keeps the items and their numbers in lists of its own and shows them to QComboBox through a row
// model that reads each text back from here. Every change of the items runs through changeItems(),
// because QComboBox reacts to new rows by moving its index and rewriting the field. Its current
// index can therefore lag behind what is typed, and ItemIndex() trusts it only while the texts
// agree. Rows of the list and the field of a combo without typing are both drawn by DrawItem().
constexpr int frameHeight = 6;

} // namespace

QV_combo::QV_combo(QWidget *parent)
    : Control(parent)
    , InputControl(static_cast<QWidget &>(*this))
    , m_model(new RowModel(this, [this](int row) { return m_items.value(row); }))
{
    setModel(m_model);
    setInsertPolicy(NoInsert);
    // The other policies measure every item.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    setMaxVisibleItems(8);
    setFocusPolicy(Qt::StrongFocus);
    createList();
    // A new QComboBox is not editable, so this gets past the early return in setStyle() although
    // m_style already holds csDropDown.
    setStyle(csDropDown);
    // For choices that QComboBox makes itself. choose() uses setCurrentIndex(), which does not
    // emit activated, and so calls Change() on its own.
    platform::connectGuarded(this, &QComboBox::activated, this, [this] { Change(); });
}

void QV_combo::setStyle(TComboBoxStyle style)
{
    m_style = style;
    // Going between the two styles without typing needs no more than the new m_style.
    if (isEditable() == (style == csDropDown))
        return;
    const Qt::FocusPolicy policy = focusPolicy();
    setEditable(style == csDropDown);
    setFocusPolicy(policy);
    if (QLineEdit *edit = lineEdit()) {
        // Each of these would replace the typed text by an item's.
        setCompleter(nullptr);
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
        // A QLineEdit stops at 32767 characters by default.
        edit->setMaxLength(std::numeric_limits<int>::max());
        // textEdited comes for the user's edits only, so the setText() calls in this class do not
        // lead back into textTyped().
        platform::connectGuarded(edit, &QLineEdit::textEdited, this, [this] { textTyped(); });
    }
}

qintptr QV_combo::itemTag(int index) const
{
    // The tags may be fewer than the items; a row beyond them has 0.
    return index >= 0 && index < std::ssize(m_tags) ? m_tags[index] : 0;
}

void QV_combo::setItems(QStringList texts, std::vector<qintptr> tags)
{
    const int chosen = isEditable() ? -1 : currentIndex();
    // The chosen item is followed by its text: with B chosen in A, B, C, the new list B, D gives
    // 0. It is -1 when the text is gone. This must be worked out before the old items are
    // replaced.
    const int index = chosen < 0 ? -1 : static_cast<int>(texts.indexOf(m_items[chosen]));
    changeItems([&] {
        m_items = std::move(texts);
        m_tags = std::move(tags);
        // The model reads its texts from m_items, so the new items have to be in place by now.
        m_model->reset(static_cast<int>(m_items.size()));
        return index;
    });
}

void QV_combo::setItems(const platform::StringList &list)
{
    std::vector<qintptr> tags(list.count());
    for (int index = 0; index < list.count(); ++index)
        tags[index] = list.tag(index);
    setItems(list.strings(), std::move(tags));
}

void QV_combo::addItem(const QString &text, qintptr tag)
{
    // The index is captured before the row is added, since QComboBox may choose another one in
    // answer to it.
    changeItems([&, index = currentIndex()] {
        // Items that came without tags get 0 first, so that the new tag lands at its own row:
        // after three untagged items it becomes m_tags[3].
        m_tags.resize(m_items.size());
        m_tags.push_back(tag);
        m_items.append(text);
        m_model->appendRow();
        return index;
    });
}

/// QComboBox answers new items by choosing the first; this puts back the text and the item that `change` names.
void QV_combo::changeItems(const std::function<int()> &change)
{
    QLineEdit *edit = lineEdit();
    if (!edit) {
        setCurrentIndex(change());
        return;
    }
    const QString text = edit->text();
    // Without a selection the cursor is kept instead, with a length of 0.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->selectionLength();
    // This writes the item's text into the field, or empties it for -1, so what was there can only
    // be put back afterwards.
    setCurrentIndex(change());
    edit->setText(text);
    edit->setCursorPosition(start);
    edit->setSelection(start, length);
}

int QV_combo::ItemIndex() const
{
    const int index = currentIndex();
    // Typing leaves QComboBox's index where it was: with "Berlin" chosen and the text cut to
    // "Berl", the index still points at "Berlin" but the answer is -1.
    return index >= 0 && m_items[index] == Text() ? index : -1;
}

void QV_combo::setItemIndex(int index)
{
    setCurrentIndex(index);
    if (m_dropped)
        highlight(index);
}

void QV_combo::setText(const QString &text)
{
    // The comparison below keeps the chosen row when several items share a text; indexOf() would
    // jump to the first of them.
    if (QLineEdit *edit = lineEdit())
        edit->setText(text);
    else if (text != Text())
        setCurrentIndex(static_cast<int>(m_items.indexOf(text)));
    if (m_dropped)
        highlight(ItemIndex());
}

void QV_combo::set_combo_height(int height)
{
    m_comboHeight = height;
    resize(width(), height + frameHeight);
    // sizeHint() depends on m_comboHeight, so the layout has to ask for it again.
    updateGeometry();
}

int QV_combo::ItemHeight() const
{
    return std::max(m_itemHeight, fontMetrics().height() + 2);
}

void QV_combo::setItemHeight(int height)
{
    m_itemHeight = height;
    // The list measures one row for all, and needs a new layout to take up another height.
    view()->doItemsLayout();
}

QSize QV_combo::sizeHint() const
{
    // The width of 0 leaves QComboBox's own width alone; a field of 15 asks for at least 21 pixels
    // of height.
    return QComboBox::sizeHint().expandedTo({0, m_comboHeight + frameHeight});
}

void QV_combo::setEditorValue(const QString &text, const QFont &font)
{
    setFont(font);
    setText(text);
}

void QV_combo::placeEditor(const gui::Rect &rect)
{
    // The rect includes the frame, which set_combo_height() adds again: 21 pixels make a field of
    // 15.
    set_combo_height(rect.height() - frameHeight);
    InputControl::placeEditor(rect);
}

void QV_combo::setEditorMargins(int margin)
{
    // The frame and the edit's own margin already take four pixels.
    if (QLineEdit *edit = lineEdit())
        edit->setTextMargins(std::max(margin - 4, 0), 0, 0, 0);
}

void QV_combo::DrawItem(int index, const gui::Rect &rect, TOwnerDrawState state, gui::Canvas &canvas)
{
    if (OnDrawItem)
        platform::fire(OnDrawItem, this, index, rect, state, canvas);
    else
        drawItemText(canvas, rect, m_items.value(index));
}

void QV_combo::paintEvent(QPaintEvent * /*event*/)
{
    // Every style of combo looks like a field with a button, so that its colours and its item show.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Only the copy in the option is changed, so the style draws an edit field while the combo
    // still takes no typing.
    option.editable = true;
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().base());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The line edit paints its own text.
    if (isEditable())
        return;

    // While the list is open, the highlighted row shows the choice and the field is drawn
    // unselected.
    const bool focused = hasFocus() && !m_dropped;
    TOwnerDrawState state = odComboBoxEdit;
    state.setFlag(odSelected, focused).setFlag(odFocused, focused).setFlag(odDisabled, !isEnabled());
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const gui::Rect area = gui::Rect::of(field & rect().adjusted(2, 2, -2, -2));
    gui::Canvas canvas = itemCanvas(painter, *this, state);
    // Keeps an OnDrawItem handler from painting over the button and the frame.
    const gui::ClipScope clip(canvas, area);
    canvas.fillRect(area);
    if (currentIndex() >= 0)
        DrawItem(currentIndex(), area, state, canvas);
}

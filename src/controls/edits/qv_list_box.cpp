/*
 * Shows rows through a model that gets a count and a callback for the texts, which come from the
 * stored items or, in virtual mode, from the owner through OnGetData. Changes of items, mode,
 * count or style end in reload(), which gives the model the new count. The item delegate calls
 * back drawItem() and measureItem(). In virtual mode, drawing a row or asking for its text is also
 * the moment when a new top row is noticed and reported.
 */
#include "controls/edits/qv_list_box.h"

#include "controls/edits/row_model.h"
#include "platform/core/windows1250.h"

#include <QScrollBar>

QV_list_box::QV_list_box(QWidget *parent)
    : Control(parent)
    , FocusColors(static_cast<QWidget &>(*this))
    , m_model(new RowModel(this, std::bind_front(&QV_list_box::itemText, this)))
{
    setModel(m_model);
    setItemDelegate(makeItemDelegate(*this, std::bind_front(&QV_list_box::drawItem, this),
                                     std::bind_front(&QV_list_box::measureItem, this)));
    // Makes the scroll bar's value a row number, on which TopIndex() and setTopIndex() rely.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setMouseTracking(true);
    reload();
}

int QV_list_box::get_col_widths(int column) const
{
    // Both the column count and the list of widths limit the index: with 3 columns and the single
    // default width, column 0 gives 50 and column 1 gives 0.
    return column >= 0 && column < columnCount && column < std::ssize(columnWidths) ? columnWidths[column] : 0;
}

void QV_list_box::setItems(QStringList items)
{
    m_items = std::move(items);
    reload();
}

void QV_list_box::ResetContent()
{
    if (!m_virtual)
        setItems({});
}

void QV_list_box::set_virtual(bool isVirtual)
{
    if (std::exchange(m_virtual, isVirtual) != isVirtual)
        reload();
}

void QV_list_box::set_count(int count)
{
    // Kept outside virtual mode too, and used once that is switched on.
    m_virtualCount = std::max(count, 0);
    if (m_virtual)
        reload();
}

void QV_list_box::setStyle(TListBoxStyle style)
{
    m_style = style;
    reload();
}

void QV_list_box::reload()
{
    // With uniform sizes Qt measures one row for all, which keeps a long virtual list quick.
    setUniformItemSizes(m_virtual || m_style != lbOwnerDrawVariable);
    m_model->reset(get_count());
}

const std::string &QV_list_box::GetString(int index, int column, TColor *color)
{
    // Cleared first, so that a handler that sets nothing gives an empty text and not the last
    // cell's.
    m_cellText.clear();
    if (m_virtual && OnGetData)
        platform::fire(OnGetData, this, index, column, m_cellText, color);
    else
        m_cellText = platform::toWindows1250(m_items.value(index));
    return m_cellText;
}

QString QV_list_box::itemText(int index)
{
    if (!m_virtual || !OnGetData)
        return m_items.value(index);
    // The owner hears of a new top row before it is asked for a text.
    if (!checkTopIndex() && m_reportingTopIndex)
        return {};
    return platform::fromWindows1250(GetString(index, 0, nullptr));
}

int QV_list_box::ItemIndex() const
{
    // Qt keeps a current row even when nothing is selected, so the selection decides.
    return selectionModel()->isSelected(currentIndex()) ? currentIndex().row() : -1;
}

void QV_list_box::setItemIndex(int index)
{
    clearSelection();
    selectionModel()->setCurrentIndex(m_model->index(index), QItemSelectionModel::Select);
}

int QV_list_box::TopIndex() const
{
    return verticalScrollBar()->value();
}

void QV_list_box::setTopIndex(int index)
{
    // Qt puts off the layout after a reset; until it is done, the scroll bar would clamp the value
    // to its old range.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(index);
}

bool QV_list_box::checkTopIndex()
{
    const int top = TopIndex();
    // Stored before the event is raised, so a check made from inside the handler finds no change
    // and does not report again.
    const int last = std::exchange(m_lastTopIndex, top);
    if (top == last)
        return false;
    // The old value is put back afterwards, since a handler that scrolls can cause a nested
    // report.
    const bool wasReporting = std::exchange(m_reportingTopIndex, true);
    platform::fire(OnTopIndexChanged, this, last, top);
    m_reportingTopIndex = wasReporting;
    return true;
}

void QV_list_box::drawItem(int index, const gui::Rect &rect, TOwnerDrawState state, gui::Canvas &canvas)
{
    if (m_virtual)
        checkTopIndex();
    if (OnDrawItem && (m_virtual || m_style != lbStandard))
        platform::fire(OnDrawItem, this, index, rect, state, canvas);
    else
        drawItemText(canvas, rect, itemText(index));
    if (state.testFlag(odFocused))
        canvas.drawFocusRect(rect);
}

int QV_list_box::measureItem(int index)
{
    // The height a handler starts from and may leave as it is: a font 16 pixels high gives 18.
    int height = fontMetrics().height() + 2;
    if (m_style == lbOwnerDrawVariable)
        platform::fire(OnMeasureItem, this, index, height);
    return height;
}

void QV_list_box::DoEnter()
{
    setLookActive(true);
    Control::DoEnter();
}

bool QV_list_box::DoExit()
{
    setLookActive(false);
    return Control::DoExit();
}

void QV_list_box::KeyPress(char16_t &character)
{
    const QPointer<QWidget> alive = this;
    Control::KeyPress(character);
    // Tested after the handlers, which can clear the character to keep the focus here.
    if (alive && character == u'\r') {
        character = 0;
        select_next();
    }
}

bool QV_list_box::viewportEvent(QEvent *event)
{
    return platform::guarded([&] { return QListView::viewportEvent(event); });
}

// The drop-down list: its place, its looks and the mouse.
#include "controls/edits/qv_combo_edit.h"

#include "controls/drawing/color_math.h"
#include "controls/drawing/primitives.h"
#include "controls/edits/qv_drop_down_window.h"

#include <QScreen>

namespace {

// Opens, places and paints the drop-down window and turns the mouse on its list into choices. All
// opening and closing goes through setDroppedDown(), which keeps m_droppedDown in step with the
// window and fires the events. On opening, the row matching the text is selected and OnDropDown
// fires before anything is measured, so rows that a handler adds still count for the height. The
// list and setDropDownPosition() take row heights from the same method, which makes the window fit
// its rows.
constexpr gui::Pen separatorPen{clBtnFace, gui::PenStyle::Alternate};
// Measuring and drawing must agree on this, or wrapped text no longer fits its row.
constexpr int padding = 3;

} // namespace

void QV_combo_edit::createDropDownWindow()
{
    m_window = new QV_drop_down_window(this);
    m_window->setToggleControl(Button());
    // Through setDroppedDown(), so that the flag is cleared and OnDropUp fires here too.
    m_window->OnCancel = [this](QWidget *) { setDroppedDown(false); };
}

void QV_combo_edit::createListBox()
{
    m_list = new QV_list_box;
    m_list->setFrameStyle(QFrame::Box | int(QFrame::Plain));
    m_list->OnMouseDown = std::bind_front(&QV_combo_edit::listBoxOnMouseDown, this);
    m_list->OnMouseUp = std::bind_front(&QV_combo_edit::listBoxOnMouseUp, this);
    m_list->OnMouseMove = std::bind_front(&QV_combo_edit::listBoxOnMouseMove, this);
    m_list->OnMeasureItem = std::bind_front(&QV_combo_edit::listBoxOnMeasureItem, this);
    m_list->OnDrawItem = std::bind_front(&QV_combo_edit::listBoxOnDrawItem, this);
    m_list->setStyle(lbOwnerDrawVariable);
    m_window->setHostedControl(m_list);
}

void QV_combo_edit::setDroppedDown(bool dropped)
{
    // ShowButton only bars opening; an open list can be closed without it.
    if (dropped == m_droppedDown || (dropped && !ShowButton()))
        return;
    // Set before the window and the handlers are called, so that a nested call with the same value
    // returns at once.
    m_droppedDown = dropped;
    if (!dropped) {
        m_window->Hide();
        platform::fire(OnDropUp, this);
        return;
    }

    m_list->set_color(NormBkgr, Color());
    SelectItem(getText());
    const QPointer<QWidget> alive = this;
    platform::fire(OnDropDown, this);
    // The handler may have closed the list again or deleted the input.
    if (alive && m_droppedDown) {
        setDropDownPosition();
        m_window->Show();
    }
}

void QV_combo_edit::setDropDownPosition()
{
    // The items' heights depend on the input's width.
    m_list->doItemsLayout();
    int listHeight = 3;
    // At most m_dropDownCount rows count, the rest is scrolled to: three rows of 22 pixels make 3
    // + 66 = 69.
    for (int index = 0; index < std::min(m_dropDownCount, m_list->get_count()); ++index) {
        int itemHeight = 0;
        listBoxOnMeasureItem(m_list, index, itemHeight);
        listHeight += itemHeight;
    }
    QPoint corner = mapToGlobal(QPoint(-1, height() - 1));
    // When the list would pass the bottom of the screen, it goes above the input. For an input 20
    // high at y 1000, the corner is at 1019; a list of 100 would end at 1119, so on a screen of
    // 1080 it moves up by 120 to 899.
    if (corner.y() + listHeight > gui::Rect::of(screen()->geometry()).bottom)
        corner.ry() -= listHeight + height();
    // An input of 100 pixels with a minimum of 250 gets a window of 251.
    m_window->setGeometry(QRect(corner, QSize(std::max(width(), m_minDropWidth) + 1, listHeight)));
}

void QV_combo_edit::resizeEvent(QResizeEvent *event)
{
    QV_multi_edit::resizeEvent(event);
    // Another width wraps the texts differently, so the heights change as well as the place.
    if (m_droppedDown)
        setDropDownPosition();
}

void QV_combo_edit::wheelEvent(QWheelEvent *event)
{
    // One row for each event, however large its delta; the selection and the text stay.
    m_list->setTopIndex(m_list->TopIndex() + (event->angleDelta().y() < 0 ? 1 : -1));
}

void QV_combo_edit::listBoxOnMouseMove(QWidget * /*list*/, const QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    // Only a real move selects. An event at the same point, with the mouse at rest, must not undo
    // a selection made with the keys.
    if (std::exchange(m_lastMouse, point) != point && m_list->ItemAtPos(point) >= 0)
        m_list->setItemIndex(m_list->ItemAtPos(point));
}

void QV_combo_edit::listBoxOnMouseDown(QWidget * /*list*/, const QMouseEvent &event)
{
    const int index = m_list->ItemAtPos(event.position().toPoint());
    if (index < 0)
        return;
    // Taking the text raises Change(), whose handlers may delete the input.
    const QPointer<QWidget> alive = this;
    takeItem(index);
    if (alive)
        finishChoice(0);
}

void QV_combo_edit::listBoxOnMouseUp(QWidget * /*list*/, const QMouseEvent & /*event*/)
{
    // Also after a press beside the rows, which chooses nothing: the focus returns to the input.
    gui::setActiveControl(this);
}

void QV_combo_edit::listBoxOnMeasureItem(QWidget * /*list*/, int index, int &height)
{
    gui::Canvas canvas(m_list->font());
    height = canvas.textHeight();
    // A virtual list gets rows of one line, without asking for any text; its drawing shortens long
    // texts with an ellipsis instead of wrapping them.
    if (!m_list->Virtual()) {
        // The first column wraps in what the others leave: an input of 200 with one more column of
        // 60 leaves 200 - 6 - 60 = 134. The 1000 only gives the measuring room downwards.
        gui::Rect room{0, 0, width() - 2 * padding, 1000};
        for (int column = 1; column < m_list->columnCount; ++column)
            room.right -= m_list->get_col_widths(column);
        height = canvas.drawText(cellText(index, 0), room, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    height += 2 * padding;
}

void QV_combo_edit::listBoxOnDrawItem(QWidget * /*list*/, int index, gui::Rect rect, TOwnerDrawState state,
                                      gui::Canvas &canvas)
{
    TColor color = Color();
    // The list may put a colour of the row's own in place of the input's; the highlight overrides
    // both.
    const QString firstText = cellText(index, 0, &color);
    if (state.testFlag(odSelected))
        color = clHighlight;
    DrawGradient(canvas, rect, OffsetColorPrct(color, -20), OffsetColorPrct(color, 20));
    canvas.pen = separatorPen;
    if (!state.testFlag(odSelected))
        canvas.line({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1});

    const TextFlags flags = DT_NOPREFIX | (m_list->Virtual() ? DT_END_ELLIPSIS : DT_WORDBREAK);
    rect = {rect.left + padding, rect.top + padding, rect.right, rect.bottom - padding};
    // From right to left, each column cutting its width off the rect. With the right edge at 300
    // and widths of 40 and 60 for columns 1 and 2, the edges fall at 240 and 200, and the first
    // column keeps what lies left of 200.
    for (int column = m_list->columnCount - 1; column > 0; --column) {
        const int edge = rect.right - m_list->get_col_widths(column);
        canvas.line({edge, rect.top - 2}, {edge, rect.bottom + 2});
        canvas.drawText(cellText(index, column), {edge + padding, rect.top, rect.right, rect.bottom}, flags);
        rect.right = edge;
    }
    canvas.drawText(firstText, rect, flags);
}

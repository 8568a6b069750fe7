/*
 * Paints an optional header above a column of entries and turns mouse positions into clicks on an
 * entry or its pin. Painting, hit tests, tips and the size hint share the geometry of itemRect(),
 * so a change there moves them all together. The mouse handlers only record the position and ask
 * for a repaint, and paintEvent() works out what is hot.
 */
#include "platform/gui/ribbon/extra_pane.h"

#include "platform/gui/ribbon/screen_tip_window.h"
#include "platform/gui/ribbon/skin.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui {
namespace {

constexpr int margin = 4;
constexpr int textIndent = 8;
constexpr int charactersPerLine = 40;

} // namespace

ExtraPane::ExtraPane(QWidget *menu)
    : QWidget(menu)
{
    // Without tracking, moves arrive only while a button is held, and the hot entry would not
    // follow the mouse.
    setMouseTracking(true);
}

QRect ExtraPane::itemRect(int index) const
{
    const int rowHeight = fontMetrics().height() + 10;
    // A header takes row 0 and shifts the entries down. With rows 26 high, entry 0 starts at 30
    // under a header and at 4 without one.
    const int row = header.isEmpty() ? index : index + 1;
    return {margin, margin + row * rowHeight, width() - 2 * margin, rowHeight};
}

QRect ExtraPane::pinRect(int index) const
{
    const QRect row = itemRect(index);
    // Cuts the row down to a square at its right end: a row 300 wide and 26 high moves its left
    // edge by 274.
    return row.adjusted(row.width() - row.height(), 0, 0, 0);
}

QSize ExtraPane::sizeHint() const
{
    // Index count() is one past the last entry, so its top is where the last row ends.
    return {fontMetrics().averageCharWidth() * charactersPerLine, itemRect(count()).top() + margin};
}

int ExtraPane::indexAt(const QPoint &position) const
{
    for (int index = 0; index < count(); ++index) {
        if (itemRect(index).contains(position))
            return index;
    }
    return -1;
}

bool ExtraPane::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    if (const int index = indexAt(static_cast<QHelpEvent *>(event)->pos()); index >= 0)
        ScreenTipWindow::showFor(*this, itemRect(index), {.description = {items[index].text}});
    // Also handled between entries, since an ignored tip event would go on to the parent menu.
    return true;
}

void ExtraPane::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(skin.strip));
    painter.setPen(QColor(skin.text));
    for (int index = 0; index < count(); ++index) {
        const QRect pin = pinRect(index);
        const QRect label = itemRect(index).adjusted(0, 0, -pin.width(), 0);
        for (const QRect &part : {label, pin})
            skin.drawButton(painter, part, part.contains(m_mouse) ? ButtonState::Hot : ButtonState::Normal);
        const Item &item = items[index];
        painter.drawText(label.adjusted(textIndent, 0, 0, 0), Qt::AlignVCenter,
                         fontMetrics().elidedText(item.displayText, Qt::ElideMiddle, label.width() - textIndent));
        drawMark(painter, pin, item.pinned ? Mark::Pinned : Mark::Pin, item.pinned ? skin.accent : skin.mutedText);
    }
    QFont headerFont = font();
    headerFont.setBold(true);
    painter.setFont(headerFont);
    painter.setPen(QColor(skin.mutedText));
    // Index -1 gives row 0 when there is a header. Without one it lies above the pane, but then
    // the text is empty too.
    painter.drawText(itemRect(-1).adjusted(textIndent, 0, 0, 0), Qt::AlignVCenter, header);
}

void ExtraPane::mouseMoveEvent(QMouseEvent *event)
{
    m_mouse = event->pos();
    update();
}

void ExtraPane::mousePressEvent(QMouseEvent *event)
{
    // An ignored press would go on to the parent menu.
    event->accept();
}

void ExtraPane::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = indexAt(event->pos());
    if (index < 0 || event->button() != Qt::LeftButton)
        return;
    if (pinRect(index).contains(event->pos())) {
        // Toggled before the event, so that handlers read the new state.
        items[index].pinned = !items[index].pinned;
        update();
        platform::fire(OnPinClick, this, index);
    } else {
        Q_EMIT aboutToClick();
        platform::fire(OnItemClick, this, index);
    }
}

void ExtraPane::leaveEvent(QEvent *)
{
    // Lies outside every row, as the rows start at the margin.
    m_mouse = {-1, -1};
    update();
}

} // namespace gui

/*
 * Shows one BarItem as a button, with an optional drop-down part, and passes clicks on to the
 * item. The item's changed signal runs mirrorItem(), which copies its state and tells the bar that
 * the extent may differ. The bar can ask sizeFor() for the room a form needs and choose one with
 * setButtonSize(). dropDownRect() divides the button for mouse handling and painting alike, so
 * both agree on which part is meant.
 */
#include "platform/gui/ribbon/bar_button.h"

#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/ribbon/screen_tip_window.h"

#include <QHoverEvent>
#include <QPainter>

namespace gui {
namespace {

constexpr int padding = 5;
constexpr int largeIconArea = largeIconSize + 7;
constexpr int largeMinimumWidth = largeIconSize + 14;
// Hides the ampersand of a mnemonic when drawing; textWidth() leaves it out of the measure as
// well.
constexpr int textFlags = Qt::TextSingleLine | Qt::TextHideMnemonic | Qt::AlignVCenter;

} // namespace

BarButton::BarButton(BarItem &item, QWidget *bar)
    : QToolButton(bar)
    , m_item(&item)
{
    setObjectName(item.objectName());
    // Keeps the keyboard focus where it is when the button is clicked.
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt send the hover events from which event() tells the two parts apart.
    setAttribute(Qt::WA_Hover);
    connect(&item, &BarItem::changed, this, &BarButton::mirrorItem);
    connect(this, &QToolButton::clicked, &item, &BarItem::click);
    mirrorItem();
}

// Uses m_item unchecked, since it runs from the constructor and on the item's own signal.
void BarButton::mirrorItem()
{
    setText(m_item->caption());
    setIcon(m_item->icon());
    setAccessibleDescription(m_item->hint());
    // A split button stays enabled for the sake of its drop-down.
    setEnabled(m_item->isEnabled() || m_item->isSplit());
    update();
    Q_EMIT extentChanged();
}

int BarButton::rowHeight(const QFontMetrics &metrics)
{
    return std::max(metrics.height(), smallIconSize) + 8;
}

int BarButton::largeHeight(const QFontMetrics &metrics)
{
    // At least three rows, so that a large button is as high as three small ones stacked, and more
    // if the icon and two lines of text need it.
    return std::max(3 * rowHeight(metrics), largeIconArea + 2 * metrics.height() + 3);
}

void BarButton::setButtonSize(ButtonSize size)
{
    m_size = size;
    update();
}

bool BarButton::showsText(ButtonSize size) const
{
    // An item without an icon shows its text even as IconOnly, or the button would be blank.
    return !text().isEmpty() && (size != ButtonSize::IconOnly || icon().isNull());
}

int BarButton::textWidth(const QString &text) const
{
    return fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, text).width();
}

int BarButton::arrowWidth() const
{
    // 0 also tells the callers that there is no drop-down, or no item any more.
    return m_item && m_item->dropDown() ? 13 : 0;
}

/// Breaks the caption at the blank that makes the button narrowest; the arrow follows the second line.
std::pair<QString, QString> BarButton::captionLines() const
{
    const QString caption = text();
    std::pair<QString, QString> best{caption, {}};
    // The caption on one line is the width to beat. "Paste from file" is tried as "Paste" with
    // "from file" and as "Paste from" with "file"; a break must be strictly narrower to be taken,
    // so a tie keeps the earlier choice.
    int bestWidth = textWidth(caption);
    for (qsizetype blank = caption.indexOf(u' '); blank >= 0; blank = caption.indexOf(u' ', blank + 1)) {
        std::pair lines{caption.first(blank), caption.sliced(blank + 1)};
        const int width = std::max(textWidth(lines.first), textWidth(lines.second) + arrowWidth());
        if (width < bestWidth) {
            best = std::move(lines);
            bestWidth = width;
        }
    }
    return best;
}

QSize BarButton::sizeFor(ButtonSize size) const
{
    if (size == ButtonSize::Large) {
        const auto [first, second] = captionLines();
        const int width = std::max(textWidth(first), textWidth(second) + arrowWidth()) + 2 * padding;
        return {std::max(width, largeMinimumWidth), largeHeight(fontMetrics())};
    }
    // Each part brings the padding after it: without an icon, a text 40 wide and an arrow make 5 +
    // 13 + 40 + 5 = 63.
    int width = padding + arrowWidth();
    if (!icon().isNull())
        width += smallIconSize + padding;
    if (showsText(size))
        width += textWidth(text()) + padding;
    return {width, rowHeight(fontMetrics())};
}

// Empty without a drop-down and the whole button when it is not split. A split button gives up
// everything below the icon when large, otherwise its last 14 pixels: the arrow and one more.
QRect BarButton::dropDownRect() const
{
    if (arrowWidth() == 0)
        return {};
    if (!m_item->isSplit())
        return rect();
    return m_size == ButtonSize::Large ? rect().adjusted(0, largeIconArea, 0, 0)
                                       : rect().adjusted(width() - arrowWidth() - 1, 0, 0, 0);
}

void BarButton::showDropDown()
{
    if (!m_item || !m_item->canDropDown())
        return;
    PopupMenu *menu = m_item->dropDown();
    const auto closed = [this] {
        m_droppedDown = false;
        update();
    };
    // Connected before the menu opens, so that its closing is not missed. The connection ends
    // after one signal, so repeated openings do not pile up, and it ends with the button too.
    connect(menu, &QMenu::aboutToHide, this, closed, Qt::SingleShotConnection);
    menu->popupAt(*this);
    // Asks the menu itself, so that the button does not stay drawn as open when no menu is
    // showing.
    m_droppedDown = menu->isVisible();
    update();
}

bool BarButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_item) {
        // Below the whole bar, so that it covers no other button.
        ScreenTipWindow::showFor(*this, {0, 0, width(), parentWidget()->height() - y()}, m_item->tipBands());
        return true;
    }
    if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter) {
        // Not reset when the mouse leaves; drawBackground() therefore checks underMouse() as well.
        m_overDropDown = dropDownRect().contains(static_cast<QHoverEvent *>(event)->position().toPoint());
        update();
    }
    return QToolButton::event(event);
}

bool BarButton::hitButton(const QPoint &position) const
{
    // QAbstractButton asks this before it presses or clicks. The item is tested itself because a
    // split button stays enabled while its command is disabled.
    return m_item && m_item->kind() == BarItem::Kind::Button && m_item->isEnabled() && rect().contains(position) &&
           !dropDownRect().contains(position);
}

void BarButton::mousePressEvent(QMouseEvent *event)
{
    // The drop-down opens on the press, and the base class does not see it, so the command part
    // does not go down.
    if (event->button() == Qt::LeftButton && dropDownRect().contains(event->pos()))
        showDropDown();
    else
        QToolButton::mousePressEvent(event);
}

void BarButton::paintEvent(QPaintEvent *)
{
    if (!m_item)
        return;
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    drawBackground(painter, skin);
    painter.setPen(QColor(skin.textColor(isEnabled() && m_item->isEnabled())));
    if (m_size == ButtonSize::Large)
        drawLarge(painter, skin);
    else
        drawSmall(painter, skin);
}

// Draws in layers: the checked look first, then a raised frame over the whole button, then the hot
// or pressed look on the part in use.
void BarButton::drawBackground(QPainter &painter, const Skin &skin) const
{
    const bool checked = m_item->isDown();
    if (checked)
        skin.drawButton(painter, rect(), ButtonState::Checked);

    // While the command part is held down, it stays the active one even if the mouse moves onto
    // the drop-down.
    const bool onDropDown = m_droppedDown || (m_overDropDown && !isDown());
    const bool usable = onDropDown ? m_item->canDropDown() : m_item->isEnabled();
    const bool pressed = isDown() || m_droppedDown;
    if (!isEnabled() || !usable || m_item->kind() == BarItem::Kind::Static || !(pressed || underMouse()))
        return;

    if (!checked)
        skin.drawButton(painter, rect(), ButtonState::Raised);
    painter.save();
    // The clip limits the highlight to one part, though the whole rectangle is drawn. Without a
    // drop-down nothing is subtracted and the whole button lights up.
    painter.setClipRegion(onDropDown ? QRegion(dropDownRect()) : QRegion(rect()) - dropDownRect());
    skin.drawButton(painter, rect(),
                    pressed   ? ButtonState::Pressed
                    : checked ? ButtonState::CheckedHot
                              : ButtonState::Hot);
    painter.restore();
}

void BarButton::drawLarge(QPainter &painter, const Skin &skin) const
{
    drawIcon(painter, {0, 1, width(), largeIconArea}, icon(), largeIconSize, isEnabled() && m_item->isEnabled());
    const auto [first, second] = captionLines();
    const int lineHeight = fontMetrics().height();
    painter.drawText(QRect(0, largeIconArea, width(), lineHeight), textFlags | Qt::AlignHCenter, first);

    const int secondWidth = second.isEmpty() ? 0 : textWidth(second);
    // Centres the second line together with the arrow: at width 60, a text of 27 and an arrow of
    // 13 start at 10. With no second line the arrow is centred alone.
    const QRect line((width() - secondWidth - arrowWidth()) / 2, largeIconArea + lineHeight, secondWidth, lineHeight);
    painter.drawText(line, textFlags | Qt::TextDontClip, second);
    if (arrowWidth() > 0) {
        drawMark(painter, {line.left() + secondWidth + 1, line.top() + 1, arrowWidth(), lineHeight}, Mark::Down,
                 skin.textColor(m_item->canDropDown()));
    }
}

void BarButton::drawSmall(QPainter &painter, const Skin &skin) const
{
    QRect rest = rect().adjusted(padding, 0, -arrowWidth(), 0);
    if (!icon().isNull()) {
        drawIcon(painter, {rest.left(), 0, smallIconSize, height()}, icon(), smallIconSize,
                 isEnabled() && m_item->isEnabled());
        rest.setLeft(rest.left() + smallIconSize + padding);
    }
    if (showsText(m_size))
        painter.drawText(rest, textFlags, text());
    if (arrowWidth() > 0) {
        // rest.right() is the last pixel inside, width() - 14 here, which is where dropDownRect()
        // begins on a split button.
        drawMark(painter, {rest.right(), 1, arrowWidth(), height()}, Mark::Down, skin.textColor(m_item->canDropDown()));
    }
}

} // namespace gui

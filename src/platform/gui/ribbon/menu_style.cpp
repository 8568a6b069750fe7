/*
 * Gives one popup menu its own look. Qt first asks for metrics, hints and the size of each entry,
 * then has the panel and the entries painted. Both halves share gutterWidth(), arrowWidth,
 * captionIndent and bold(), so spacing changed in sizeFromContents() must be matched in
 * drawEntry() or drawSeparator(). Requests that the overrides do not deal with go to QCommonStyle.
 */
#include "platform/gui/ribbon/menu_style.h"

#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/ribbon/skin.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace gui {
namespace {

constexpr int captionIndent = 8;
// TextShowMnemonic turns "&" into an underline instead of printing it.
constexpr int textFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

MenuStyle::MenuStyle(PopupMenu &menu)
    : m_menu(menu)
{
    // QWidget::setStyle() takes no ownership, so it is this parent that deletes the style along
    // with the menu.
    setParent(&menu);
}

int MenuStyle::gutterWidth() const
{
    // The 14 covers what drawEntry() lays out: 2 before the icon box, 6 for the box beyond the
    // icon, and 6 before the text. Icons of 16 give a gutter of 30.
    return m_menu.iconSize() + 14;
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
        // Matches the border of one pixel that drawPrimitive() leaves around the panel.
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 3;
    case PM_MenuScrollerHeight:
        return 16;
    case PM_SubMenuOverlap:
        return 2;
    default:
        return QCommonStyle::pixelMetric(metric, option, widget);
    }
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *answer) const
{
    switch (hint) {
    case SH_Menu_Scrollable:
    case SH_Menu_MouseTracking:
    // Without section support Qt lays out a captioned separator as a plain line.
    case SH_Menu_SupportsSections:
        return 1;
    default:
        return QCommonStyle::styleHint(hint, option, widget, answer);
    }
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                  const QWidget *widget) const
{
    const auto *entry = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !entry)
        return QCommonStyle::sizeFromContents(type, option, contents, widget);
    const int lineHeight = entry->fontMetrics.height();
    if (entry->menuItemType != QStyleOptionMenuItem::Separator) {
        const int shortcutGap = entry->text.contains(u'\t') ? 28 : 6;
        // Each entry reserves the arrow column, with or without a submenu. With icons of 16,
        // contents 100 wide and a shortcut, the width is 30 + 100 + 28 + 24 = 182. A line height
        // of 15 gives max(15, 16) + 10 = 26.
        return {gutterWidth() + contents.width() + shortcutGap + arrowWidth,
                std::max(lineHeight, m_menu.iconSize()) + 10};
    }
    if (entry->text.isEmpty())
        return {gutterWidth(), 7};
    // Measured in bold because drawSeparator() paints it so; the plain font would come out too
    // narrow.
    return {QFontMetrics(bold(entry->font)).horizontalAdvance(entry->text) + 2 * captionIndent, lineHeight + 12};
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == PE_PanelMenu) {
        const Skin &skin = skinOf(&m_menu);
        // The whole panel is filled with the border colour and then covered again except for one
        // pixel at each edge. PE_FrameMenu is therefore left unpainted.
        painter->fillRect(m_menu.rect(), QColor(skin.border));
        painter->fillRect(m_menu.rect().adjusted(1, 1, -1, -1), QColor(skin.menu));
    } else if (element != PE_FrameMenu) {
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *entry = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuItem && entry) {
        // The drawing below changes font and pen, which must not carry over to the next entry.
        painter->save();
        if (entry->menuItemType == QStyleOptionMenuItem::Separator)
            drawSeparator(*entry, *painter);
        else
            drawEntry(*entry, *painter);
        painter->restore();
    } else if (element == CE_MenuScroller) {
        const Skin &skin = skinOf(&m_menu);
        painter->fillRect(option->rect, QColor(skin.menu));
        drawMark(*painter, option->rect, option->state & State_DownArrow ? Mark::Down : Mark::Up, skin.text);
    } else if (element != CE_MenuEmptyArea) {
        // CE_MenuEmptyArea is kept from the base class, so the panel's fill shows there.
        QCommonStyle::drawControl(element, option, painter, widget);
    }
}

void MenuStyle::drawSeparator(const QStyleOptionMenuItem &entry, QPainter &painter) const
{
    const Skin &skin = skinOf(&m_menu);
    if (entry.text.isEmpty()) {
        skin.drawSeparator(painter, entry.rect.adjusted(gutterWidth(), 0, -4, 0), Qt::Horizontal);
        return;
    }
    painter.fillRect(entry.rect.adjusted(0, 2, 0, -2), QColor(skin.strip));
    painter.setFont(bold(entry.font));
    painter.setPen(QColor(skin.mutedText));
    painter.drawText(entry.rect.adjusted(captionIndent, 0, 0, 0), textFlags, entry.text);
}

void MenuStyle::drawEntry(const QStyleOptionMenuItem &entry, QPainter &painter) const
{
    const Skin &skin = skinOf(&m_menu);
    const QRect &rect = entry.rect;
    // The style option does not carry its action, so the entry is found by its position in the
    // menu.
    const BarItem *item = m_menu.itemOf(m_menu.actionAt(rect.center()));
    const bool reachable = entry.state & State_Enabled;
    // An entry can be reachable while its item is disabled. Its text and icon are then greyed, but
    // the highlight and the arrow keep their live look. An entry without an item follows its state
    // flag alone.
    const bool enabled = reachable && (!item || item->isEnabled());
    if (reachable && entry.state & State_Selected)
        skin.drawButton(painter, rect, ButtonState::Hot);

    const int boxSize = m_menu.iconSize() + 6;
    // Centres the box in the row: with icons of 16 it is 22 square and, in a row of 26, starts 2
    // below the top.
    const QRect box(rect.left() + 2, rect.top() + (rect.height() - boxSize) / 2, boxSize, boxSize);
    if (entry.checked)
        skin.drawButton(painter, box, ButtonState::Checked);
    // With an icon, the checked background behind it has to do, as the mark would share its place.
    if (entry.checked && entry.icon.isNull())
        drawMark(painter, box, Mark::Check, skin.textColor(enabled));
    drawIcon(painter, box, entry.icon, m_menu.iconSize(), enabled);

    // Stops short of the arrow column even without a submenu, so that right-aligned shortcuts line
    // up in all entries.
    const QRect textRect = rect.adjusted(gutterWidth(), 0, -arrowWidth - 4, 0);
    painter.setFont(entry.font);
    painter.setPen(QColor(skin.textColor(enabled)));
    // A tab parts text and shortcut: "Open\tCtrl+O" gives "Open" here and "Ctrl+O" below. Without
    // a tab the second part is empty.
    painter.drawText(textRect, textFlags | Qt::TextDontClip, entry.text.section(u'\t', 0, 0));
    painter.setPen(QColor(enabled ? skin.mutedText : skin.disabledText));
    painter.drawText(textRect, textFlags | Qt::AlignRight, entry.text.section(u'\t', 1));

    if (entry.menuItemType == QStyleOptionMenuItem::SubMenu) {
        // QRect::right() is the last pixel inside, hence the + 1: in a row from 0 to 199 the arrow
        // takes 176 to 199.
        const QRect arrow(rect.right() + 1 - arrowWidth, rect.top(), arrowWidth, rect.height());
        // The line sets the item's own command apart from the part that opens its drop-down.
        if (item && item->isSplit())
            skin.drawSeparator(painter, {arrow.left(), arrow.top() + 4, 1, arrow.height() - 8}, Qt::Vertical);
        drawMark(painter, arrow, Mark::Right, skin.textColor(reachable));
    }
}

} // namespace gui

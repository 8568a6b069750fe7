/*
 * Shows a tip as a frameless window beside part of a widget. showFor() stores the bands and the
 * area, then layOut() turns the bands that have content into placed blocks and sets the window's
 * size, which place() needs to find a position. Painting walks those blocks, and an event filter
 * on the widget hides the window again.
 */
#include "platform/gui/ribbon/screen_tip_window.h"

#include "platform/gui/ribbon/skin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace gui {
namespace {

constexpr int padding = 10;
constexpr int glyphWidth = smallIconSize + 6;
constexpr int charactersPerLine = 48;

/// Wraps between words, unless one of them (a path, say) is too long for a line.
int flagsFor(const QFontMetrics &metrics, int width, const QString &text)
{
    // Word wrapping never splits a word, so a result wider than the limit means that one word
    // alone exceeds it.
    const bool wordsFit = metrics.boundingRect(0, 0, width, 0, Qt::TextWordWrap, text).width() <= width;
    return wordsFit ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
}

} // namespace

ScreenTipWindow::ScreenTipWindow(QWidget &widget)
    : QWidget(&widget, Qt::ToolTip)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.installEventFilter(this);
}

void ScreenTipWindow::showFor(QWidget &widget, const QRect &area, const TipBands &bands)
{
    // A widget has one tip window, reused from then on, so its event filter is installed once. The
    // search skips deeper levels, where the windows of child widgets would turn up.
    auto *window = widget.findChild<ScreenTipWindow *>({}, Qt::FindDirectChildrenOnly);
    if (!window)
        window = new ScreenTipWindow(widget);
    window->m_bands = bands;
    window->m_area = area;
    window->layOut();
    window->place();
    window->setVisible(!window->m_blocks.empty());
    window->update();
}

void ScreenTipWindow::layOut()
{
    m_blocks.clear();
    const int widthLimit = parentWidget()->fontMetrics().averageCharWidth() * charactersPerLine;
    // The width starts at 0 because the left padding comes in with each block's position; the
    // height starts with the top padding. The right and bottom padding are added at the end.
    QSize extent(0, padding);
    for (const TipBand *band : {&m_bands.header, &m_bands.description, &m_bands.footer}) {
        if (band->isEmpty())
            continue;
        QFont font = parentWidget()->font();
        font.setBold(band == &m_bands.header);
        const QFontMetrics metrics(font);
        const int flags = flagsFor(metrics, widthLimit, band->text);
        QRect rect = metrics.boundingRect(0, 0, widthLimit, 0, flags, band->text).adjusted(0, 0, 1, 0);
        if (!band->glyph.isNull())
            rect.setHeight(std::max(rect.height(), smallIconSize));
        // The wider gap before the footer leaves room for the separator, which is painted 8 above
        // the footer's text: 7 free rows, the line, 7 free rows.
        const int gap = m_blocks.empty() ? 0 : band == &m_bands.footer ? 15 : 6;
        rect.moveTo(padding + (band->glyph.isNull() ? 0 : glyphWidth), extent.height() + gap);
        extent = extent.expandedTo({rect.right() + 1, rect.bottom() + 1});
        // The block points into m_bands, so the blocks must be laid out anew whenever the bands
        // are replaced.
        m_blocks.push_back({band, font, rect});
    }
    resize(extent + QSize(padding, padding));
}

void ScreenTipWindow::place()
{
    const QRect area(parentWidget()->mapToGlobal(m_area.topLeft()), m_area.size());
    const QRect desktop = parentWidget()->screen()->availableGeometry();
    // On a desktop from 0 to 1919, a tip 300 wide for an area at 1800 moves left to 1620. If the
    // tip is wider than the desktop, its left edge stays in view.
    const int left = std::max(desktop.left(), std::min(area.left(), desktop.right() + 1 - width()));
    const int below = area.bottom() + 8;
    move(left, below + height() <= desktop.bottom() ? below : area.top() - 8 - height());
}

bool ScreenTipWindow::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!m_area.contains(static_cast<QMouseEvent *>(event)->pos()))
            hide();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        hide();
        break;
    default:
        break;
    }
    // The widget still gets the event; the filter just watches.
    return false;
}

void ScreenTipWindow::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(skin.border));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(skin.menu));
    for (const auto &[band, font, textRect] : m_blocks) {
        const bool isFooter = band == &m_bands.footer;
        // A footer that stands alone has nothing to be separated from.
        if (isFooter && m_blocks.size() > 1)
            skin.drawSeparator(painter, {padding, textRect.top() - 8, width() - 2 * padding, 1}, Qt::Horizontal);
        drawIcon(painter, {padding, textRect.top(), smallIconSize, smallIconSize}, band->glyph, smallIconSize);
        painter.setFont(font);
        painter.setPen(QColor(isFooter ? skin.mutedText : skin.text));
        painter.drawText(textRect, flagsFor(painter.fontMetrics(), textRect.width(), band->text) | Qt::AlignVCenter,
                         band->text);
    }
}

} // namespace gui

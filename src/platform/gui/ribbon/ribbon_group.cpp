/*
 * Works out where the buttons of a group go under a given size limit, then places and paints them.
 * The measuring in arrange() changes nothing, so widthFor() can try a limit without moving a
 * button. For the current limit layOut() applies the same result and keeps the separators for
 * paintEvent().
 */
#include "platform/gui/ribbon/ribbon_group.h"

#include "platform/gui/ribbon/bar_button.h"

#include <QPainter>

namespace gui {
namespace {

constexpr int sideMargin = 5;
constexpr int topMargin = 4;
constexpr int groupGap = 7;
constexpr int rowsPerColumn = 3;

} // namespace

RibbonGroup::RibbonGroup(BarManager &manager, const QString &name, QWidget *parent)
    : Bar(manager, name, parent)
{
}

int RibbonGroup::heightFor(const QFontMetrics &metrics)
{
    return topMargin + BarButton::largeHeight(metrics) + metrics.height() + 5;
}

void RibbonGroup::setSizeLimit(ButtonSize limit)
{
    m_sizeLimit = limit;
    layOut();
    update();
}

int RibbonGroup::widthFor(ButtonSize limit) const
{
    return arrange(limit).width;
}

RibbonGroup::Arrangement RibbonGroup::arrange(ButtonSize limit) const
{
    // Three small rows share the height of one large button: a height of 66 gives rows of 22, at y
    // 4, 26 and 48.
    const int rowHeight = BarButton::largeHeight(fontMetrics()) / rowsPerColumn;
    Arrangement result;
    int left = 0;
    int right = 0;
    // A full column makes the next button open a new one. One large button and four small ones
    // thus give three columns, with 1, 3 and 1 buttons.
    int row = rowsPerColumn;
    for (const Entry &entry : entries()) {
        // The maximum is the smaller button, since the sizes rank from large to small; a limit of
        // Large leaves each entry its own size.
        const ButtonSize size = std::max(entry.size, limit);
        const bool isLarge = size == ButtonSize::Large;
        if (entry.beginsGroup) {
            result.separators.push_back(right + groupGap / 2);
            right += groupGap;
        }
        if (isLarge || entry.beginsGroup || row == rowsPerColumn) {
            left = right;
            row = 0;
        }
        result.buttons.emplace_back(QPoint(left, topMargin + row * rowHeight), entry.button->sizeFor(size));
        right = std::max(right, result.buttons.back().right() + 1);
        row = isLarge ? rowsPerColumn : row + 1;
    }

    // The last pixel is the line towards the next group.
    const int inner = std::max(right, fontMetrics().horizontalAdvance(caption()));
    // Centres the buttons under a wider caption: with 40 pixels of buttons and a caption of 60 the
    // offset is 5 + 10 = 15 and the width 60 + 10 + 1 = 71.
    const int offset = sideMargin + (inner - right) / 2;
    result.width = inner + 2 * sideMargin + 1;
    for (QRect &button : result.buttons)
        button.translate(offset, 0);
    for (int &separator : result.separators)
        separator += offset;
    return result;
}

void RibbonGroup::layOut()
{
    Arrangement arrangement = arrange(m_sizeLimit);
    auto place = arrangement.buttons.begin();
    // Walks the entries in the order used by arrange(), which made one rectangle for each.
    for (const Entry &entry : entries()) {
        entry.button->setButtonSize(std::max(entry.size, m_sizeLimit));
        entry.button->setGeometry(*place++);
        entry.button->show();
    }
    m_separators = std::move(arrangement.separators);
}

void RibbonGroup::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    const int buttonsHeight = BarButton::largeHeight(fontMetrics());
    QPainter painter(this);
    for (const int x : m_separators)
        skin.drawSeparator(painter, {x, topMargin + 10, 1, buttonsHeight - 20}, Qt::Vertical);
    painter.fillRect(width() - 1, topMargin + 1, 1, height() - 2 * topMargin - 2, QColor(skin.border));
    painter.setPen(QColor(skin.mutedText));
    painter.drawText(rect().adjusted(0, topMargin + buttonsHeight, -1, -1), Qt::AlignCenter | Qt::TextHideMnemonic,
                     caption());
}

} // namespace gui

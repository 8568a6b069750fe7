/*
 * Lays out titled values as pairs of labels inside a group box. A changed item, size, font or
 * title limit ends in realignControls(), which refreshes the labels, measures the titles and
 * places one row for each visible item. The labels are children of the group, but each item
 * deletes its own.
 */
#include "controls/panels/qv_label_group.h"

#include "foundation/settings/stored_property.h"

#include <QLabel>

namespace {

constexpr int margin = 12;

QFont withWeight(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

} // namespace

LabelItem::~LabelItem()
{
    // Either pointer may be null, before the first layout or once the group has deleted its
    // children.
    delete m_titleLabel;
    delete m_textLabel;
}

void LabelItem::createLabels(QV_label_group &group)
{
    const auto refresh = [&](QPointer<QLabel> &label, const QString &text, bool bold) {
        if (!label)
            label = new QLabel(&group);
        // Markup in a value is shown as written.
        label->setTextFormat(Qt::PlainText);
        label->setFont(withWeight(group.font(), bold));
        label->setText(text);
        label->setVisible(m_visible);
    };
    refresh(m_titleLabel, m_title, true);
    refresh(m_textLabel, m_text, false);

    for (const auto &[label, background] : {std::pair{titleLabel(), clRed}, {textLabel(), clBlue}}) {
        label->setAutoFillBackground(true);
        // The usual black could not be read on these.
        label->setPalette(QPalette(Qt::white, {}, {}, {}, {}, Qt::white, {}, {}, gui::toQColor(background)));
    }
}

QLabel *LabelItem::titleLabel() const
{
    return m_titleLabel;
}

QLabel *LabelItem::textLabel() const
{
    return m_textLabel;
}

void LabelCollection::createLabels()
{
    for (int i = 0; i < count(); ++i)
        item(i)->createLabels(m_group);
}

int LabelCollection::calculateVisibleItemCount() const
{
    int visible = 0;
    for (int i = 0; i < count(); ++i)
        visible += item(i)->Visible();
    return visible;
}

int LabelCollection::calculateTitleWidths() const
{
    // Titles are drawn bold, so the plain font's metrics would not fit them.
    const QFontMetrics bold(withWeight(m_group.font(), true));
    int width = 0;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->Visible())
            width = std::max(width, bold.horizontalAdvance(item(i)->Title()) + 2);
    }
    // Titles 60 and 90 wide give 92; one of 150 is held to the default limit of 120.
    return std::min(width, m_group.MaxTitleWidth());
}

void LabelCollection::realignControls()
{
    // Must come first, as a new item has no labels to place yet.
    createLabels();
    const int titleWidth = calculateTitleWidths();
    const int lineHeight = m_group.lineHeight();
    // A font height of 16 gives lines of 20 and rows at 18, 38 and 58.
    int y = lineHeight / 2 + 8;
    for (int i = 0; i < count(); ++i) {
        if (!item(i)->Visible())
            continue;
        item(i)->titleLabel()->setGeometry(margin, y, titleWidth, lineHeight);
        // In a group 300 wide with a title column of 92, the value starts at 116 and is 172 wide,
        // which leaves 12 at the right.
        item(i)->textLabel()->setGeometry(titleWidth + 2 * margin, y, m_group.width() - 3 * margin - titleWidth,
                                          lineHeight);
        y += lineHeight;
    }
    // May resize the group and so lead back here. The hint does not depend on the group's size, so
    // the second pass finds the height already right and the chain ends.
    m_group.AdjustSize();
}

QV_label_group::QV_label_group(QWidget *parent)
    : QV_GroupBox(parent)
{
}

void QV_label_group::setLabels(LabelCollection &labels)
{
    if (&labels != &m_labels)
        assign_properties(m_labels, labels);
}

void QV_label_group::setMaxTitleWidth(int width)
{
    if (std::exchange(m_maxTitleWidth, width) != width)
        m_labels.realignControls();
}

QSize QV_label_group::sizeHint() const
{
    // Three rows of 20 need 10 + 60 + 20 = 90, which leaves 12 below the last row.
    return {m_maxTitleWidth * 2 + 3 * margin,
            lineHeight() / 2 + lineHeight() * m_labels.calculateVisibleItemCount() + 20};
}

void QV_label_group::changeEvent(QEvent *event)
{
    QV_GroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fontChangedHandler();
}

/*
 * Holds the groups of one tab in a viewport and fits them to the width at hand. Changes to a group
 * post a layout request, which event() turns into layOut(), as it does a resize or show. There
 * shrinkGroupsToFit() first makes groups smaller, and only what still does not fit is scrolled.
 * The scroll position m_scrolled is shared by the two buttons and the wheel, through scrollBy().
 */
#include "platform/gui/ribbon/ribbon_tab.h"

#include "platform/gui/ribbon/mark_button.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWheelEvent>

namespace gui {
namespace {

constexpr int scrollStep = 80;

} // namespace

RibbonTab::RibbonTab(BarManager &manager, const QString &name, QWidget *ribbon)
    : QWidget(ribbon)
    , m_manager(manager)
    , m_viewport(new QWidget(this))
    , m_scrollLeft(new MarkButton(Mark::Left, "scrollLeft", this))
    , m_scrollRight(new MarkButton(Mark::Right, "scrollRight", this))
{
    setObjectName(name);
    // Lets the tab keep the font and palette of the ribbon while it is a window of its own.
    setAttribute(Qt::WA_WindowPropagation);
    for (const auto &[button, step] : {std::pair{m_scrollLeft, -scrollStep}, {m_scrollRight, scrollStep}}) {
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, step = step] { scrollBy(step); });
    }
}

void RibbonTab::setCaption(const QString &caption)
{
    m_caption = caption;
    Q_EMIT captionChanged();
}

void RibbonTab::setContext(const QString &context)
{
    m_context = context;
    Q_EMIT captionChanged();
}

RibbonGroup &RibbonTab::addGroup(const QString &name, const QString &caption, const LinkTable &table)
{
    auto *group = new RibbonGroup(m_manager, name, m_viewport);
    group->setCaption(caption);
    group->links().add(table);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    group->show();
    m_groups.push_back(group);
    connect(group, &Bar::extentChanged, this, &RibbonTab::requestLayOut);
    requestLayOut();
    return *group;
}

QSize RibbonTab::sizeHint() const
{
    int width = 0;
    for (const RibbonGroup *group : m_groups)
        width += group->widthFor(ButtonSize::Large);
    // The two extra pixels are the border lines above and below the viewport.
    return {width, RibbonGroup::heightFor(fontMetrics()) + 2};
}

/// Answers the width that the groups then take.
int RibbonTab::shrinkGroupsToFit()
{
    // This total is for large groups, so the groups are reset to that limit before savings are
    // taken off it.
    int total = sizeHint().width();
    for (RibbonGroup *group : m_groups)
        group->setSizeLimit(ButtonSize::Large);
    // Groups shrink from the right, and none drops to icons before all have been tried at Small.
    // With widths of 200, 150 and 100 in a tab of 380, savings of 40 and then 50 bring 450 to 360,
    // and the first group stays large.
    for (const ButtonSize limit : {ButtonSize::Small, ButtonSize::IconOnly}) {
        for (auto last = m_groups.rbegin(); last != m_groups.rend(); ++last) {
            RibbonGroup *group = *last;
            if (total <= width())
                return total;
            // A group whose caption is wider than its buttons may gain nothing from a smaller
            // limit, and then keeps its larger buttons.
            if (const int saved = group->widthFor(group->sizeLimit()) - group->widthFor(limit); saved > 0) {
                group->setSizeLimit(limit);
                total -= saved;
            }
        }
    }
    return total;
}

void RibbonTab::layOut()
{
    const int total = shrinkGroupsToFit();
    const bool scrolls = total > width();
    const int inset = scrolls ? MarkButton::buttonWidth : 0;
    m_viewport->setGeometry(rect().adjusted(inset, 1, -inset, -1));
    // Both scroll buttons take their width from the viewport. Groups of 500 in a tab of 400 with
    // buttons of 16 leave 368 visible and a range of 132.
    const int range = std::max(total - m_viewport->width(), 0);
    // The position is limited here for all callers: scrollBy() adds its distance unchecked, and a
    // wider tab may shorten the range.
    m_scrolled = std::clamp(m_scrolled, 0, range);

    m_scrollLeft->setGeometry(0, 1, inset, m_viewport->height());
    m_scrollLeft->setVisible(scrolls);
    m_scrollLeft->setEnabled(m_scrolled > 0);
    m_scrollRight->setGeometry(width() - inset, 1, inset, m_viewport->height());
    m_scrollRight->setVisible(scrolls);
    m_scrollRight->setEnabled(m_scrolled < range);

    // Groups scrolled out to the left get a negative x and are clipped by the viewport.
    int x = -m_scrolled;
    for (RibbonGroup *group : m_groups) {
        group->setGeometry(x, 0, group->widthFor(group->sizeLimit()), m_viewport->height());
        x += group->width();
    }
}

void RibbonTab::scrollBy(int distance)
{
    m_scrolled += distance;
    layOut();
}

void RibbonTab::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(skin.border));
    painter.fillRect(rect().adjusted(0, 1, 0, -1), QColor(skin.page));
}

bool RibbonTab::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Show || type == QEvent::LayoutRequest)
        layOut();
    return QWidget::event(event);
}

/// Enabling forty commands costs one layout: Qt merges these events.
void RibbonTab::requestLayOut()
{
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void RibbonTab::wheelEvent(QWheelEvent *event)
{
    // Multiplying before dividing keeps the small deltas of fine wheels: a full step of 120
    // scrolls 80 pixels to the left, and a delta of 30 still scrolls 20.
    scrollBy(-(event->angleDelta().x() + event->angleDelta().y()) * scrollStep / QWheelEvent::DefaultDeltasPerStep);
}

} // namespace gui

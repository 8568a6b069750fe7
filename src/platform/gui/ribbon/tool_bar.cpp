/*
 * Lays out a bar's buttons in one row and moves those that do not fit into a menu. layOut()
 * decides which buttons are hidden, and that hidden state is the sole record of the overflow:
 * showOverflow() fills the menu from it and paintEvent() skips separators by it. The size hint and
 * the layout must therefore add up widths in the same way.
 */
#include "platform/gui/ribbon/tool_bar.h"

#include "platform/gui/ribbon/bar_button.h"
#include "platform/gui/ribbon/mark_button.h"
#include "platform/gui/ribbon/popup_menu.h"

#include <QPainter>

namespace gui {
namespace {

constexpr int spacing = 1;
constexpr int groupGap = 7;

} // namespace

ToolBar::ToolBar(BarManager &manager, const QString &name, QWidget *parent)
    : Bar(manager, name, parent)
    , m_overflowButton(new MarkButton(Mark::More, "overflowButton", this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_overflowButton->hide();
    connect(m_overflowButton, &QToolButton::clicked, this, &ToolBar::showOverflow);
}

void ToolBar::setShowsCaptions(bool shows)
{
    m_showsCaptions = shows;
    // Captions change the preferred width, so the parent layout must hear of it; layOut() then
    // applies the new form even if the bar's size stays the same.
    updateGeometry();
    layOut();
}

ButtonSize ToolBar::sizeOf(const Entry &entry) const
{
    return m_showsCaptions && entry.size != ButtonSize::IconOnly ? ButtonSize::Small : ButtonSize::IconOnly;
}

QSize ToolBar::sizeHint() const
{
    int width = 0;
    // The spacing after the last button counts too, as in layOut(): three buttons of 50 need 153,
    // and at 152 the bar overflows.
    for (const Entry &entry : entries())
        width += (entry.beginsGroup ? groupGap : 0) + entry.button->sizeFor(sizeOf(entry)).width() + spacing;
    return {width, BarButton::rowHeight(fontMetrics())};
}

QSize ToolBar::minimumSizeHint() const
{
    // The bar may shrink until there is room for just the overflow button.
    return sizeHint().boundedTo({MarkButton::buttonWidth, QWIDGETSIZE_MAX});
}

void ToolBar::layOut()
{
    const bool overflows = sizeHint().width() > width();
    // Room for the overflow button is set aside before any button is placed.
    const int limit = overflows ? width() - MarkButton::buttonWidth : width();
    int x = 0;
    int end = 0;
    for (const Entry &entry : entries()) {
        x += entry.beginsGroup ? groupGap : 0;
        entry.button->setButtonSize(sizeOf(entry));
        entry.button->setGeometry(x, 0, entry.button->sizeHint().width(), height());
        x += entry.button->width() + spacing;
        // x never decreases, so once a button fails to fit, those after it are hidden as well. The
        // end stays behind the last one that fits, where the overflow button goes.
        entry.button->setVisible(x <= limit);
        end = x <= limit ? x : end;
    }
    m_overflowButton->setGeometry(end, 0, MarkButton::buttonWidth, height());
    m_overflowButton->setVisible(overflows);
}

void ToolBar::showOverflow()
{
    if (!m_overflowMenu)
        m_overflowMenu = new PopupMenu(links().manager());
    // The menu is created once and reused, so the entries of the last opening must go first.
    m_overflowMenu->links().clear();
    for (const Entry &entry : entries()) {
        // isHidden() reports the button's own state, unlike isVisible(), which is also false while
        // the bar itself is not on screen.
        if (entry.button->isHidden())
            m_overflowMenu->links().add(*entry.button->item()).setBeginsGroup(entry.beginsGroup);
    }
    m_overflowMenu->popupAt(*m_overflowButton);
}

void ToolBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Entry &entry : entries()) {
        // The separator is centred in the gap before the button: for a button at 100 the gap
        // covers 93 to 99 and the line stands at 96.
        if (entry.beginsGroup && !entry.button->isHidden())
            skinOf(this).drawSeparator(painter, {entry.button->x() - groupGap, 4, groupGap, height() - 8},
                                       Qt::Vertical);
    }
}

} // namespace gui

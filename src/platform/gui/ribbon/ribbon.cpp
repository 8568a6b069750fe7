/*
 * Lays out and runs the head of the window, where m_tabBar and m_tabs run in parallel: the index
 * of an entry in the bar is that of its tab. Setters store a value and call refresh(), which
 * brings buttons, tab visibility and geometry in line with it. In a collapsed ribbon dropTab()
 * turns the current tab into a popup window, which eventFilter() then watches. When the popup
 * closes, refresh() makes it a child again. These changes are posted, to keep them out of the
 * popup's own event handling.
 */
#include "platform/gui/ribbon/ribbon.h"

#include "platform/gui/ribbon/bar_button.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/mark_button.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/ribbon/tab_bar.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace gui {
namespace {

constexpr int margin = 4;

class ApplicationButton : public QToolButton {
public:
    explicit ApplicationButton(QWidget *ribbon)
        : QToolButton(ribbon)
    {
        setObjectName("applicationButton");
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        return {fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 32, BarButton::rowHeight(fontMetrics())};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Skin &skin = skinOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // A factor of 100 leaves the colour as it is; 118 darkens it under the mouse.
        painter.setBrush(QColor(skin.accentFill).darker(underMouse() ? 118 : 100));
        painter.drawRoundedRect(rect(), 4, 4);
        painter.setPen(QColor(skin.textOnAccent));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextHideMnemonic, text());
    }
};

} // namespace

Ribbon::Ribbon(BarManager &manager, const QString &name)
    : QWidget(manager.window())
    , m_manager(manager)
    , m_applicationButton(new ApplicationButton(this))
    , m_tabBar(new TabBar(this))
    , m_quickAccess(new ToolBar(manager, "quickAccessToolBar", this))
    , m_customizeButton(new MarkButton(Mark::Customize, "customizeButton", this))
    , m_collapseButton(new MarkButton(Mark::Up, "collapseButton", this))
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    m_quickAccess->setShowsCaptions(false);

    connect(m_applicationButton, &QToolButton::clicked, this, [this] {
        if (auto *menu = qobject_cast<PopupMenu *>(m_applicationMenu))
            menu->popupAt(*m_applicationButton);
    });
    connect(m_tabBar, &QTabBar::currentChanged, this, &Ribbon::refresh);
    connect(m_tabBar, &QTabBar::tabBarClicked, this, &Ribbon::dropTab);
    connect(m_tabBar, &QTabBar::tabBarDoubleClicked, this, [this] { setCollapsed(!m_collapsed); });
    connect(m_quickAccess, &Bar::extentChanged, this, &Ribbon::layOut);
    connect(m_customizeButton, &QToolButton::clicked, this, &Ribbon::showCustomizeMenu);
    connect(m_collapseButton, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
    // The popup closes ahead of the command, which may open windows of its own.
    connect(&manager, &BarManager::aboutToClick, this, &Ribbon::closeDroppedTab);
    refresh();
}

void Ribbon::setApplicationMenu(PopupMenu *menu)
{
    m_applicationMenu = menu;
    refresh();
}

QString Ribbon::applicationText() const
{
    return m_applicationButton->text();
}

void Ribbon::setApplicationText(const QString &text)
{
    m_applicationButton->setText(text);
    refresh();
}

RibbonTab &Ribbon::addTab(const QString &name, const QString &caption)
{
    auto *tab = new RibbonTab(m_manager, name, this);
    // The tab must be stored before the bar gets its entry: adding the first entry makes it
    // current, and the refresh() that follows looks the tab up in m_tabs by that index.
    m_tabs.push_back(tab);
    tab->installEventFilter(this);
    const int index = m_tabBar->addTab({});
    connect(tab, &RibbonTab::captionChanged, this, [this, tab, index] {
        // The context "Table" and the caption "Layout" give "Table: Layout". The call of
        // setCaption() below sets the text for the first time.
        m_tabBar->setTabText(index, tab->context().isEmpty() ? tab->caption() : tab->context() + ": " + tab->caption());
        refresh();
    });
    tab->setCaption(caption);
    return *tab;
}

RibbonTab *Ribbon::currentTab() const
{
    return m_tabBar->currentIndex() < 0 ? nullptr : m_tabs[m_tabBar->currentIndex()];
}

void Ribbon::setQuickAccessBelow(bool below)
{
    m_quickAccessBelow = below;
    refresh();
}

void Ribbon::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    refresh();
}

void Ribbon::setTexts(const RibbonTexts &texts)
{
    m_texts = texts;
    refresh();
}

int Ribbon::stripHeight() const
{
    return BarButton::rowHeight(fontMetrics()) + 2 * margin;
}

QSize Ribbon::sizeHint() const
{
    // Without an open page one pixel remains for the border line. With rows of 24 the strip is 32
    // high, so a collapsed ribbon with the toolbar below takes 1 + 2 * 32 = 65.
    const QSize page = currentTab() && !m_collapsed ? currentTab()->sizeHint() : QSize(0, 1);
    return page + QSize(0, m_quickAccessBelow ? 2 * stripHeight() : stripHeight());
}

QSize Ribbon::minimumSizeHint() const
{
    // Counts the row at its fullest: the customize and collapse buttons, one more button width for
    // the toolbar, and five margins between and around the parts.
    const int buttons = m_applicationButton->sizeHint().width() + 3 * MarkButton::buttonWidth;
    return {buttons + m_tabBar->minimumSizeHint().width() + 5 * margin, sizeHint().height()};
}

void Ribbon::refresh()
{
    m_applicationButton->setVisible(m_applicationMenu);
    m_customizeButton->setText(m_texts.customize);
    m_collapseButton->setText(m_collapsed ? m_texts.restore : m_texts.minimize);
    m_collapseButton->setMark(m_collapsed ? Mark::Down : Mark::Up);
    m_tabBar->setMarksCurrent(!m_collapsed);
    for (RibbonTab *tab : m_tabs) {
        // A dropped tab has to become a child widget again before it can be shown in place.
        // Changing the flags hides it, so setVisible() must come after.
        if (tab->isWindow())
            tab->setWindowFlags(Qt::Widget);
        tab->setVisible(!m_collapsed && tab == currentTab());
    }
    // A parent layout acts on this later, and may leave the size as it is, so layOut() is called
    // directly too.
    updateGeometry();
    layOut();
    update();
}

void Ribbon::layOut()
{
    const int strip = stripHeight();
    const int row = strip - 2 * margin;
    int left = margin;
    if (m_applicationMenu) {
        m_applicationButton->setGeometry(left, margin, m_applicationButton->sizeHint().width(), row);
        left += m_applicationButton->width() + margin;
    }
    const int right = width() - margin - MarkButton::buttonWidth;
    m_collapseButton->setGeometry(right, margin, MarkButton::buttonWidth, row);

    const QSize tabs = m_tabBar->sizeHint();
    // Leaves room for the customize button and one button width of toolbar, however many tabs
    // there are. With a width of 800 and mark buttons of 16, right is 780, 40 are reserved, and
    // the tabs end at 740 at the latest.
    const int reserved = m_quickAccessBelow ? 0 : 2 * MarkButton::buttonWidth + 2 * margin;
    m_tabBar->setGeometry(left, strip - tabs.height(), std::min(tabs.width(), right - reserved - left), tabs.height());
    left += m_tabBar->width() + margin;

    // Above the groups the toolbar shares the row of the tabs, at its right end.
    const int end = (m_quickAccessBelow ? width() : right) - margin - MarkButton::buttonWidth;
    const int barWidth = std::min(m_quickAccess->sizeHint().width(), end - (m_quickAccessBelow ? margin : left));
    const QPoint barPlace =
        m_quickAccessBelow ? QPoint(margin, height() - strip + margin) : QPoint(end - barWidth, margin);
    m_quickAccess->setGeometry({barPlace, QSize(barWidth, row)});
    m_customizeButton->setGeometry(barPlace.x() + barWidth, barPlace.y(), MarkButton::buttonWidth, row);

    // A tab that is open as a popup has screen coordinates, set by dropTab(), and must not get
    // those of the ribbon.
    if (RibbonTab *tab = currentTab(); tab && !tab->isWindow())
        tab->setGeometry(0, strip, width(), tab->sizeHint().height());
}

void Ribbon::dropTab(int index)
{
    // QTabBar reports a click beside its tabs as index -1.
    if (!m_collapsed || index < 0)
        return;
    // Selecting comes first, because a change of tab runs refresh(), which would turn the popup
    // back into a child and undo the marks set below.
    m_tabBar->setCurrentIndex(index);
    RibbonTab *tab = currentTab();
    tab->setWindowFlags(Qt::Popup);
    tab->setGeometry({mapToGlobal(QPoint(0, stripHeight())), QSize(width(), tab->sizeHint().height())});
    tab->show();
    m_tabBar->setMarksCurrent(true);
    m_collapseButton->setMark(Mark::Pin);
    m_collapseButton->setText(m_texts.pin);
}

void Ribbon::closeDroppedTab()
{
    if (RibbonTab *tab = currentTab(); tab && tab->isWindow())
        tab->close();
}

/// The click that closes an open tab reaches nothing else on some platforms, and would open the tab again on others.
bool Ribbon::takeClickOnStrip(const QMouseEvent &click)
{
    // The popup receives the press, not the strip, so the screen position is mapped back to the
    // ribbon. The answer tells whether the press is used up here. That holds for the current tab
    // too, for which nothing is posted: the press then merely closes the popup.
    const QPoint position = mapFromGlobal(click.globalPosition().toPoint());
    const int index = m_tabBar->tabAt(position - m_tabBar->pos());
    const bool pins =
        m_collapseButton->geometry().contains(position) || (index >= 0 && click.type() == QEvent::MouseButtonDblClick);
    if (pins)
        platform::post(this, [this] { setCollapsed(false); });
    else if (index >= 0 && index != m_tabBar->currentIndex())
        platform::post(this, [this, index] { dropTab(index); });
    return pins || index >= 0;
}

bool Ribbon::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::FontChange)
        layOut();
    return QWidget::event(event);
}

/// Watches a tab that is open over the window.
bool Ribbon::eventFilter(QObject *watched, QEvent *event)
{
    auto *tab = static_cast<QWidget *>(watched);
    if (!m_collapsed || !tab->isWindow())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // This is settled before Qt handles the press, since the attribute decides whether the
        // press that closes the popup is replayed to the widget under it.
        tab->setAttribute(Qt::WA_NoMouseReplay, takeClickOnStrip(*static_cast<QMouseEvent *>(event)));
        return false;
    case QEvent::ContextMenu: {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        showContextMenu(tab->childAt(request->pos()), request->globalPos());
        return true;
    }
    case QEvent::Close:
        // The tab is still visible while its close event is delivered, so the test has to wait. If
        // a click on the strip has opened another tab by then, the current tab is visible and
        // refresh() must not put it away.
        platform::post(this, [this] {
            if (!currentTab()->isVisible())
                refresh();
        });
        return false;
    default:
        return false;
    }
}

void Ribbon::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(childAt(event->pos()), event->globalPos());
}

void Ribbon::paintEvent(QPaintEvent *)
{
    const Skin &skin = skinOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(skin.strip));
    painter.fillRect(0, height() - 1, width(), 1, QColor(skin.border));
}

} // namespace gui

#pragma once

#include "platform/gui/ribbon/ribbon_tab.h"
#include "platform/gui/ribbon/ribbon_texts.h"
#include "platform/gui/ribbon/tool_bar.h"

class QAbstractButton;

namespace gui {

class TabBar;

/// The head of a window: the application button, the tabs with their groups, and the quick-access toolbar, which the
/// user fills through the ribbon's own menus.
class Ribbon : public QWidget {
    Q_OBJECT

public:
    explicit Ribbon(BarManager &manager, const QString &name = "ribbon");

    /// The button is shown once it has a menu.
    void setApplicationMenu(PopupMenu *menu);
    QString applicationText() const;
    void setApplicationText(const QString &text);

    RibbonTab &addTab(const QString &name, const QString &caption);
    const std::vector<RibbonTab *> &tabs() const { return m_tabs; }
    RibbonTab *currentTab() const;

    ToolBar &quickAccessToolBar() const { return *m_quickAccess; }
    bool isQuickAccessBelow() const { return m_quickAccessBelow; }
    void setQuickAccessBelow(bool below);

    /// A minimised ribbon shows its tabs only; a click on one opens its groups over the window for one command.
    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);

    void setTexts(const RibbonTexts &texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int stripHeight() const;
    void layOut();
    void refresh();
    void dropTab(int index);
    void closeDroppedTab();
    bool takeClickOnStrip(const QMouseEvent &click);

    // ribbon_menus.cpp
    PopupMenu &newMenu(const QString &name);
    void showContextMenu(const QWidget *target, const QPoint &position);
    void showCustomizeMenu();
    void addCommonEntries(PopupMenu &menu);
    void setOnQuickAccess(BarItem &item, bool on);

    BarManager &m_manager;
    RibbonTexts m_texts;
    QAbstractButton *m_applicationButton;
    TabBar *m_tabBar;
    ToolBar *m_quickAccess;
    MarkButton *m_customizeButton;
    MarkButton *m_collapseButton;
    QPointer<QWidget> m_applicationMenu;
    QPointer<QWidget> m_ownMenu;
    std::vector<RibbonTab *> m_tabs;
    bool m_quickAccessBelow = false;
    bool m_collapsed = false;
};

} // namespace gui

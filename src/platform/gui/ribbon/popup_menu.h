#pragma once

#include "platform/gui/ribbon/item_links.h"

#include <QHash>
#include <QMenu>

namespace gui {

/// A skinned menu of item links. Its Qt actions only mirror the links, and are made anew each time it opens.
class PopupMenu : public QMenu {
    Q_OBJECT

public:
    /// The manager's window owns the menu.
    explicit PopupMenu(BarManager &manager, const QString &name = {});

    ItemLinks &links() { return m_links; }
    const ItemLinks &links() const { return m_links; }
    /// The item behind one of actions(); null for a plain line.
    BarItem *itemOf(const QAction *entry) const { return m_items.value(entry); }
    virtual int iconSize() const;

    /// The ribbon whose skin and font the menu shows, which does not own it; null for those of its window.
    QWidget *ribbon() const { return m_ribbon; }
    void setRibbon(QWidget *ribbon) { m_ribbon = ribbon; }

    /// Opens below the widget, or above it where there is no room.
    void popupAt(const QWidget &widget);

    /// Before the menu opens: the time to change its links.
    platform::Event<PopupMenu *> OnPopup;
    /// When it closes, before the chosen item is clicked.
    platform::Event<PopupMenu *> OnCloseUp;

protected:
    /// After OnPopup.
    virtual void build();
    /// Closes the menu and those it was opened from.
    void closeAll();

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void addEntry(BarItem &item);
    void place();
    bool clickSplitEntry(const QAction *entry);
    QAction *mainPartAt(const QPoint &position) const;

    ItemLinks m_links;
    QHash<const QAction *, QPointer<BarItem>> m_items;
    QPointer<QWidget> m_ribbon;
    QRect m_anchor; ///< the button that the menu was opened at, on the screen
    bool m_pressed = false;
};

} // namespace gui

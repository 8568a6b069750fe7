#pragma once

#include "platform/core/event.h"

#include <QWidget>

#include <vector>

namespace gui {

/// A list beside the application menu's commands, each entry with a pin that the user can set.
class ExtraPane : public QWidget {
    Q_OBJECT

public:
    struct Item {
        QString displayText;
        QString text; ///< shown as the tip
        bool pinned = false;
    };

    explicit ExtraPane(QWidget *menu);

    QRect itemRect(int index) const;
    QRect pinRect(int index) const;
    QSize sizeHint() const override;

    /// Changed while the menu is closed, or in its OnPopup.
    QString header;
    std::vector<Item> items;

    /// With the item's index; the menu has closed by then.
    platform::Event<ExtraPane *, int> OnItemClick;
    /// The pin has already toggled; the menu stays open.
    platform::Event<ExtraPane *, int> OnPinClick;

Q_SIGNALS:
    void aboutToClick();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int count() const { return static_cast<int>(items.size()); }
    int indexAt(const QPoint &position) const;

    QPoint m_mouse{-1, -1};
};

} // namespace gui

#pragma once

#include "platform/gui/ribbon/item_links.h"
#include "platform/gui/ribbon/skin.h"

#include <QToolButton>

namespace gui {

/// Shows a bar item in a bar. It bears the item's name and never takes the focus.
class BarButton : public QToolButton {
    Q_OBJECT

public:
    BarButton(BarItem &item, QWidget *bar);

    /// The heights of a small and of a large button.
    static int rowHeight(const QFontMetrics &metrics);
    static int largeHeight(const QFontMetrics &metrics);

    BarItem *item() const { return m_item; }
    ButtonSize buttonSize() const { return m_size; }
    void setButtonSize(ButtonSize size);
    QSize sizeFor(ButtonSize size) const;
    QSize sizeHint() const override { return sizeFor(m_size); }

    /// The part that opens the drop-down; empty without one.
    QRect dropDownRect() const;
    void showDropDown();

Q_SIGNALS:
    void extentChanged();

protected:
    bool event(QEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void mirrorItem();
    bool showsText(ButtonSize size) const;
    std::pair<QString, QString> captionLines() const;
    int textWidth(const QString &text) const;
    int arrowWidth() const;
    void drawBackground(QPainter &painter, const Skin &skin) const;
    void drawLarge(QPainter &painter, const Skin &skin) const;
    void drawSmall(QPainter &painter, const Skin &skin) const;

    QPointer<BarItem> m_item;
    ButtonSize m_size = ButtonSize::Small;
    bool m_overDropDown = false;
    bool m_droppedDown = false;
};

} // namespace gui

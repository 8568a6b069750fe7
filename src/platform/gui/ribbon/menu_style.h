/*
 * Declares the style of a single popup menu as overrides of the QCommonStyle calls through which
 * Qt measures and paints menus.
 */
#pragma once

#include <QCommonStyle>

class QStyleOptionMenuItem;

namespace gui {

class PopupMenu;

/// Measures and paints one popup menu, which owns it, with the menu's skin.
class MenuStyle : public QCommonStyle {
public:
    // Used for measuring and for painting, so that the reserved column and the drawn arrow agree.
    static constexpr int arrowWidth = 24;

    explicit MenuStyle(PopupMenu &menu);

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *answer) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

private:
    // Worked out from the menu's icon size on each call, so nothing cached can go stale.
    int gutterWidth() const;
    void drawSeparator(const QStyleOptionMenuItem &entry, QPainter &painter) const;
    void drawEntry(const QStyleOptionMenuItem &entry, QPainter &painter) const;

    // The constructor also makes this menu the parent, which ties the style's lifetime to it.
    // Moving the style to another parent could leave the reference dangling.
    const PopupMenu &m_menu;
};

} // namespace gui

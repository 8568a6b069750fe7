// The looks of the ribbon, its bars and its menus. They paint with their skin alone, so that neither the
// application's style nor its palette shows through.
#pragma once

#include <QRect>
#include <QRgb>

class QIcon;
class QObject;
class QPainter;
class QWidget;

namespace gui {

enum class SkinKind { White, Blue, Dark };

enum class ButtonState {
    Normal = 0,
    Hot = 2,
    Raised = 3, ///< the other part of a split button is under the mouse
    Pressed = 4,
    CheckedHot = 6,
    Checked = 7,
};

/// The small line drawings that need no image file.
enum class Mark { Down, Up, Left, Right, More, Customize, Check, Pin, Pinned };

struct Skin {
    static const Skin &of(SkinKind kind);

    /// For buttons that stand on the host's panels, which are light enough for black captions in every theme.
    Skin forPanels() const;

    void drawButton(QPainter &painter, const QRect &rect, ButtonState state) const;
    /// A line through the middle of the rectangle.
    void drawSeparator(QPainter &painter, const QRect &rect, Qt::Orientation orientation) const;
    QRgb textColor(bool enabled) const { return enabled ? text : disabledText; }

    SkinKind kind;
    QRgb strip; ///< behind the tabs and the status bar
    QRgb page;  ///< behind the groups
    QRgb menu;  ///< behind menus and tips
    QRgb border;
    QRgb separator;
    QRgb text;
    QRgb mutedText;
    QRgb disabledText;
    QRgb accent; ///< as a line or a text
    QRgb accentFill;
    QRgb textOnAccent;
    QRgb hot;
    QRgb pressed;
    QRgb checked;
    QRgb checkedBorder;
};

/// The skin holds for the widget and for everything below it that has none of its own.
void setSkin(QWidget &widget, const Skin &skin);
/// The white skin where none was set. A popup menu shown for a ribbon has the ribbon's.
const Skin &skinOf(const QObject *object);

/// Centred in the rectangle.
void drawMark(QPainter &painter, const QRect &rect, Mark mark, QRgb color);
/// Centred in the rectangle; grey and faint when disabled.
void drawIcon(QPainter &painter, const QRect &rect, const QIcon &icon, int size, bool enabled = true);

inline constexpr int smallIconSize = 16;
inline constexpr int largeIconSize = 32;

} // namespace gui

/*
 * Holds the colour tables of the skins and the drawing routines that use them. A widget carries
 * just the number of its skin, as a dynamic property; skinOf() climbs from an object towards its
 * ancestors until it finds one and returns the shared table entry. Painting code asks for the skin
 * anew at each paint, so a change needs no more than the property and a repaint.
 */
#include "platform/gui/ribbon/skin.h"

#include "platform/gui/ribbon/popup_menu.h"

#include <QIcon>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <array>

namespace gui {
namespace {

constexpr const char *skinProperty = "skin";
constexpr qreal cornerRadius = 3.5;

// Skin::of() uses the SkinKind value as the index, so the entries must stand in the order of the
// enum. The colours have no alpha byte; QColor ignores it when built from a QRgb and is opaque.
constexpr std::array skins{
    Skin{.kind = SkinKind::White,
         .strip = 0xF0F1F3,
         .page = 0xFFFFFF,
         .menu = 0xFFFFFF,
         .border = 0xCFD2D7,
         .separator = 0xE0E2E6,
         .text = 0x24272B,
         .mutedText = 0x62676F,
         .disabledText = 0x979BA2,
         .accent = 0x1A66B8,
         .accentFill = 0x1A66B8,
         .textOnAccent = 0xFFFFFF,
         .hot = 0xDFEAF7,
         .pressed = 0xB9D3F0,
         .checked = 0xD0E2F6,
         .checkedBorder = 0x7FAEE0},
    Skin{.kind = SkinKind::Blue,
         .strip = 0xC9DCF4,
         .page = 0xE8F1FC,
         .menu = 0xF7FAFE,
         .border = 0x9AB6DA,
         .separator = 0xBCD0EA,
         .text = 0x14305A,
         .mutedText = 0x43608A,
         .disabledText = 0x8094B0,
         .accent = 0x1A55A3,
         .accentFill = 0x1F5BAA,
         .textOnAccent = 0xFFFFFF,
         .hot = 0xB9D3F3,
         .pressed = 0x97BBE9,
         .checked = 0xAECBF0,
         .checkedBorder = 0x5F92D2},
    Skin{.kind = SkinKind::Dark,
         .strip = 0x2A2C30,
         .page = 0x3A3D42,
         .menu = 0x323539,
         .border = 0x565A61,
         .separator = 0x51555C,
         .text = 0xF0F1F3,
         .mutedText = 0xB5B9C0,
         .disabledText = 0x858990,
         .accent = 0x7DB8F7,
         .accentFill = 0x2B6FBD,
         .textOnAccent = 0xFFFFFF,
         .hot = 0x4F545C,
         .pressed = 0x626872,
         .checked = 0x38557A,
         .checkedBorder = 0x5F97D6},
};

/// Polylines around the origin.
QList<QPolygonF> strokesOf(Mark mark)
{
    using Line = QList<QPointF>;
    // Offsets are in logical pixels with y growing downwards, so Down dips from -1.5 to 1.5 in its
    // middle.
    switch (mark) {
    case Mark::Down:
        return {Line{{-3, -1.5}, {0, 1.5}, {3, -1.5}}};
    case Mark::Up:
        return {Line{{-3, 1.5}, {0, -1.5}, {3, 1.5}}};
    case Mark::Left:
        return {Line{{1.5, -3}, {-1.5, 0}, {1.5, 3}}};
    case Mark::Right:
        return {Line{{-1.5, -3}, {1.5, 0}, {-1.5, 3}}};
    case Mark::More:
        return {Line{{-3.5, -3}, {-0.5, 0}, {-3.5, 3}}, Line{{0.5, -3}, {3.5, 0}, {0.5, 3}}};
    case Mark::Customize:
        return {Line{{-3, -3}, {3, -3}}, Line{{-3, 0}, {0, 3}, {3, 0}}};
    case Mark::Check:
        return {Line{{-4, 0}, {-1.5, 3}, {4, -3}}};
    case Mark::Pin:
        // The outline repeats its first point at the end, since drawPolyline() does not close a
        // line.
        return {Line{{5, -2}, {-1, -2}, {-1, 2}, {5, 2}, {5, -2}}, Line{{-1, -4}, {-1, 4}}, Line{{-1, 0}, {-5, 0}}};
    case Mark::Pinned:
        return {Line{{-2, -5}, {-2, 1}, {2, 1}, {2, -5}, {-2, -5}}, Line{{-4, 1}, {4, 1}}, Line{{0, 1}, {0, 5}}};
    }
    return {};
}

QImage greyed(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Pulls the grey towards the middle: black (0) becomes 53 and white (255) becomes 223.
            // Halving the alpha then takes an opaque pixel from 255 to 127.
            const int grey = (2 * qGray(pixel) + 160) / 3; // seen on light and on dark
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel) / 2));
        }
    }
    return image;
}

} // namespace

const Skin &Skin::of(SkinKind kind)
{
    // A number outside the table throws std::out_of_range.
    return skins.at(static_cast<std::size_t>(kind));
}

Skin Skin::forPanels() const
{
    if (kind != SkinKind::Dark)
        return *this;
    // The dark skin starts from the white one here and replaces the colours that must stand out on
    // a panel. It keeps its own kind, so callers can still tell that the theme is dark.
    Skin skin = of(SkinKind::White);
    skin.kind = kind;
    skin.separator = 0x8A8C90;
    skin.disabledText = 0x74777C;
    skin.hot = 0xDADCE0;
    skin.pressed = 0x94989F;
    skin.checked = 0xB4CFEC;
    skin.checkedBorder = 0x4A7DB8;
    return skin;
}

void Skin::drawButton(QPainter &painter, const QRect &rect, ButtonState state) const
{
    QColor fill;
    QColor outline;
    switch (state) {
    case ButtonState::Normal:
        // A button at rest paints nothing and shows what lies behind it.
        return;
    case ButtonState::Hot:
        outline = fill = hot;
        break;
    case ButtonState::Raised:
        outline = pressed;
        fill = Qt::transparent;
        break;
    case ButtonState::Pressed:
        outline = fill = pressed;
        break;
    case ButtonState::CheckedHot:
        outline = accent;
        fill = checked;
        break;
    case ButtonState::Checked:
        outline = checkedBorder;
        fill = checked;
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(fill);
    // Moving the edges in by half a pixel keeps the one-pixel outline inside the rectangle: for a
    // width of 20 its centre runs from 0.5 to 19.5, so the stroke covers 0 to 20.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.restore();
}

void Skin::drawSeparator(QPainter &painter, const QRect &rect, Qt::Orientation orientation) const
{
    painter.fillRect(orientation == Qt::Vertical ? QRect(rect.center().x(), rect.top(), 1, rect.height())
                                                 : QRect(rect.left(), rect.center().y(), rect.width(), 1),
                     QColor(separator));
}

void setSkin(QWidget &widget, const Skin &skin)
{
    // Just the kind is stored, so skinOf() later returns the stock skin of that kind, without
    // colours changed by forPanels().
    widget.setProperty(skinProperty, static_cast<int>(skin.kind));
    widget.update();
    // Descendants may inherit the skin, and a changed property alone does not repaint them.
    for (QWidget *child : widget.findChildren<QWidget *>())
        child->update();
}

const Skin &skinOf(const QObject *object)
{
    while (object) {
        if (const QVariant kind = object->property(skinProperty); kind.isValid())
            return Skin::of(static_cast<SkinKind>(kind.toInt()));
        const auto *menu = qobject_cast<const PopupMenu *>(object);
        // A menu shown for a ribbon continues the search there instead of at its parent. The
        // nearest object with the property wins.
        object = menu && menu->ribbon() ? menu->ribbon() : object->parent();
    }
    return Skin::of(SkinKind::White);
}

void drawMark(QPainter &painter, const QRect &rect, Mark mark, QRgb color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // QRect::center() rounds down to a whole pixel; the half moves the origin to that pixel's
    // middle. In a rectangle 17 wide from 0, this gives 8.5, the exact centre.
    painter.translate(QPointF(rect.center()) + QPointF(0.5, 0.5));
    painter.setPen(QPen(QColor(color), mark == Mark::Check ? 1.6 : 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &stroke : strokesOf(mark))
        painter.drawPolyline(stroke);
    painter.restore();
}

void drawIcon(QPainter &painter, const QRect &rect, const QIcon &icon, int size, bool enabled)
{
    if (icon.isNull())
        return;
    // The device's pixel ratio yields a sharper pixmap on scaled screens. The target stays in
    // logical pixels, and an icon that has no image large enough is stretched to fill it.
    const QPixmap pixmap = icon.pixmap(QSize(size, size), painter.device()->devicePixelRatioF());
    const QRect target(rect.left() + (rect.width() - size) / 2, rect.top() + (rect.height() - size) / 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (enabled)
        painter.drawPixmap(target, pixmap);
    else
        painter.drawImage(target, greyed(pixmap));
    painter.restore();
}

} // namespace gui

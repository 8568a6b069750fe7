#include "controls/drawing/canvas_helpers.h"

#include "controls/drawing/primitives.h"

#include <QBuffer>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

QImage copyOf(const QPainter &painter, const QRect &area)
{
    const QRect devicePixels = painter.deviceTransform().mapRect(area);
    if (const auto *image = dynamic_cast<const QImage *>(painter.device()))
        return image->copy(devicePixels);
    if (const auto *pixmap = dynamic_cast<const QPixmap *>(painter.device()))
        return pixmap->copy(devicePixels).toImage();
    // Grabbing the widget itself would paint it again, inside its paint event.
    if (const auto *widget = dynamic_cast<const QWidget *>(painter.device())) {
        const QPoint corner = widget->mapTo(widget->window(), painter.transform().map(area.topLeft()));
        return widget->screen()
            ->grabWindow(widget->window()->winId(), corner.x(), corner.y(), area.width(), area.height())
            .toImage();
    }
    return {};
}

} // namespace

void draw_c_line(gui::Canvas canvas, TColor color, const gui::Rect &rect)
{
    canvas.pen.color = color;
    canvas.line({rect.left, rect.top}, {rect.right, rect.bottom});
}

void draw_button(gui::Canvas &canvas, bool pressed, gui::Rect rect)
{
    canvas.fillRect(rect, clBtnFace);
    if (pressed) {
        Frame3D(canvas, rect, cl3DDkShadow, clBtnHighlight, 1);
        Frame3D(canvas, rect, clBtnShadow, clBtnFace, 1);
    } else {
        Frame3D(canvas, rect, clBtnHighlight, cl3DDkShadow, 1);
        Frame3D(canvas, rect, clBtnFace, clBtnShadow, 1);
    }
}

QByteArray take_png_from_canvas(const gui::Canvas &canvas, const gui::Rect &rect)
{
    QBuffer png;
    if (!canvas.painter() || rect.isEmpty() || !copyOf(*canvas.painter(), rect.toQRect()).save(&png, "PNG"))
        return {};
    return png.data();
}

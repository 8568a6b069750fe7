// Lines are made of filled pixels, not stroked: QPainter's strokes move by half a pixel with the device pixel ratio.
#include "platform/gui/canvas.h"

#include <QPainter>

namespace gui {
namespace {

bool isInked(PenStyle style, int x, int y)
{
    const auto phase = [=](int period) { return ((x + y) % period + period) % period; };
    switch (style) {
    case PenStyle::Solid:
        return true;
    case PenStyle::Alternate:
        return phase(2) == 0;
    case PenStyle::Dot:
        return phase(6) < 3;
    case PenStyle::Dash:
        return phase(24) < 18;
    case PenStyle::Clear:
        break;
    }
    return false;
}

QBrush toQBrush(const Brush &brush)
{
    return {toQColor(brush.color), brush.style};
}

} // namespace

Canvas::Canvas(QPainter &painter)
    : font(painter.font())
    , m_painter(&painter)
{
}

Canvas::Canvas(const QFont &measuringFont)
    : font(measuringFont)
{
}

void Canvas::fillRect(const Rect &rect, TColor color)
{
    if (m_painter && !rect.isEmpty())
        m_painter->fillRect(rect.toQRect(), toQColor(color));
}

void Canvas::fillRect(const Rect &rect)
{
    if (m_painter && !rect.isEmpty())
        m_painter->fillRect(rect.toQRect(), toQBrush(brush));
}

void Canvas::frameRect(const Rect &rect, TColor color)
{
    Canvas frame = *this;
    frame.pen = {color};
    frame.brush.style = Qt::NoBrush;
    frame.rectangle(rect);
}

void Canvas::drawFocusRect(const Rect &rect)
{
    Canvas frame = *this;
    frame.pen = {textColor, PenStyle::Alternate};
    frame.brush.style = Qt::NoBrush;
    frame.rectangle(rect);
}

/// The stroke is the pixels of a horizontal or vertical line one pixel wide.
void Canvas::fillStroke(const Rect &stroke)
{
    const int before = std::max(pen.width, 1) / 2;
    const int after = (std::max(pen.width, 1) - 1) / 2;
    const auto fillWide = [&](const Rect &r) {
        fillRect({r.left - before, r.top - before, r.right + after, r.bottom + after}, pen.color);
    };
    if (pen.style == PenStyle::Solid) {
        fillWide(stroke);
        return;
    }

    // A line may run far beyond the device; only the pixels on it are visited.
    const Rect device = Rect::of(m_painter->transform().inverted().mapRect(m_painter->window()));
    const Rect visible = stroke.intersected(device);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            if (isInked(pen.style, x, y))
                fillWide(Rect::bounds(x, y, 1, 1));
        }
    }
}

void Canvas::lineTo(int x, int y)
{
    line(m_position, {x, y});
    moveTo(x, y);
}

void Canvas::line(QPoint from, QPoint to)
{
    if (!m_painter || pen.style == PenStyle::Clear || from == to)
        return;

    const QPointF delta = to - from;
    const int steps = static_cast<int>(std::max(std::abs(delta.x()), std::abs(delta.y())));
    const auto pixel = [&](int step) { return from + (delta * step / steps).toPoint(); };
    // A thin line leaves out its end point; a wide pen's cap covers it.
    const int last = pen.width > 1 ? steps : steps - 1;
    if (from.x() == to.x() || from.y() == to.y()) {
        fillStroke(Rect::of(QRect::span(from, pixel(last))));
        return;
    }
    for (int step = 0; step <= last; ++step)
        fillStroke(Rect::of(QRect(pixel(step), QSize(1, 1))));
}

void Canvas::polyline(std::span<const QPoint> points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        line(points[i - 1], points[i]);
}

void Canvas::rectangle(const Rect &rect)
{
    if (rect.isEmpty())
        return;
    fillRect(rect);
    const QRect box = rect.toQRect();
    polyline({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()});
}

void Canvas::polygon(std::span<const QPoint> points)
{
    if (!m_painter || points.empty())
        return;
    QPolygonF throughCentres;
    for (const QPoint point : points)
        throughCentres << QPointF(point) + QPointF(0.5, 0.5);
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(toQBrush(brush));
    m_painter->drawPolygon(throughCentres);
    polyline(points);
    line(points.back(), points.front());
}

void Canvas::ellipse(const Rect &rect)
{
    roundRect(rect, {rect.width(), rect.height()});
}

void Canvas::roundRect(const Rect &rect, QSize corner)
{
    if (!m_painter || rect.isEmpty())
        return;
    const bool outlined = pen.style != PenStyle::Clear;
    const double inset = outlined ? pen.width / 2.0 : 0;
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setPen(outlined ? QPen(toQColor(pen.color), pen.width) : QPen(Qt::NoPen));
    m_painter->setBrush(toQBrush(brush));
    m_painter->drawRoundedRect(QRectF(rect.toQRect()).adjusted(inset, inset, -inset, -inset), corner.width() / 2.0,
                               corner.height() / 2.0);
    m_painter->restore();
}

ClipScope::ClipScope(const Canvas &canvas, const Rect &rect)
    : m_painter(canvas.painter())
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setClipRect(rect.toQRect(), Qt::IntersectClip);
}

ClipScope::~ClipScope()
{
    if (m_painter)
        m_painter->restore();
}

OriginScope::OriginScope(const Canvas &canvas, QPoint origin)
    : m_painter(canvas.painter())
    , m_origin(origin)
{
    if (m_painter)
        m_painter->translate(m_origin);
}

OriginScope::~OriginScope()
{
    if (m_painter)
        m_painter->translate(-m_origin);
}

} // namespace gui

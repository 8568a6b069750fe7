// What every control draws with: whole logical pixels, exclusive right and bottom edges, thin lines without their end
// point.
#pragma once

#include "platform/gui/color.h"
#include "platform/gui/rect.h"
#include "platform/gui/text_flags.h"

#include <QFont>
#include <QFontMetrics>

#include <initializer_list>
#include <span>

class QPainter;

namespace gui {

enum class PenStyle {
    Solid,
    Alternate, ///< every other pixel, on a fixed chessboard so that pieces of a line join up
    Dot,       ///< three pixels on, three off
    Dash,      ///< eighteen pixels on, six off
    Clear,
};

struct Pen {
    TColor color = clBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

struct Brush {
    TColor color = clWhite;
    Qt::BrushStyle style = Qt::SolidPattern;
};

/// A cheap value: to change pen, brush or font for a while, draw on a copy.
class Canvas {
public:
    /// Draws with the painter, starting with its font.
    explicit Canvas(QPainter &painter);
    /// Only measures, as outside a paint event; drawing does nothing.
    explicit Canvas(const QFont &measuringFont);

    Pen pen;
    Brush brush;
    QFont font;
    TColor textColor = clWindowText;
    TColor textBackground = clNone; ///< behind each line of text; clNone is transparent

    /// Null on a canvas that only measures.
    QPainter *painter() const { return m_painter; }

    void fillRect(const Rect &rect, TColor color);
    void fillRect(const Rect &rect); ///< with the brush
    /// One pixel wide, inside the rectangle.
    void frameRect(const Rect &rect, TColor color);
    /// A dotted frame in the text colour.
    void drawFocusRect(const Rect &rect);

    QPoint position() const { return m_position; }
    void moveTo(int x, int y) { m_position = {x, y}; }
    void lineTo(int x, int y);
    void line(QPoint from, QPoint to);
    void polyline(std::span<const QPoint> points);
    void polyline(std::initializer_list<QPoint> points) { polyline(std::span(points)); }

    // Filled with the brush and outlined with the pen.
    void rectangle(const Rect &rect);
    void polygon(std::span<const QPoint> points);
    void polygon(std::initializer_list<QPoint> points) { polygon(std::span(points)); }
    void ellipse(const Rect &rect);
    /// The corner is the size of the ellipse that rounds the corners.
    void roundRect(const Rect &rect, QSize corner);

    QFontMetrics fontMetrics() const { return QFontMetrics(font); }
    int textWidth(const QString &text) const { return fontMetrics().horizontalAdvance(text); }
    /// Of one line, whatever its text.
    int textHeight() const { return fontMetrics().height(); }

    /// One line as it stands, with its top left corner at the point.
    void textOut(int x, int y, const QString &text);
    /// Draws the text, or with DT_CALCRECT fits the rectangle to it. Answers the height of its lines.
    int drawText(const QString &text, Rect &rect, TextFlags flags);
    int drawText(const QString &text, Rect &&rect, TextFlags flags) { return drawText(text, rect, flags); }

private:
    void fillStroke(const Rect &stroke);

    QPainter *m_painter = nullptr;
    QPoint m_position;
};

/// While it lives, the canvas draws only where it did before and inside the rectangle.
class ClipScope {
public:
    ClipScope(const Canvas &canvas, const Rect &rect);
    ~ClipScope();
    Q_DISABLE_COPY_MOVE(ClipScope)

private:
    QPainter *m_painter;
};

/// While it lives, the point is the canvas's origin.
class OriginScope {
public:
    OriginScope(const Canvas &canvas, QPoint origin);
    ~OriginScope();
    Q_DISABLE_COPY_MOVE(OriginScope)

private:
    QPainter *m_painter;
    QPoint m_origin;
};

} // namespace gui

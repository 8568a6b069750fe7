/*
 * Provides rectangle arithmetic on half-open edges, so that a width is simply right - left and
 * neighbours share an edge value. Operations do not normalise their results; an inverted rectangle
 * counts as empty.
 */
#pragma once

#include <QRect>

#include <algorithm>

namespace gui {

/// A rectangle that excludes its right and bottom edge, unlike QRect.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Goes by width and height because QRect::right() is one less than the edge needed here: x 10
    // and width 5 give 14 there and 15 here.
    static constexpr Rect of(const QRect &rect) { return bounds(rect.x(), rect.y(), rect.width(), rect.height()); }
    static constexpr Rect bounds(int left, int top, int width, int height)
    {
        return {left, top, left + width, top + height};
    }
    /// An inverted rectangle gives an empty one.
    constexpr QRect toQRect() const { return {left, top, std::max(width(), 0), std::max(height(), 0)}; }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }

    [[nodiscard]] constexpr Rect translated(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    /// Grown on every side; negative amounts shrink it.
    [[nodiscard]] constexpr Rect inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    // Rectangles that do not meet give an inverted result: 0 to 10 with 20 to 30 becomes left 20,
    // right 10, which isEmpty() reports.
    [[nodiscard]] constexpr Rect intersected(const Rect &other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

} // namespace gui

#pragma once

#include "platform/gui/canvas.h"

#include <QPainter>

namespace QV {

/// Clips a canvas to a rectangle while it lives. Unlike gui::ClipScope it replaces the former clip, and leaves none.
class TClipRect {
public:
    TClipRect(const gui::Canvas &canvas, const gui::Rect &rect)
        : m_painter(canvas.painter())
    {
        Reset(rect);
    }
    TClipRect(const gui::Canvas &canvas, int left, int top, int right, int bottom)
        : TClipRect(canvas, {left, top, right, bottom})
    {
    }
    ~TClipRect() { removeClipRect(); }
    Q_DISABLE_COPY_MOVE(TClipRect)

    void createClipRect(int left, int top, int right, int bottom) { Reset({left, top, right, bottom}); }
    void Reset(int left, int top, int right, int bottom) { Reset({left, top, right, bottom}); }
    void Reset(const gui::Rect &rect)
    {
        if (m_painter)
            m_painter->setClipRect(rect.toQRect());
    }

    /// From then on the guard leaves the canvas alone.
    void removeClipRect()
    {
        if (m_painter)
            std::exchange(m_painter, nullptr)->setClipping(false);
    }

private:
    QPainter *m_painter;
};

} // namespace QV

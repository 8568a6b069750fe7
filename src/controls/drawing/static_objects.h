#pragma once

#include "platform/gui/canvas.h"

/// The drawing objects that all controls share.
struct Static {
    static constexpr gui::Pen dotted_pen{clSilver, gui::PenStyle::Alternate};
    static constexpr gui::Pen gray_pen{clGray};
    static constexpr gui::Pen gray_dot_pen{clGray, gui::PenStyle::Alternate};
    static constexpr gui::Pen yellow_dot_pen{0x38A4F4, gui::PenStyle::Alternate};
    static constexpr gui::Pen black_pen{clBlack};
    static constexpr gui::Brush brush{clWhite};

    static constexpr int treeSignSize = 9;

    /// A boxed plus, or a minus when expanded, at the rectangle's top left corner.
    static void DrawTreeSign(gui::Canvas &canvas, const gui::Rect &rect, bool expanded);
};

// How the background of a flat button is put together from the parts of a skin.
#pragma once

#include "platform/gui/rect.h"
#include "platform/gui/ribbon/skin.h"

#include <vector>

namespace vcl_qv {

enum class ButtonPhase { Normal, Hover, Pressed };

/// What of a button decides its look.
struct ButtonFace {
    gui::Rect rect;
    bool isSeparator = false;
    bool down = false;
    bool enabled = true;
    bool keepsPressedLook = true;
    bool hasDropDown = false;
    bool wholeButtonDrops = false;
    bool arrowBelow = false;
    int arrowSize = 0;
    bool overArrow = false;
};

struct ButtonPart {
    gui::Rect rect;
    gui::ButtonState state;

    friend bool operator==(const ButtonPart &, const ButtonPart &) = default;
};

/// In the order of painting.
std::vector<ButtonPart> buttonParts(const ButtonFace &face, ButtonPhase phase);
gui::Rect arrowRect(const ButtonFace &face);

/// The background, or the line of a separator; not the arrow.
void paintButton(QPainter &painter, const gui::Skin &skin, const ButtonFace &face, ButtonPhase phase);

} // namespace vcl_qv

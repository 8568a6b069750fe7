/*
 * Splits a flat button into rectangles with a skin state each, and paints them in list order, so
 * that later parts cover earlier ones. Everything is computed from a ButtonFace, without access to
 * the widget.
 */
#include "frame/vcl_qv/button_painting.h"

namespace vcl_qv {

using gui::ButtonState;

std::vector<ButtonPart> buttonParts(const ButtonFace &face, ButtonPhase phase)
{
    if (phase == ButtonPhase::Normal) {
        if (face.down && (face.enabled || face.keepsPressedLook))
            return {{face.rect, ButtonState::Checked}};
        return {};
    }

    const bool pressed = phase == ButtonPhase::Pressed;
    const ButtonState active = pressed ? ButtonState::Pressed : ButtonState::Hot;
    // Pressing overrides the checked look; under the mouse alone, a checked button shows
    // CheckedHot instead of Hot.
    const bool looksChecked = face.down && !pressed;
    const ButtonPart whole{face.rect, looksChecked ? ButtonState::CheckedHot : active};
    if (!face.hasDropDown || face.wholeButtonDrops)
        return {whole};

    ButtonPart main{face.rect, face.overArrow && !looksChecked ? ButtonState::Raised : whole.state};
    ButtonPart arrow{face.rect, face.overArrow ? active : ButtonState::Raised};
    // Moves the main part's edge and gives the arrow part the same coordinate: with right 100 and
    // arrowSize 15, both get 86.
    if (face.arrowBelow)
        arrow.rect.top = main.rect.bottom -= face.arrowSize - 1;
    else
        arrow.rect.left = main.rect.right -= face.arrowSize - 1;
    if (face.arrowBelow || pressed)
        return {main, arrow};
    return {whole, main, arrow};
}

gui::Rect arrowRect(const ButtonFace &face)
{
    const auto [left, top, right, bottom] = face.rect;
    if (face.arrowBelow)
        return gui::Rect::bounds((left + right - 4) / 2, (2 * bottom - face.arrowSize - 4) / 2, 5, 4);
    // Centres a mark of 5 by 4 in the arrow strip: right 100, arrowSize 15, top 0 and bottom 22
    // put its corner at 90, 9.
    return gui::Rect::bounds((2 * right - face.arrowSize - 5) / 2, (top + bottom - 3) / 2, 5, 4);
}

void paintButton(QPainter &painter, const gui::Skin &skin, const ButtonFace &face, ButtonPhase phase)
{
    if (face.isSeparator) {
        if (face.arrowBelow)
            skin.drawSeparator(painter, face.rect.inflated(0, -2).toQRect(), Qt::Vertical);
        else
            skin.drawSeparator(painter, face.rect.inflated(-2, 0).toQRect(), Qt::Horizontal);
        return;
    }
    for (const auto &[rect, state] : buttonParts(face, phase))
        skin.drawButton(painter, rect.toQRect(), state);
}

} // namespace vcl_qv

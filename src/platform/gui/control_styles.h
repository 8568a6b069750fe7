// The values of properties that many kinds of control have.
#pragma once

#include "platform/gui/text_flags.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TBorderStyle { bsNone, bsSingle };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

namespace gui {

constexpr TextFlags textFlagsOf(TAlignment alignment)
{
    return alignment == taCenter ? DT_CENTER : alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}

} // namespace gui

#pragma once

#include "engine/objects/argb.h"

class QWidget;

namespace platform {
class StringList;
}

namespace gui_utils {

/// The colour dialog, with alpha, in the user's language. It starts on the colour, or on opaque grey for
/// objects::NoColor. On OK it writes back the colour and the custom colours ("ColorA=AARRGGBB" to "ColorP=...");
/// otherwise nothing changes. Qt keeps no alpha for custom colours.
bool chooseColor(QWidget *owner, objects::Argb &color, platform::StringList &customColors);

} // namespace gui_utils

#include "controls/drawing/color_math.h"

#include <algorithm>

using gui::blueOf;
using gui::greenOf;
using gui::redOf;

namespace {

template <class Change>
TColor mapChannels(TColor color, Change change)
{
    const TColor plain = gui::ColorToRGB(color);
    const auto changed = [&](int channel) { return std::clamp(change(channel), 0, 255); };
    return gui::rgb(changed(redOf(plain)), changed(greenOf(plain)), changed(blueOf(plain)));
}

} // namespace

TColor OffsetColor(TColor color, int amount)
{
    return mapChannels(color, [=](int channel) { return channel + amount; });
}

TColor OffsetColorPrct(TColor color, int percent)
{
    return mapChannels(color, [=](int channel) { return channel + (255 - channel) * percent / 100; });
}

TColor MixColors(TColor a, TColor b, int amount)
{
    a = gui::ColorToRGB(a);
    b = gui::ColorToRGB(b);
    const TColor mean = gui::rgb((redOf(a) + redOf(b)) / 2, (greenOf(a) + greenOf(b)) / 2, (blueOf(a) + blueOf(b)) / 2);
    return OffsetColor(mean, amount);
}

std::uint32_t BgrToRgb(TColor color)
{
    const TColor plain = gui::ColorToRGB(color);
    return gui::rgb(blueOf(plain), greenOf(plain), redOf(plain));
}

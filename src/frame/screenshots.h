// Pictures of the host's 3-D view.
#pragma once

#include "frame/viewer/records.h"

#include <QImage>

#include <vector>

namespace vcl {

/// Null for an empty or impossibly large size, and when the host refuses.
QImage GetScreenShot(viewer::PluginId pid, std::uint64_t width, std::uint64_t height);

} // namespace vcl

namespace vcl_qv {

enum class View {
    Current,
    Default,      ///< the host's own default view, everything reset
    TwoCorners,   ///< from above, from opposite corners
    FourSides,    ///< level, along both axes each way
    FrontAndBack, ///< in oblique projection
};

/// The content of a PNG file; null where GetScreenShot() is.
QByteArray GetScreenShotAsPng(viewer::PluginId pid, std::uint64_t width, std::uint64_t height);

/// A series of PNG pictures of the size of the host's view, without those that the host refuses.
std::vector<QByteArray> GetView(viewer::PluginId pid, View view);

} // namespace vcl_qv

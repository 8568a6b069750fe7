/*
 * Builds the flat panels that hold rows or columns of controls.
 */
#include "ui/common/layouts.h"

#include "controls/panels/qv_panel.h"
#include "platform/gui/widgets.h"

namespace gui_utils {

QBoxLayout &addBar(QBoxLayout &parent, const char *name, QBoxLayout::Direction direction, int margin, int spacing)
{
    constexpr int barColorRole = 2;
    auto *panel = add<QV_Panel>(parent, name);
    panel->setBevelOuter(bvNone);
    gui::setTag(panel, barColorRole);
    // The panel owns this layout, so the returned reference is valid as long as the panel lives.
    auto *layout = new QBoxLayout(direction, panel);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return *layout;
}

} // namespace gui_utils

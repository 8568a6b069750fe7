/*
 * Passes Qt's state changes on to OnClick and colours the caption through the palette, leaving the
 * colour for the disabled state as it was.
 */
#include "controls/buttons/qv_check_box.h"

QV_check_box::QV_check_box(QWidget *parent)
    : Control(parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { platform::fire(OnClick, this); });
}

void QV_check_box::setFontColor(TColor color)
{
    QPalette colors = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::WindowText, gui::toQColor(color));
    setPalette(colors);
}

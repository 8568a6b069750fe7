#include "controls/dialogs/qv_form.h"

#include "platform/core/event.h"
#include "platform/gui/color.h"

TQVForm::TQVForm(QWidget *owner)
    : QDialog(owner)
{
    // The controls are light whatever the application's palette, so their form must be too.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, gui::toQColor(clBtnFace));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colors.setColor(group, QPalette::WindowText, gui::toQColor(clWindowText));
    setPalette(colors);
}

bool TQVForm::event(QEvent *event)
{
    return platform::guarded([&] { return QDialog::event(event); });
}

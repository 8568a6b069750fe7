/*
 * Gives a window its owner, dialog flags, translated title and place in the host's view. The flags
 * are passed along with the parent, because a parent alone would embed the dialog as a child
 * widget.
 */
#include "frame/vcl/dialog.h"

#include "frame/viewer/functions.h"

namespace vcl {

Dialog::Dialog(PluginBase *plugin, QWidget *ownerForm)
    : Window(plugin)
{
    setParent(ownerForm ? ownerForm->window() : hostWindow(), CreateParams());
}

Dialog::Dialog(PluginBase *plugin, int)
    : Window(plugin, 0)
{
    setWindowFlags(CreateParams());
}

Qt::WindowFlags Dialog::CreateParams()
{
    // CustomizeWindowHint switches off the default hints, leaving just those listed.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

void Dialog::localize()
{
    setWindowTitle(getText(windowTitle()));
    Window::localize();
}

void Dialog::setPosition(Position position)
{
    constexpr int inset = 20;
    viewer::ViewRect view;
    viewer::get_view_rect(pluginId(), &view);
    // With a view from 100 to 1100 and a frame 400 wide, the left edge is 600 - 200 = 400.
    const int centredLeft = (view.left + view.right) / 2 - frameSize().width() / 2;
    switch (position) {
    case Position::Center:
        move(centredLeft, (view.top + view.bottom) / 2 - frameSize().height() / 2);
        break;
    case Position::TopCenter:
        move(centredLeft, view.top + inset);
        break;
    case Position::TopLeft:
        move(view.left + inset, view.top + inset);
        break;
    }
}

} // namespace vcl

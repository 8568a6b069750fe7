/*
 * Places windows on the primary screen, shows formatted message boxes, finds tab stops and handles
 * the buttons standing directly in a container. Nothing is stored between calls: checked states,
 * tags and sizes are read from the widgets each time.
 */
#include "controls/dialogs/dialog_helpers.h"

#include "platform/core/windows1250.h"
#include "platform/gui/active_control.h"
#include "platform/gui/message_box.h"
#include "platform/gui/widgets.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// A null parent gives an empty list, so the radio and resizing functions below do nothing for one.
template <class Child>
QList<Child *> childrenOf(const QWidget *parent)
{
    return parent ? parent->findChildren<Child *>(Qt::FindDirectChildrenOnly) : QList<Child *>();
}

} // namespace

int get_center_x_left(int width, int total)
{
    // A width of 400 in a total of 1000 gives 300; a width above the total gives a negative
    // position.
    return ((total == -1 ? screenArea().width() : total) - width) / 2;
}

int get_center_y_top(int height, int total)
{
    return ((total == -1 ? screenArea().height() : total) - height) / 2;
}

void center_window(QWidget *window)
{
    const QSize size = window->frameSize();
    // The screen's corner is added because the primary screen need not start at 0, 0. A frame 480
    // high on a screen of 1080 gets 200 above and 400 below.
    window->move(screenArea().topLeft() +
                 QPoint(get_center_x_left(size.width(), -1), (screenArea().height() - size.height()) / 3));
}

int show_message(WIN_MESSAGE_type type, QWidget *owner, const char *format,
                 const std::vector<platform::FormatArgument> &arguments)
{
    // Cut after the arguments are filled in, so long arguments count towards the limit.
    const QString text = platform::formatList(platform::fromWindows1250(format), arguments).left(511);
    switch (type) {
    case WIN_MESSAGE_ERROR:
        return gui::messageBox(owner, text, "Błąd", MB_OK | MB_ICONERROR);
    case WIN_MESSAGE_WARNING:
        // Cancel is offered here, so the caller has to look at the answer.
        return gui::messageBox(owner, text, "Uwaga", MB_OKCANCEL | MB_ICONQUESTION);
    }
    return gui::messageBox(owner, text, {}, MB_OK);
}

QWidget *get_next_dialog_control(QWidget *form, QWidget *current, bool forward)
{
    // A widget is not its own ancestor, so passing the form as `current` also gives null.
    if (!form || !form->isAncestorOf(current))
        return nullptr;
    return gui::findTabStop(current, forward, [form](const QWidget *stop) { return form->isAncestorOf(stop); });
}

int get_active_radio(const QWidget *group)
{
    for (const QRadioButton *button : childrenOf<QRadioButton>(group)) {
        if (button->isChecked())
            return gui::tag(button);
    }
    return -1;
}

void set_active_radio(const QWidget *group, int tag)
{
    const QList<QRadioButton *> buttons = childrenOf<QRadioButton>(group);
    // An unknown tag leaves the present choice as it is.
    if (const auto found = std::ranges::find(buttons, tag, gui::tag); found != buttons.end())
        (*found)->setChecked(true);
}

void update_groupbox_size(const QWidget *container)
{
    for (QAbstractButton *button : childrenOf<QAbstractButton>(container))
        button->resize(container->width() - 4 - button->x(), button->height());
}

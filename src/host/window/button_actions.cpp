/*
 * Mirrors the plug-in's buttons as Qt actions. A change of a button arrives through OnChange and
 * creates or refreshes its lasting action, while menus get short-lived actions of their own from
 * fill(). Both kinds are dressed by describe() and end in Buttons::click().
 */
#include "host/window/button_actions.h"

#include <QMenu>
#include <QToolBar>

namespace host {
namespace {

/// A drop-down may have been put into itself.
constexpr int maximumMenuDepth = 4;

void describe(QAction *action, const Button &button, const QString &image)
{
    // Qt takes a single ampersand in a text as a mnemonic mark, so "Cut & fill" is set as "Cut &&
    // fill". The tool tip is rich text because of its tag, hence the escaping.
    const QKeySequence shortcut(button.shortcut);
    const QString tip = button.hint.isEmpty() ? button.caption : button.hint;
    action->setText(QString(button.caption).replace(u'&', "&&"));
    action->setToolTip("<qt>" + tip.toHtmlEscaped() + (shortcut.isEmpty() ? "" : " (" + shortcut.toString() + ")"));
    action->setIcon(image.isEmpty() ? QIcon() : QIcon(image));
    action->setShortcut(shortcut);
    action->setEnabled(button.enabled);
    action->setVisible(button.shown);
}

} // namespace

ButtonActions::ButtonActions(Workspace &workspace, QToolBar *toolBar)
    : m_workspace(workspace)
    , m_toolBar(toolBar)
{
    // An id that finds no button drops all the actions; later changes create them afresh.
    workspace.host.buttons.OnChange = [this](std::int32_t id) {
        if (const Button *button = m_workspace.host.buttons.find(id))
            update(*button);
        else
            m_actions.clear();
    };
}

ButtonActions::~ButtonActions()
{
    // The handler captures this object, so it must not stay behind in the workspace.
    m_workspace.host.buttons.OnChange = nullptr;
}

void ButtonActions::update(const Button &button)
{
    if (button.kind == Button::Kind::Separator)
        return;
    // The first change leaves an empty pointer here to be filled. Later ones reuse the action, so
    // its place on the toolbar is settled at creation.
    std::unique_ptr<QAction> &action = m_actions[button.id];
    if (!action)
        action.reset(createAction(button));
    describe(action.get(), button, button.image.isEmpty() ? button.smallImage : button.image);
    // Qt ignores the shortcut of a disabled action, and the handler could then not refresh the
    // state.
    if (!button.onToolbar)
        action->setEnabled(true); // decided when the shortcut is pressed
}

QAction *ButtonActions::createAction(const Button &button)
{
    const std::int32_t id = button.id;
    auto *action = new QAction(m_toolBar->window());
    action->setObjectName("pluginButton" + QString::number(id));
    // A shortcut works only once its action belongs to a widget, even for a button that is not on
    // the toolbar.
    m_toolBar->window()->addAction(action);
    if (button.onToolbar)
        m_toolBar->addAction(action);

    platform::connectGuarded(action, &QAction::triggered, action, [this, id, action] {
        Buttons &buttons = m_workspace.host.buttons;
        // A plug-in enables the buttons of its context menu only when that opens, so their state may be stale.
        if (!buttons.find(id)->onToolbar && !buttons.find(id)->enabled)
            m_workspace.openContextMenu();
        // The drop-down opens only if click() returns false and the action has a widget on the
        // toolbar to open under.
        const QWidget *toolButton = m_toolBar->widgetForAction(action);
        if (buttons.click(id) || !toolButton)
            return;
        QMenu menu(m_toolBar);
        fill(&menu, buttons.find(id)->items, 0);
        menu.exec(toolButton->mapToGlobal(toolButton->rect().bottomLeft()));
    });
    return action;
}

void ButtonActions::fillContextMenu(QMenu *menu)
{
    fill(menu, m_workspace.openContextMenu(), 0);
}

void ButtonActions::fill(QMenu *menu, const std::vector<std::int32_t> &ids, int depth)
{
    // Depth 0 to 3 add entries and depth 4 adds none, so a drop-down that holds itself ends in an
    // empty submenu at the fourth level.
    for (const std::int32_t id : ids) {
        const Button *button = m_workspace.host.buttons.find(id);
        if (!button || !button->shown || depth == maximumMenuDepth)
            continue;
        QAction *action = nullptr;
        if (button->kind == Button::Kind::DropDown) {
            QMenu *subMenu = menu->addMenu(QString());
            fill(subMenu, button->items, depth + 1);
            action = subMenu->menuAction();
        } else {
            action = menu->addAction(QString());
            action->setSeparator(button->kind == Button::Kind::Separator);
            platform::connectGuarded(action, &QAction::triggered, action,
                                     [this, id] { m_workspace.host.buttons.click(id); });
        }
        action->setShortcutContext(Qt::WidgetShortcut); // only shown here; the window's action answers it
        action->setShortcutVisibleInContextMenu(true);
        describe(action, *button, button->smallImage);
    }
}

} // namespace host

/*
 * Holds the state of one command for all the buttons and menus that show it. Caption, hint, icon,
 * shortcut, enabled and down state go through source(), which picks the attached action or else a
 * private one, so nothing is copied between the two. A change in the one in use comes out as
 * changed(). click() runs the other way: the manager's signal, then the action, then OnClick.
 */
#include "platform/gui/ribbon/bar_item.h"

#include "platform/gui/actions.h"
#include "platform/gui/ribbon/bar_button.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/popup_menu.h"

#include <QAction>

#include <algorithm>

namespace gui {

BarItem::BarItem(BarManager &manager, Kind kind, const QString &caption)
    : QObject(&manager)
    , m_manager(manager)
    , m_kind(kind)
    , m_ownState(new QAction(caption, this))
{
    // setDown() works through setChecked(), and isChecked() can turn true only on a checkable
    // action.
    m_ownState->setCheckable(true);
    connect(m_ownState, &QAction::changed, this, &BarItem::changed);
}

QAction &BarItem::source() const
{
    return m_action ? *m_action : *m_ownState;
}

QAction *BarItem::action() const
{
    return m_action;
}

void BarItem::setAction(QAction *action)
{
    // Otherwise the old action would still raise changed() here, and setting the same action again
    // would raise it twice per change.
    if (m_action)
        m_action->disconnect(this);
    m_action = action;
    if (action)
        connect(action, &QAction::changed, this, &BarItem::changed);
    Q_EMIT changed();
}

QString BarItem::caption() const
{
    return source().text();
}

void BarItem::setCaption(const QString &caption)
{
    source().setText(caption);
}

QString BarItem::hint() const
{
    return hintOf(source());
}

void BarItem::setHint(const QString &hint)
{
    source().setToolTip(hint);
}

QIcon BarItem::icon() const
{
    return source().icon();
}

void BarItem::setIcon(const QIcon &icon)
{
    source().setIcon(icon);
}

bool BarItem::isEnabled() const
{
    return source().isEnabled();
}

void BarItem::setEnabled(bool enabled)
{
    source().setEnabled(enabled);
}

bool BarItem::isDown() const
{
    return source().isChecked();
}

void BarItem::setDown(bool down)
{
    source().setChecked(down);
}

QString BarItem::shortcutText() const
{
    return source().shortcut().toString(QKeySequence::NativeText);
}

PopupMenu *BarItem::dropDown() const
{
    return static_cast<PopupMenu *>(m_dropDown.data());
}

void BarItem::setDropDown(PopupMenu *menu)
{
    m_dropDown = menu;
    Q_EMIT changed();
}

bool BarItem::canDropDown() const
{
    if (!dropDown())
        return false;
    const auto isEnabledCommand = [](const auto &link) {
        return link->item()->kind() != Kind::Separator && link->item()->isEnabled();
    };
    // A disabled split button still opens if one of its links leads to an enabled item that is no
    // separator. A disabled SubMenu item does not.
    return isEnabled() || (isSplit() && std::ranges::any_of(dropDown()->links(), isEnabledCommand));
}

void BarItem::showDropDown()
{
    if (!dropDown())
        return;
    BarButton *place = nullptr;
    for (BarButton *button : m_manager.window()->findChildren<BarButton *>()) {
        // The first visible button is the fallback; a later one replaces it only while the mouse
        // is over it.
        if (button->item() == this && button->isVisible() && (!place || button->underMouse()))
            place = button;
    }
    if (place)
        place->showDropDown();
    else
        dropDown()->popup(QCursor::pos());
}

TipBands BarItem::tipBands() const
{
    TipBands bands;
    if (m_screenTip) {
        bands = m_screenTip->bands();
    } else {
        bands.header = {withoutAccessKey(caption()), icon()};
        bands.description.text = hint();
    }
    // This applies to a screen tip's header too: "Open" with Ctrl+O becomes "Open (Ctrl+O)".
    if (const QString shortcut = shortcutText(); !shortcut.isEmpty())
        bands.header.text += " (" + shortcut + ')';
    return bands;
}

void BarItem::click()
{
    if (m_kind != Kind::Button || !isEnabled())
        return;
    // Read after trigger(), whose handlers may delete the item and OnClick with it.
    const QPointer<BarItem> alive(this);
    Q_EMIT m_manager.aboutToClick();
    if (m_action)
        m_action->trigger();
    if (alive)
        platform::fire(OnClick, this);
}

} // namespace gui

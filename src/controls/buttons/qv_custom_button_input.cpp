// Groups and the drop-down menu.
#include "controls/buttons/qv_custom_button.h"

#include <QMenu>

void QV_custom_button::setDown(bool down)
{
    // Refuses to raise a grouped button unless all may be up, so a click on the one that is down
    // leaves it down.
    if (down || m_groupIndex == 0 || m_allowAllUp)
        setChecked(down);
}

void QV_custom_button::setGroupIndex(int index)
{
    m_groupIndex = index;
    setCheckable(index != 0);
    // A button that is already down must raise the others of the group it joins.
    releaseGroup();
}

void QV_custom_button::nextCheckState()
{
    // With a default action Qt toggles the action itself, past the rule in setDown.
    if (defaultAction())
        QToolButton::nextCheckState();
    else
        setDown(!Down());
}

void QV_custom_button::releaseGroup()
{
    // Raising a sibling fires its toggled signal and enters here again; that call ends at once, as
    // the sibling is no longer down.
    if (m_groupIndex == 0 || !Down() || !parentWidget())
        return;
    for (auto *sibling : parentWidget()->findChildren<QV_custom_button *>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->m_groupIndex == m_groupIndex)
            sibling->setChecked(false);
    }
}

QMenu *QV_custom_button::PopupMenu() const
{
    // The cast holds because setPopupMenu is the one place that stores the pointer, and it takes a
    // QMenu.
    return static_cast<QMenu *>(m_popupMenu.data());
}

void QV_custom_button::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
    AdjustSize();
}

QMenu *QV_custom_button::MenuItem() const
{
    return static_cast<QMenu *>(m_menuItem.data());
}

void QV_custom_button::setMenuItem(QMenu *menu)
{
    m_menuItem = menu;
}

bool QV_custom_button::isInDropDown(QPoint point) const
{
    // With width 60 and a part of 10, x = 50 is inside and x = 49 is not.
    return (m_vertical ? height() - point.y() : width() - point.x()) <= m_dropDownWidth;
}

void QV_custom_button::dropDown()
{
    QMenu *menu = PopupMenu();
    if (!menu)
        return;
    // The actions are shared with the other menu, not copied, so triggering one here triggers the
    // original.
    if (MenuItem() && MenuItem() != menu) {
        menu->clear();
        menu->addActions(MenuItem()->actions());
    }
    // exec runs an event loop in which a menu action may delete the button.
    const QPointer<QWidget> alive = this;
    // Qt's pressed state, not this class's lasting one, so the group is left alone.
    QToolButton::setDown(true);
    // A click on the button that closes the menu must not open it again.
    menu->setAttribute(Qt::WA_NoMouseReplay);
    menu->exec(mapToGlobal(QPoint(0, height())));
    if (alive)
        QToolButton::setDown(false);
}

void QV_custom_button::mousePressEvent(QMouseEvent *event)
{
    const bool inPart = !m_wholeDropDown && isInDropDown(event->position().toPoint());
    m_mouse_in_drop_down = m_popupMenu && inPart;
    // Other mouse buttons, a missing menu and clicks beside the part are handled as ordinary
    // presses.
    if (event->button() != Qt::LeftButton || !m_popupMenu || !(inPart || m_wholeDropDown)) {
        Control::mousePressEvent(event);
        return;
    }
    const QPointer<QWidget> alive = this;
    MouseDown(*event);
    if (alive)
        dropDown();
    if (alive) {
        // The press was begun by MouseDown and needs its end. A release outside the button gives
        // it one that does not lie on the button.
        const QPointF outside(-100, -100);
        MouseUp(QMouseEvent(QEvent::MouseButtonRelease, outside, mapToGlobal(outside), Qt::LeftButton, {}, {}));
    }
}

void QV_custom_button::MouseMove(const QMouseEvent &event)
{
    const bool inPart = m_popupMenu && !m_wholeDropDown && isInDropDown(event.position().toPoint());
    // Repaints when the pointer crosses the edge of the part, not for every move.
    if (std::exchange(m_mouse_in_drop_down, inPart) != inPart)
        update();
    Control::MouseMove(event);
}

void QV_custom_button::KeyDown(int &key, gui::ShiftState shift)
{
    if (m_popupMenu && (key == Qt::Key_Down || (key == Qt::Key_Space && m_wholeDropDown))) {
        key = 0;
        dropDown();
    } else {
        Control::KeyDown(key, shift);
    }
}

void QV_custom_button::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popupMenu)
        PopupMenu()->popup(event->globalPos());
    else
        event->ignore();
}

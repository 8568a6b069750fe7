/*
 * Connects a popup menu to a control's context menu request. A grid receives the menu directly for
 * two of its areas, while any other control reports the request by a signal that leads to Popup().
 */
#include "frame/tdx_popup.h"

#include "controls/grids/qv_standard_grid.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/ribbon/ribbon.h"

#include <QDialog>

TdxPopup::TdxPopup(QWidget *control, gui::PopupMenu *menu, gui::Ribbon *ribbon)
    : QObject(get_parent_form(control))
    , m_menu(menu)
{
    if (menu && ribbon)
        menu->setRibbon(ribbon);
    if (!control)
        return;
    if (auto *grid = qobject_cast<QV_standard_grid *>(control)) {
        for (const int area : {1, 0})
            grid->setPopupMenu(area, menu);
        return;
    }
    // Qt emits customContextMenuRequested only under this policy. The signal's position is
    // relative to the control, but the menu needs screen coordinates.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint &position) {
        const QPoint onScreen = control->mapToGlobal(position);
        Popup(onScreen.x(), onScreen.y());
    });
}

void TdxPopup::Popup(int x, int y)
{
    if (m_menu)
        m_menu->popup({x, y});
}

QWidget *TdxPopup::get_parent_form(QWidget *control)
{
    while (control && !qobject_cast<QDialog *>(control))
        control = control->parentWidget();
    return control;
}

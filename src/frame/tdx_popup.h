#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace gui {
class PopupMenu;
class Ribbon;
} // namespace gui

/// Makes a popup menu of bar items the context menu of a control. The control's window owns it.
class TdxPopup : public QObject {
public:
    /// With a ribbon, the menu takes that ribbon's skin and font; the ribbon does not own it.
    TdxPopup(QWidget *control, gui::PopupMenu *menu, gui::Ribbon *ribbon);

    /// At a point of the screen.
    void Popup(int x, int y);

    /// The first of the control and its parents that is a form; null when there is none.
    static QWidget *get_parent_form(QWidget *control);

private:
    QPointer<gui::PopupMenu> m_menu;
};

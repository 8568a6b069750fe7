#pragma once

#include "controls/edits/input_control.h"
#include "controls/edits/qv_edit_button.h"
#include "platform/gui/control_styles.h"

class QContextMenuEvent;
class QMenu;

namespace gui {
class Canvas;
}

/// What the one-line and the multi-line edit add to InputControl: a border of their own, an embedded button, a popup
/// menu and an exit that the owner can refuse.
class TextInput : public InputControl {
public:
    /// The flag arrives true; false keeps the user in the edit.
    platform::Event<QWidget *, bool &> OnExit;
    platform::Event<QWidget *> OnClick;

    QV_edit_button *Button() const { return m_button; }
    bool get_show_button() const { return !m_button->isHidden(); }
    bool ShowButton() const { return get_show_button(); }
    void set_show_button(bool show);

    /// Entering selects the whole text.
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool select) { m_autoSelect = select; }
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle style);
    /// On, a border is the style's frame; off, a line in the border colours.
    bool Ctl3D() const { return m_ctl3D; }
    void setCtl3D(bool on);

    QMenu *PopupMenu() const;
    void setPopupMenu(QMenu *menu);
    /// A right click shows the standard edit menu even when there is a PopupMenu.
    bool DefaultPopup() const { return m_defaultPopup; }
    void setDefaultPopup(bool on) { m_defaultPopup = on; }

    /// Brings frame, text area and button in line with the size and the properties.
    virtual void SetEditRect() = 0;

    void setEditorMargins(int margin) override;
    void adaptToGrid() override { setCtl3D(false); }

protected:
    explicit TextInput(QWidget &widget);

    virtual void selectWholeText() = 0;

    bool hasStyleFrame() const { return m_borderStyle == bsSingle && m_ctl3D; }
    bool hasOwnBorder() const { return m_borderStyle == bsSingle && !m_ctl3D; }
    int textMargin() const { return m_textMargin; }
    int buttonWidth() const { return ShowButton() ? m_button->width() : 0; }
    /// At the right edge of the area.
    void placeButton(const QRect &area);
    /// Shrinks the rectangle by the border.
    void draw_border(gui::Canvas &canvas, gui::Rect &rect) const;

    /// For DoEnter(): saves the contents, unless the last visit has not ended.
    void saveOnEntry();
    /// For DoExit(): asks the owner, if so told, and then lets the grid know or resumes the visit.
    bool endVisit(bool askOwner = true);
    /// For KeyDown(): Insert, Ctrl+A, OnKeyDown and Escape. False when nothing more is to happen.
    bool beginKeyDown(int &key, gui::ShiftState shift);
    /// For KeyDown(): F4 clicks the button.
    void clickButtonOn(int key);
    /// False when the standard edit menu is due instead.
    bool showPopupMenu(const QContextMenuEvent &event);
    void clickOnRelease(const QMouseEvent &event);

private:
    QV_edit_button *m_button;
    QPointer<QObject> m_popupMenu;
    TBorderStyle m_borderStyle = bsSingle;
    int m_textMargin = 0;
    bool m_ctl3D = true;
    bool m_autoSelect = true;
    bool m_defaultPopup = false;
    bool m_saveOnEntry = true;
};

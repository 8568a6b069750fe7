/*
 * Holds the look and the checked state of a picture button. Most setters write through change,
 * which stores the value and schedules a repaint, and Paint later reads the fields. The colours
 * report their own changes through a callback bound in the constructor. The image lists are
 * watched, not owned.
 */
#pragma once

#include "controls/drawing/qv_colors.h"
#include "controls/panels/bevelled_panel.h"
#include "platform/gui/image_list.h"

enum BUTTON_TYPE {
    bt_BUTTON,
    bt_RADIO_BUTTON, ///< shows its check image while checked
};
// Places the main image vertically; across the button it is always centred.
enum ALIGN_TYPE { at_TOP, at_CENTER, at_BOTTOM };

using TOnMouseEnter = platform::Event<QWidget *>;

/// A large button with a gradient face. A press, or Space, checks it and unchecks its siblings of this class.
class QV_Button : public BevelledPanel {
    Q_OBJECT

public:
    explicit QV_Button(QWidget *parent = nullptr);

    // Both events pass this button as their argument, so one handler can serve several buttons.
    TOnMouseEnter OnMouseEnter;
    TOnMouseEnter OnMouseLeave;

    /// Of the caption; it does not follow the parent's.
    const QFont &Font() const { return m_font; }
    void setFont(const QFont &font) { change(m_font, font); }
    QV_Colors *Colors() { return &m_colors; }
    bool Checked() const { return m_checked; }
    // Checking also unchecks the sibling buttons, whatever their Type; unchecking touches this one
    // alone.
    void set_checked(bool checked);
    bool get_enabled() const { return isEnabled(); }
    void set_enabled(bool enabled) { setEnabled(enabled); }
    BUTTON_TYPE Type() const { return m_type; }
    void setType(BUTTON_TYPE type) { change(m_type, type); }

    gui::ImageList *ImageList() const { return m_images; }
    // Takes no ownership, and the list may be null: Paint then leaves the image out.
    void set_img_list(gui::ImageList *images) { m_images = images; }
    int ImageIndex() const { return m_imageIndex; }
    void set_img_i(int index) { change(m_imageIndex, index); }
    ALIGN_TYPE ImageAlign() const { return m_imageAlign; }
    void setImageAlign(ALIGN_TYPE align) { change(m_imageAlign, align); }

    /// Holds the corner icon and the check image.
    gui::ImageList *IconList() const { return m_icons; }
    void set_icon_list(gui::ImageList *icons) { m_icons = icons; }
    int IconIndex() const { return m_iconIndex; }
    void set_icon_i(int index) { change(m_iconIndex, index); }
    int ImageCheckIndex() const { return m_checkIndex; }
    void set_check_i(int index) { change(m_checkIndex, index); }

    void KeyDown(int &key, gui::ShiftState shift) override;
    void MouseDown(const QMouseEvent &event) override;

protected:
    void Paint(gui::Canvas &canvas) override;
    void enterEvent(QEnterEvent *) override { platform::fire(OnMouseEnter, this); }
    void leaveEvent(QEvent *) override { platform::fire(OnMouseLeave, this); }

private:
    // Repaints even when the value is equal, so a caller that wants to skip this compares first,
    // as set_checked does. Both arguments must have the same type.
    template <class Value>
    void change(Value &property, const Value &value)
    {
        property = value;
        update();
    }

    // The argument can be ignored because Paint reads m_colors afresh.
    void change_colors(QV_Colors *) { update(); }
    // Needs m_images to be set, since it reads the image height.
    int imageTop() const;

    QFont m_font;
    QV_Colors m_colors;
    // Guarded pointers, which turn null when a list is deleted before the button.
    QPointer<gui::ImageList> m_images;
    QPointer<gui::ImageList> m_icons;
    BUTTON_TYPE m_type = bt_BUTTON;
    ALIGN_TYPE m_imageAlign = at_CENTER;
    int m_imageIndex = -1;
    int m_checkIndex = -1;
    int m_iconIndex = -1;
    bool m_checked = false;
};

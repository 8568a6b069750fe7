/*
 * Declares a button whose look follows from its type, image list, image index and flatness, which
 * painting reads afresh each time. The owner gets clicks through OnClick.
 */
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/image_list.h"

#include <QToolButton>

enum EDIT_BUTTON_type {
    EBT_COMBO, ///< a drop-down arrow
    EBT_IMAGE, ///< a push button with an image
};

/// The button inside an edit.
class QV_edit_button : public gui::Control<QToolButton> {
    Q_OBJECT

public:
    explicit QV_edit_button(QWidget *parent);

    platform::Event<QWidget *> OnClick;

    EDIT_BUTTON_type Type() const { return m_type; }
    void set_type(EDIT_BUTTON_type type);
    gui::ImageList *Images() const { return m_images; }
    void set_images(gui::ImageList *images);
    int ImageIndex() const { return m_imageIndex; }
    void set_image_index(int index);
    bool Flat() const { return autoRaise(); }
    // Flatness is Qt's auto-raise property and has no field here, so a change through either name
    // shows in both.
    void setFlat(bool flat) { setAutoRaise(flat); }

    /// False under the plain bevelled style.
    bool get_visual_styles_enabled() const;
    bool IsVisualStylesEnabled() const { return get_visual_styles_enabled(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawThemedButton(QPainter &painter, bool pressed);

    EDIT_BUTTON_type m_type = EBT_COMBO;
    // Not owned. It turns null when the list is destroyed, and painting then leaves out the image.
    QPointer<gui::ImageList> m_images;
    int m_imageIndex = 0;
};

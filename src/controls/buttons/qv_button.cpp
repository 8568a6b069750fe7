/*
 * Paints a large gradient button and keeps at most one of a parent's direct QV_Button children
 * checked by user input. Mouse and Space both lead to set_checked, which stores the state, asks
 * for a repaint and then unchecks the siblings. Paint reads that state together with the colours
 * and the two image lists.
 */
#include "controls/buttons/qv_button.h"

#include "controls/drawing/primitives.h"
#include "platform/gui/widgets.h"

QV_Button::QV_Button(QWidget *parent)
    : BevelledPanel(parent)
{
    setFocusPolicy(Qt::TabFocus);
    m_colors.OnChange = std::bind_front(&QV_Button::change_colors, this);
}

void QV_Button::set_checked(bool checked)
{
    if (checked == m_checked)
        return;
    change(m_checked, checked);
    // An unchecked button stops here, so the calls made for the siblings below go no deeper.
    if (!checked || !parentWidget())
        return;
    for (auto *sibling : parentWidget()->findChildren<QV_Button *>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this)
            sibling->set_checked(false);
    }
}

void QV_Button::KeyDown(int &key, gui::ShiftState shift)
{
    if (key != Qt::Key_Space) {
        BevelledPanel::KeyDown(key, shift);
        return;
    }
    key = 0;
    // Checked before Click, so click handlers already see the new state.
    set_checked(true);
    Click(rect().center());
}

void QV_Button::MouseDown(const QMouseEvent &event)
{
    // Handlers run by the base class may delete the button; the guarded pointer then turns null.
    const QPointer<QWidget> alive = this;
    BevelledPanel::MouseDown(event);
    if (alive)
        set_checked(true);
}

int QV_Button::imageTop() const
{
    const int room = height() - m_images->height();
    // With height 100 and an image 40 high, room is 60 and the top is 0, 30 or 55.
    return m_imageAlign == at_TOP ? 0 : m_imageAlign == at_BOTTOM ? room - 5 : room / 2;
}

void QV_Button::Paint(gui::Canvas &canvas)
{
    drawFrame(canvas, m_colors.BorderLo(), m_colors.BorderHi());
    gui::Rect face = clientRect().inflated(-2, -2);
    DrawGradient(canvas, face, m_colors.GradientHi(), m_colors.GradientLo());

    if (m_images && isEnabled())
        m_images->draw(canvas, (width() - m_images->width()) / 2, imageTop(), m_imageIndex);
    if (m_icons)
        m_icons->draw(canvas, 15, height() - 15 - m_icons->height(), m_iconIndex);
    if (m_icons && m_type == bt_RADIO_BUTTON && m_checked)
        m_icons->draw(canvas, 10, 10, m_checkIndex);

    canvas.font = m_font;
    canvas.textColor = clWindowText;
    canvas.drawText(Caption(), face, DT_CENTER | DT_NOCLIP);
    if (gui::showsFocus(this))
        canvas.drawFocusRect(face);
}

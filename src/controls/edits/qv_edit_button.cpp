/*
 * Draws a button with a drop-down arrow or an image from a list, and passes Qt's clicks on as
 * OnClick. The setters store a value and ask for a repaint; paintEvent() then picks who draws the
 * panel, QToolButton for a flat button and drawThemedButton() otherwise. The image is drawn last,
 * on top of either.
 */
#include "controls/edits/qv_edit_button.h"

#include "foundation/text/localization.h"
#include "platform/gui/canvas.h"
#include "platform/gui/widgets.h"

#include <QPainter>
#include <QStyleOptionButton>

QV_edit_button::QV_edit_button(QWidget *parent)
    : Control(parent)
{
    setCursor(Qt::ArrowCursor);
    // A click leaves the focus where it is, so it does not count as leaving the edit.
    setFocusPolicy(Qt::NoFocus);
    resize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), height());
    set_type(EBT_COMBO);
    connect(this, &QToolButton::clicked, this, [this] { platform::fire(OnClick, this); });
}

void QV_edit_button::set_type(EDIT_BUTTON_type type)
{
    m_type = type;
    if (type == EBT_COMBO)
        gui::setHint(this, GetLocalizationText(TXT_COMBO_SHOW_MENU) + " (F4)");
    update();
}

void QV_edit_button::set_images(gui::ImageList *images)
{
    m_images = images;
    update();
}

void QV_edit_button::set_image_index(int index)
{
    m_imageIndex = index;
    update();
}

bool QV_edit_button::get_visual_styles_enabled() const
{
    return style()->name() != "windows";
}

void QV_edit_button::paintEvent(QPaintEvent *event)
{
    if (Flat())
        QToolButton::paintEvent(event);
    // Qt's own painting opens a painter on this widget and only one may be active, so this one is
    // created after it.
    QPainter painter(this);
    if (!Flat())
        drawThemedButton(painter, isDown());
    if (m_type == EBT_IMAGE && m_images) {
        gui::Canvas canvas(painter);
        // The centred image moves one pixel while pressed: 16 pixels in a width of 20 start at 2,
        // or at 3 when held down.
        const int shift = isDown() ? 1 : 0;
        m_images->draw(canvas, (width() - m_images->width()) / 2 + shift, (height() - m_images->height()) / 2 + shift,
                       m_imageIndex, isEnabled());
    }
}

void QV_edit_button::drawThemedButton(QPainter &painter, bool pressed)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (m_type == EBT_IMAGE && IsVisualStylesEnabled())
        option.rect.adjust(-1, -1, 0, 1);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    if (m_type == EBT_COMBO) {
        // Insets the arrow: a button of 20 by 18 leaves it 12 by 14.
        option.rect.adjust(4, 2, -4, -2);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
    }
}

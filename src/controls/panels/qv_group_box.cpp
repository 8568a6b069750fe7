/*
 * Paints a captioned box with an etched frame and keeps its contents margins clear of that frame.
 * The margins depend on the font, so they are set at construction and again on each font change.
 * With AutoSize on, AdjustSize() gives the box the height of its size hint.
 */
#include "controls/panels/qv_group_box.h"

#include "controls/drawing/primitives.h"

QV_GroupBox::QV_GroupBox(QWidget *parent)
    : ColoredControl(parent)
{
    keepChildrenInsideFrame();
}

void QV_GroupBox::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void QV_GroupBox::setColors(int index, TColor color)
{
    if (index != 0 && index != 1)
        return;
    (index == 0 ? m_borderLo : m_borderHi) = color;
    update();
}

void QV_GroupBox::setShowBorder(bool show)
{
    if (std::exchange(m_showBorder, show) != show)
        update();
}

void QV_GroupBox::setAutoSize(bool on)
{
    setSizePolicy(QSizePolicy::Preferred, on ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    AdjustSize();
}

void QV_GroupBox::AdjustSize()
{
    updateGeometry();
    // Without a layout, QWidget's hint is invalid, and the height then stays as it is.
    if (AutoSize() && sizeHint().isValid())
        resize(width(), sizeHint().height());
}

void QV_GroupBox::Paint(gui::Canvas &canvas)
{
    FastFillRect(canvas, clientRect(), Color());
    if (!m_showBorder)
        return;
    const int captionHeight = canvas.textHeight();
    // With text 16 high the frame starts at 16 / 2 - 1 = 7, behind the middle of the caption,
    // whose background then covers the line.
    gui::Rect frame{0, captionHeight / 2 - 1, width(), height()};
    Frame3D(canvas, frame, m_borderLo, m_borderHi, 1);
    // Lies one pixel inside the first frame with the colours swapped, which gives the groove.
    Frame3D(canvas, frame, m_borderHi, m_borderLo, 1);
    canvas.textBackground = Color();
    canvas.drawText(m_caption, {8, 0, width() - 8, captionHeight}, DT_SINGLELINE);
}

void QV_GroupBox::changeEvent(QEvent *event)
{
    ColoredControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        keepChildrenInsideFrame();
}

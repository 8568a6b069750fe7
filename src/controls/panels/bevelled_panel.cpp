/*
 * Keeps a panel's contents margins in step with its bevels and border, and turns a left mouse
 * release inside it into a click. Setters that change the frame go through Realign(), which asks
 * the virtual AdjustClientRect() for the margins. drawFrame() paints the same bands for a derived
 * Paint().
 */
#include "controls/panels/bevelled_panel.h"

#include "controls/drawing/primitives.h"

BevelledPanel::BevelledPanel(QWidget *parent)
    : ColoredControl(parent)
{
    setColor(clBtnFace);
    // Equals Realign() for the defaults: border 0 and one bevel of 1 give 1 on each side.
    setContentsMargins(m_bevelWidth, m_bevelWidth, m_bevelWidth, m_bevelWidth);
}

void BevelledPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void BevelledPanel::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void BevelledPanel::setBevelOuter(TBevelCut bevel)
{
    m_bevelOuter = bevel;
    Realign();
}

void BevelledPanel::setBevelInner(TBevelCut bevel)
{
    m_bevelInner = bevel;
    Realign();
}

void BevelledPanel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    Realign();
}

void BevelledPanel::setBorderWidth(int width)
{
    m_borderWidth = width;
    Realign();
}

void BevelledPanel::MouseUp(const QMouseEvent &event)
{
    // An OnClick handler may delete the panel, so the base is called only while it still exists.
    const QPointer<QWidget> alive = this;
    const QPoint point = event.position().toPoint();
    if (event.button() == Qt::LeftButton && rect().contains(point))
        Click(point);
    if (alive)
        ColoredControl::MouseUp(event);
}

void BevelledPanel::Click(QPoint /*point*/)
{
    platform::fire(OnClick, this);
}

void BevelledPanel::AdjustClientRect(gui::Rect &rect) const
{
    // With border 3, bevel width 2 and both bevels on, this is 3 + 2 * 2 = 7.
    const int inset = m_borderWidth + m_bevelWidth * (int(m_bevelOuter != bvNone) + int(m_bevelInner != bvNone));
    rect = rect.inflated(-inset, -inset);
}

void BevelledPanel::Realign()
{
    // Shrinking an empty rectangle by 7 gives 7, 7, -7, -7, hence the changed signs for right and
    // bottom. Overrides must accept an empty rectangle.
    gui::Rect insets;
    AdjustClientRect(insets);
    setContentsMargins(insets.left, insets.top, -insets.right, -insets.bottom);
    update();
}

gui::Rect BevelledPanel::drawFrame(gui::Canvas &canvas, TColor low, TColor high) const
{
    gui::Rect area = clientRect();
    // Frame3D shrinks the area by what it draws, so the order of the calls below sets the nesting.
    const auto drawBevel = [&](TBevelCut bevel) {
        if (bevel == bvLowered)
            Frame3D(canvas, area, low, high, m_bevelWidth);
        else if (bevel == bvRaised)
            Frame3D(canvas, area, high, low, m_bevelWidth);
    };
    drawBevel(m_bevelOuter);
    Frame3D(canvas, area, Color(), Color(), m_borderWidth);
    drawBevel(m_bevelInner);
    return area;
}

void BevelledPanel::resizeEvent(QResizeEvent * /*event*/)
{
    Resize();
}

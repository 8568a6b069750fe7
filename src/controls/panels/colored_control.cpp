/*
 * Stores or inherits a background colour through the palette's Window role, and hands each paint
 * event to Paint() as a canvas.
 */
#include "controls/panels/colored_control.h"

#include <QPainter>

TColor ColoredControl::Color() const
{
    return m_parentColor ? gui::toTColor(palette().color(QPalette::Window)) : m_color;
}

void ColoredControl::setColor(TColor color)
{
    m_color = color;
    m_parentColor = false;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, gui::toQColor(color));
    setPalette(colors);
}

void ColoredControl::setParentColor(bool on)
{
    if (!on) {
        // Freezes the colour now shown.
        setColor(Color());
        return;
    }
    m_parentColor = true;
    // An empty palette sets no role of its own, so the parent's colours apply again.
    setPalette(QPalette());
}

void ColoredControl::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    gui::Canvas canvas(painter);
    canvas.textColor = gui::toTColor(palette().color(QPalette::WindowText));
    Paint(canvas);
}

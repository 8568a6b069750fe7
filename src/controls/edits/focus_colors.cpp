/*
 * Keeps the control's palette in step with its colour slots: set_color() and setLookActive()
 * change the state, then refresh through virtual calls that a derived control can extend.
 */
#include "controls/edits/focus_colors.h"

#include <QWidget>

FocusColors::FocusColors(QWidget &widget)
    : m_control(widget)
{
    // A virtual call from a constructor would not reach a derived override.
    showColors(ColorNormFrgr(), ColorNormBkgr());
}

void FocusColors::set_color(int index, TColor color)
{
    if (index < 0 || index >= SlotCount)
        return;
    m_colors[index] = color;
    Update();
}

void FocusColors::setLookActive(bool active)
{
    m_looksActive = active;
    showFocusColors();
}

void FocusColors::showFocusColors()
{
    showColors(m_colors[m_looksActive ? ActvFrgr : NormFrgr], m_colors[m_looksActive ? ActvBkgr : NormBkgr]);
}

void FocusColors::showColors(TColor text, TColor background)
{
    m_shownBackground = background;
    QPalette palette = m_control.palette();
    // The Disabled group is left out and keeps its own colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, gui::toQColor(text));
        palette.setColor(group, QPalette::Base, gui::toQColor(background));
    }
    m_control.setPalette(palette);
    m_control.update();
}

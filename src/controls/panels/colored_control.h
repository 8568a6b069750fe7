#pragma once

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"

/// A control that paints itself on a canvas and has a background colour, which its children inherit.
class ColoredControl : public gui::Control<QWidget> {
    Q_OBJECT

public:
    TColor Color() const;
    /// Switches ParentColor off.
    void setColor(TColor color);
    /// The colour follows the parent's.
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool on);

protected:
    using Control::Control;

    /// The canvas arrives with the control's font and text colour.
    virtual void Paint(gui::Canvas &canvas) = 0;
    gui::Rect clientRect() const { return gui::Rect::of(rect()); }

    void paintEvent(QPaintEvent *event) final;

private:
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
};

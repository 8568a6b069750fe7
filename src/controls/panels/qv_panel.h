#pragma once

#include "controls/panels/bevelled_panel.h"

#include <array>

/// The container of all forms: a panel with its own bevel colours and an optional gradient.
class QV_Panel : public BevelledPanel {
    Q_OBJECT

public:
    explicit QV_Panel(QWidget *parent = nullptr)
        : BevelledPanel(parent)
    {
    }

    TColor ColorBorderLo() const { return m_border[0]; }
    TColor ColorBorderHi() const { return m_border[1]; }
    /// Index 0 is the low colour and 1 the high one; any other does nothing.
    void set_colors(int index, TColor color) { setPairColor(m_border, index, color); }

    /// While both are 0 there is no gradient.
    TColor ColorGradientLo() const { return m_gradient[0]; }
    TColor ColorGradientHi() const { return m_gradient[1]; }
    void set_grad(int index, TColor color) { setPairColor(m_gradient, index, color); }

    /// Without bevels, the parent shows through and there is no caption.
    bool Transparent() const { return m_transparent; }
    void set_transparent(bool transparent);

protected:
    void Paint(gui::Canvas &canvas) override;

private:
    using ColorPair = std::array<TColor, 2>;

    void setPairColor(ColorPair &pair, int index, TColor color);

    ColorPair m_border{clBtnShadow, clBtnHighlight};
    ColorPair m_gradient{};
    bool m_transparent = false;
};

#pragma once

#include "platform/gui/color.h"

#include <array>

class QWidget;

/// A base of controls that have one set of colours while they are the active control and another while not.
class FocusColors {
public:
    enum Slot { NormFrgr, NormBkgr, ActvFrgr, ActvBkgr, NormBorder, ActvBorder, SlotCount };

    virtual ~FocusColors() = default;

    TColor ColorNormFrgr() const { return m_colors[NormFrgr]; }
    TColor ColorNormBkgr() const { return m_colors[NormBkgr]; }
    TColor ColorActvFrgr() const { return m_colors[ActvFrgr]; }
    TColor ColorActvBkgr() const { return m_colors[ActvBkgr]; }
    TColor ColorNormBorder() const { return m_colors[NormBorder]; }
    TColor ColorActvBorder() const { return m_colors[ActvBorder]; }
    /// Stores the colour in a Slot and calls Update(). Any other index does nothing.
    void set_color(int index, TColor color);

    /// The background shown now.
    TColor Color() const { return m_shownBackground; }

    /// Shows the colours that are due.
    virtual void Update() { showFocusColors(); }

protected:
    explicit FocusColors(QWidget &widget);

    /// For DoEnter() and DoExit().
    void setLookActive(bool active);
    virtual void showFocusColors();
    void showColors(TColor text, TColor background);
    TColor borderColor() const { return m_colors[m_looksActive ? ActvBorder : NormBorder]; }

    QWidget &m_control;

private:
    std::array<TColor, SlotCount> m_colors{clWindowText, clWindow, clWindowText, clWindow, cl3DDkShadow, cl3DDkShadow};
    TColor m_shownBackground = clWindow;
    bool m_looksActive = false;
};

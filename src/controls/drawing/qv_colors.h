/*
 * Keeps a control's palette in one array indexed by Slot. Getters read a slot as it stands;
 * setters go through set_colors(), which stores the colour and raises OnChange. The Qt properties
 * expose the slots by name, and the "default:" entries repeat the initial values as text. A new
 * colour thus needs a slot, an initial value, a getter and setter, a property and a default entry,
 * and those places must be kept in agreement by hand.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/gui/color.h"

#include <QObject>

#include <array>

/// The colours that a control draws its borders, gradients and selections with.
class QV_Colors : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint BorderHi READ BorderHi WRITE setBorderHi)
    Q_PROPERTY(uint BorderLo READ BorderLo WRITE setBorderLo)
    Q_PROPERTY(uint GradientHi READ GradientHi WRITE setGradientHi)
    Q_PROPERTY(uint GradientLo READ GradientLo WRITE setGradientLo)
    Q_PROPERTY(uint SelGradientHi READ SelGradientHi WRITE setSelGradientHi)
    Q_PROPERTY(uint SelGradientMid READ SelGradientMid WRITE setSelGradientMid)
    Q_PROPERTY(uint SelGradientLo READ SelGradientLo WRITE setSelGradientLo)
    Q_PROPERTY(uint FocusGradientHi READ FocusGradientHi WRITE setFocusGradientHi)
    Q_PROPERTY(uint FocusGradientMid READ FocusGradientMid WRITE setFocusGradientMid)
    Q_PROPERTY(uint FocusGradientLo READ FocusGradientLo WRITE setFocusGradientLo)
    Q_PROPERTY(uint FocusedBorder READ FocusedBorder WRITE setFocusedBorder)
    Q_PROPERTY(uint ErrorColor READ ErrorColor WRITE setErrorColor)
    Q_PROPERTY(uint LineColor READ LineColor WRITE setLineColor)
    Q_PROPERTY(uint HeaderBorderLo READ HeaderBorderLo WRITE setHeaderBorderLo)
    Q_PROPERTY(uint HeaderBorderHi READ HeaderBorderHi WRITE setHeaderBorderHi)
    Q_PROPERTY(uint Background READ Background WRITE setBackground)
    Q_CLASSINFO("default:BorderHi", "0xFF000014")
    Q_CLASSINFO("default:BorderLo", "0xFF000010")
    Q_CLASSINFO("default:GradientHi", "0xFF00000F")
    Q_CLASSINFO("default:GradientLo", "0xFF00000F")
    Q_CLASSINFO("default:SelGradientHi", "0xEBFDFF")
    Q_CLASSINFO("default:SelGradientMid", "0x59DAFF")
    Q_CLASSINFO("default:SelGradientLo", "0xACECFF")
    Q_CLASSINFO("default:FocusGradientHi", "0xAAD9FF")
    Q_CLASSINFO("default:FocusGradientMid", "0x42AEFE")
    Q_CLASSINFO("default:FocusGradientLo", "0x6EBBFF")
    Q_CLASSINFO("default:ErrorColor", "0x0000FF")
    Q_CLASSINFO("default:LineColor", "0xFF000010")
    Q_CLASSINFO("default:HeaderBorderLo", "0xFF000010")
    Q_CLASSINFO("default:HeaderBorderHi", "0xFF000014")
    Q_CLASSINFO("default:FocusedBorder", "0xFF000010")
    Q_CLASSINFO("default:Background", "0xFF00000F")

public:
    // Positions in m_colors, whose initial values are matched by position alone. Insert a slot and
    // its value at the same place in both lists, or the later colours shift to the wrong names.
    // The properties above are in a different order, with FocusedBorder before ErrorColor, so they
    // are no guide. The enumeration is unscoped so that a slot converts to the int that
    // set_colors() and the array take.
    enum Slot {
        SlotBorderHi,
        SlotBorderLo,
        // DrawColumnButton() runs its gradient from this colour to GradientLo, and the other way
        // while pressed. AdjustGradientColors() treats the two as a pair: changing either from
        // clBtnFace turns its shading off.
        SlotGradientHi,
        SlotGradientLo,
        // SetGlassEffect() overwrites this group of three from one base colour, offset by 80 for
        // Hi, 10 for Mid and 40 for Lo.
        SlotSelGradientHi,
        SlotSelGradientMid,
        SlotSelGradientLo,
        // Derived by SetGlassEffect() like the selection group, from its second argument.
        SlotFocusGradientHi,
        SlotFocusGradientMid,
        SlotFocusGradientLo,
        SlotErrorColor,
        // DrawBorders() uses it for the bottom and right lines of cells that are not headers.
        SlotLineColor,
        // The bottom and right edge of a raised header cell; HeaderBorderHi is the top and left
        // edge.
        SlotHeaderBorderLo,
        SlotHeaderBorderHi,
        SlotFocusedBorder,
        SlotBackground,
        // Not a colour but the size of the array, so it must stay last.
        SlotCount,
    };

    using QObject::QObject;

    /// Raised after every change.
    platform::Event<QV_Colors *> OnChange;

    // The getters answer the slot unresolved. It may hold a system colour such as clBtnFace, which
    // has to go through gui::ColorToRGB() before its channels are taken.
    TColor BorderHi() const { return m_colors[SlotBorderHi]; }
    TColor BorderLo() const { return m_colors[SlotBorderLo]; }
    TColor GradientHi() const { return m_colors[SlotGradientHi]; }
    TColor GradientLo() const { return m_colors[SlotGradientLo]; }
    TColor SelGradientHi() const { return m_colors[SlotSelGradientHi]; }
    TColor SelGradientMid() const { return m_colors[SlotSelGradientMid]; }
    TColor SelGradientLo() const { return m_colors[SlotSelGradientLo]; }
    TColor FocusGradientHi() const { return m_colors[SlotFocusGradientHi]; }
    TColor FocusGradientMid() const { return m_colors[SlotFocusGradientMid]; }
    TColor FocusGradientLo() const { return m_colors[SlotFocusGradientLo]; }
    TColor ErrorColor() const { return m_colors[SlotErrorColor]; }
    TColor LineColor() const { return m_colors[SlotLineColor]; }
    TColor HeaderBorderLo() const { return m_colors[SlotHeaderBorderLo]; }
    TColor HeaderBorderHi() const { return m_colors[SlotHeaderBorderHi]; }
    TColor FocusedBorder() const { return m_colors[SlotFocusedBorder]; }
    TColor Background() const { return m_colors[SlotBackground]; }

    // Each setter raises OnChange, even for the colour already held, so setting several in a row
    // notifies listeners several times. Assign() replaces the whole palette with one event.
    void setBorderHi(TColor color) { set_colors(SlotBorderHi, color); }
    void setBorderLo(TColor color) { set_colors(SlotBorderLo, color); }
    void setGradientHi(TColor color) { set_colors(SlotGradientHi, color); }
    void setGradientLo(TColor color) { set_colors(SlotGradientLo, color); }
    // A value set here or in the other five gradient slots below lasts only until the next
    // SetGlassEffect().
    void setSelGradientHi(TColor color) { set_colors(SlotSelGradientHi, color); }
    void setSelGradientMid(TColor color) { set_colors(SlotSelGradientMid, color); }
    void setSelGradientLo(TColor color) { set_colors(SlotSelGradientLo, color); }
    void setFocusGradientHi(TColor color) { set_colors(SlotFocusGradientHi, color); }
    void setFocusGradientMid(TColor color) { set_colors(SlotFocusGradientMid, color); }
    void setFocusGradientLo(TColor color) { set_colors(SlotFocusGradientLo, color); }
    void setErrorColor(TColor color) { set_colors(SlotErrorColor, color); }
    void setLineColor(TColor color) { set_colors(SlotLineColor, color); }
    void setHeaderBorderLo(TColor color) { set_colors(SlotHeaderBorderLo, color); }
    void setHeaderBorderHi(TColor color) { set_colors(SlotHeaderBorderHi, color); }
    void setFocusedBorder(TColor color) { set_colors(SlotFocusedBorder, color); }
    void setBackground(TColor color) { set_colors(SlotBackground, color); }

    /// The index is a Slot.
    void set_colors(int index, TColor color);
    /// Copies the colours of a source whose class is exactly this one. Raises OnChange for any source.
    void Assign(const QObject *source);
    /// Derives the selection and the focus gradient from one colour each.
    void SetGlassEffect(TColor selection, TColor focus);
    /// The header gradient as plain colours; while both its slots hold the button face, shades of that.
    void AdjustGradientColors(TColor &upper, TColor &lower) const;

private:
    // The values stand in Slot order and must match the "default:" texts above. A slot without a
    // value here would start as zero. Plain colours keep red in the lowest byte, as clRed and its
    // text 0x0000FF show: 0x59DAFF is red 255, green 218, blue 89.
    std::array<TColor, SlotCount> m_colors{
        clBtnHighlight, // BorderHi
        clBtnShadow,    // BorderLo
        clBtnFace,      // GradientHi
        clBtnFace,      // GradientLo
        0xEBFDFF,       // SelGradientHi
        0x59DAFF,       // SelGradientMid
        0xACECFF,       // SelGradientLo
        0xAAD9FF,       // FocusGradientHi
        0x42AEFE,       // FocusGradientMid
        0x6EBBFF,       // FocusGradientLo
        clRed,          // ErrorColor
        clBtnShadow,    // LineColor
        clBtnShadow,    // HeaderBorderLo
        clBtnHighlight, // HeaderBorderHi
        clBtnShadow,    // FocusedBorder
        clBtnFace,      // Background
    };
};

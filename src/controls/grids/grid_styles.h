// The text styles and fonts that cells are drawn in, and the tables that grids use unless they are given others.
#pragma once

#include "platform/gui/canvas.h"

#include <array>
#include <memory>

struct TEXT_ELEM {
    const char *name = ""; ///< for people; UTF-8
    int reserved = 0;
    int font = 0; ///< index into the grid's QV_FONT table
    TColor textColor = clBlack;
    TColor backColor = clWhite;
};

/// Indices into a TEXT_ELEM table that the grids use by name.
namespace TextStyle {
inline constexpr int Header = 1;
inline constexpr int Focused = 3;
inline constexpr int Selected = 4;
inline constexpr int Unavailable = 8;
inline constexpr int Ordinary = 9;
inline constexpr int SubText = 18;
} // namespace TextStyle

struct QV_FONT {
    QFont font;
    int height = 0;
    int averageWidth = 0;     ///< also the text margin, half on each side
    std::uint8_t charset = 0; ///< for export
};

struct FONTS_ELEM {
    enum Pitch : std::uint8_t { DefaultPitch, VariablePitch, FixedPitch };
    enum Style { Regular = 0, Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };

    const char *face = "";
    int size = 0;             ///< in points
    std::uint8_t charset = 0; ///< has no effect on Unicode fonts
    Pitch pitch = DefaultPitch;
    int style = Regular;
};

/// Shared by all grids; the application may recolour it.
extern std::array<TEXT_ELEM, 20> default_text_elem;
extern const std::array<FONTS_ELEM, 12> default_font_elem;

using DefaultFonts = std::array<QV_FONT, std::tuple_size_v<decltype(default_font_elem)>>;

/// default_font_elem, prepared. The table lives only while someone holds it: no font may outlive the application.
std::shared_ptr<DefaultFonts> sharedDefaultFonts();

void SetQvFont(QV_FONT *table, const FONTS_ELEM &description, int index);

/// The height of a text in a column of the width, with its padding.
int calcCellHeight(const gui::Canvas &canvas, const QV_FONT &font, int width, int minLines, const QString &text,
                   TextFlags flags);
int calcCellHeight(gui::Canvas canvas, int width, int margin, TextFlags flags, const QString &text);
/// The right edge of the text. Given a rectangle, it is measured in that, which is then fitted to it.
int calcCellWidth(gui::Canvas canvas, const QV_FONT &font, const QString &text, bool addTen, bool addMargin,
                  TextFlags flags, gui::Rect *rect = nullptr);

/*
 * Holds the default text styles and fonts, and measures text for the size of cells. A style refers
 * to its font by index, and SetQvFont() turns a font's description into a QV_FONT with its
 * metrics. The measuring functions use these metrics for margins and minimum heights. They work on
 * a copy of the canvas, so the caller's is left unchanged.
 */
#include "controls/grids/grid_styles.h"

#include "controls/drawing/utf_text.h"
#include "platform/gui/widgets.h"

#include <limits>

namespace {

constexpr std::uint8_t eastEurope = 238;
constexpr FONTS_ELEM plainFont{"Tahoma", 8, eastEurope};
constexpr FONTS_ELEM titleFont{"Arial", 10, eastEurope, FONTS_ELEM::DefaultPitch, FONTS_ELEM::Bold};

} // namespace

// The position is the style's number, used by TextStyle and textStyleOf(), so entries must not be
// reordered. The third value is an index into the font table, here 0 to 11.
std::array<TEXT_ELEM, 20> default_text_elem{{
    {"Markowany tekst", 0, 0, clHighlightText, clHighlight},
    {"Nagłówek tabeli", 0, 2, clBtnText, clBtnFace},
    {"Pusta lista", 0, 7, clBlack, clWhite},
    {"Pole aktywne", 0, 0, clBlack, clHighlight},
    {"Pole wyróżnione", 0, 0, clBlack, clSilver},
    {"Nazwa elementu", 0, 6, clRed, clWhite},
    {"Opis opcji", 0, 0, clBlack, clWhite},
    {"Pole edytowane", 0, 0, clBlack, 0x80FFFF},
    {"Pole niedostępne", 0, 0, clBlack, 0xFAF1E9},
    {"Pole podstawowe", 0, 0, clBlack, clWhite},
    {"Tekst stały", 0, 0, clBlack, clWhite},
    {"Teksty przeglądane", 0, 3, clBlack, clWhite},
    {"Zakładka aktywna", 0, 1, clRed, clBtnFace},
    {"Zakładka nieaktywna", 0, 1, clBlack, clBtnFace},
    {"Nazwa grupy", 0, 5, clBlue, clWhite},
    {"Nazwa rozdziału", 0, 4, clGreen, clWhite},
    {"Notatka", 0, 8, clBlack, clWhite},
    {"Tytuł", 0, 9, 0xFF00FF, clWhite},
    {"Tekst dodatkowy", 0, 10, clGray, clWhite},
    {"Komentarz", 0, 11, clBlack, clWhite},
}};

// Also addressed by position: style 17 names font 9, the last titleFont.
const std::array<FONTS_ELEM, 12> default_font_elem{{
    plainFont,
    plainFont,
    plainFont,
    plainFont,
    titleFont,
    titleFont,
    titleFont,
    {"Tahoma", 8, eastEurope, FONTS_ELEM::DefaultPitch, FONTS_ELEM::Italic},
    {"Courier New", 9, eastEurope, FONTS_ELEM::FixedPitch},
    titleFont,
    {"Tahoma", 8, eastEurope, FONTS_ELEM::DefaultPitch, FONTS_ELEM::StrikeOut},
    plainFont,
}};

std::shared_ptr<DefaultFonts> sharedDefaultFonts()
{
    // Weak, so that this static does not itself keep the fonts alive. Once the last holder is
    // gone, the next call builds a new table.
    static std::weak_ptr<DefaultFonts> shared;
    std::shared_ptr<DefaultFonts> fonts = shared.lock();
    if (!fonts) {
        // The local pointer is assigned first and keeps the table alive; the weak one alone would
        // lose it at once.
        shared = fonts = std::make_shared<DefaultFonts>();
        for (int index = 0; index < std::ssize(*fonts); ++index)
            SetQvFont(fonts->data(), default_font_elem[index], index);
    }
    return fonts;
}

void SetQvFont(QV_FONT *table, const FONTS_ELEM &description, int index)
{
    QFont font = gui::makeFont(description.face, description.size, description.style & FONTS_ELEM::Bold);
    font.setItalic(description.style & FONTS_ELEM::Italic);
    font.setUnderline(description.style & FONTS_ELEM::Underline);
    font.setStrikeOut(description.style & FONTS_ELEM::StrikeOut);
    // DefaultPitch leaves the choice to the font; VariablePitch explicitly asks for one that is
    // not fixed.
    if (description.pitch != FONTS_ELEM::DefaultPitch)
        font.setFixedPitch(description.pitch == FONTS_ELEM::FixedPitch);
    // Measured last, because the attributes set above can change the metrics.
    const QFontMetrics metrics(font);
    table[index] = {font, metrics.height(), metrics.averageCharWidth(), description.charset};
}

int calcCellHeight(const gui::Canvas &canvas, const QV_FONT &font, int width, int minLines, const QString &text,
                   TextFlags flags)
{
    constexpr int padding = 4;
    // An empty text or "0" gets one line whatever minLines says: a font height of 13 gives 17.
    if (text.isEmpty() || text == u"0")
        return font.height + padding;
    const int height = calcCellHeight(canvas, width, font.averageWidth, flags, text);
    // The padding is added only to the minimum. With a font height of 13 and 3 lines, a measured
    // 30 becomes 43, while 39 stays 39.
    return height >= font.height * minLines ? height : font.height * minLines + padding;
}

int calcCellHeight(gui::Canvas canvas, int width, int margin, TextFlags flags, const QString &text)
{
    return DrawTextDC(canvas, margin, clNone, {0, 0, width, 20}, text, flags | DT_CALCRECT | DT_EDITCONTROL);
}

int calcCellWidth(gui::Canvas canvas, const QV_FONT &font, const QString &text, bool addTen, bool addMargin,
                  TextFlags flags, gui::Rect *rect)
{
    constexpr int unbounded = std::numeric_limits<int>::max();
    const int margin = addMargin ? font.averageWidth : 0;
    gui::Rect measured{0, 0, unbounded, unbounded};
    // The margin is kept free on the right while measuring and added back to the result.
    if (rect)
        measured = {rect->left, rect->top, rect->right - margin, rect->bottom};
    canvas.drawText(text, measured, flags | DT_CALCRECT | DT_EDITCONTROL);
    if (rect)
        *rect = measured;
    // With a margin of 6, a text that ends at 50 gives 56, or 66 with addTen. The caller's
    // rectangle still ends at 50.
    return measured.right + (addTen ? 10 : 0) + margin;
}

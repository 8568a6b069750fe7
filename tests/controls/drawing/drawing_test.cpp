/*
 * Tests colour arithmetic, the colour set and the drawing routines for gradients, buttons, tree
 * lines and marked-up text. The drawing tests paint on a small white image held by the fixture and
 * then examine single pixels or count those of one colour. Text layout is mostly judged by
 * measured sizes, compared with multiples of the canvas's line height or with the size of
 * equivalent markup, so that the results do not depend on the font.
 */
#include "controls/drawing/color_math.h"
#include "controls/drawing/draw_html.h"
#include "controls/drawing/primitives.h"
#include "controls/drawing/qv_colors.h"
#include "controls/drawing/tree_lines.h"
#include "controls/drawing/utf_text.h"
#include "foundation/settings/stored_property.h"
#include "foundation/trees/smp_node.h"
#include "platform/core/text.h"
#include "support/test.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {

using gui::Rect;

class Drawing : public testing::Test {
protected:
    Drawing() { canvas.fillRect({0, 0, 300, 100}, clWhite); }

    TColor at(int x, int y) const { return gui::toTColor(image.pixelColor(x, y)); }
    // The right and bottom edges are exclusive, so a rectangle from 7 to 8 is a column one pixel
    // wide.
    int count(const Rect &area, TColor color) const
    {
        int found = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                found += at(x, y) == color;
        }
        return found;
    }
    // DT_CALCRECT makes DrawHTML size the rectangle instead of painting. The default width of 1000
    // is far more than the short samples need, so wrapping only matters to tests that pass a small
    // one.
    QSize measure(const QString &text, TextFlags flags = 0, int width = 1000)
    {
        Rect rect{0, 0, width, 0};
        DrawHTML(canvas, platform::wide(text), -1, &rect, flags | DT_CALCRECT);
        return rect.toQRect().size();
    }
    // The leading mark is what makes DrawTextDC treat the string as markup rather than plain text.
    static QString marked(const QString &text) { return QChar(UTF_Text::mark) + text; }

    // The painter refers to the image and the canvas to the painter, so these members must keep
    // this order: they are built downwards and destroyed upwards.
    QImage image{300, 100, QImage::Format_RGB32};
    QPainter painter{&image};
    gui::Canvas canvas{painter};
    const int line = canvas.textHeight();
};

TEST(ColorMath, ClampsEachChannel)
{
    // Channels are stored as blue, green, red. Adding 100 turns blue 0 into 0x64 and red 0x80 into
    // 0xE4, while green 0xFF stays at its limit. Subtracting 200 leaves green 255 - 200 = 55 =
    // 0x37 and stops red at 0.
    EXPECT_EQ(OffsetColor(0x00FF80, 100), 0x64FFE4u);
    EXPECT_EQ(OffsetColor(0x00FF80, -200), 0x003700u);
    EXPECT_EQ(OffsetColorPrct(clBlack, 50), 0x7F7F7Fu);
    EXPECT_EQ(OffsetColorPrct(0xFF9B00, -20), 0xFF8700u);
    // An offset of zero still resolves the system colour to a real RGB value.
    EXPECT_EQ(OffsetColorPrct(clBtnShadow, 0), gui::ColorToRGB(clBtnShadow));
    EXPECT_EQ(MixColors(clBlack, clWhite, 1), 0x808080u);
    EXPECT_EQ(BgrToRgb(0x112233), 0x332211u);
}

TEST(Colors, AssignCopiesOnlyFromTheExactClassButAlwaysNotifies)
{
    struct Derived : QV_Colors {
    } derived;
    QV_Colors plain, target;
    derived.setErrorColor(clBlue);
    plain.SetGlassEffect(clBlack, clWhite);
    int changes = 0;
    target.OnChange = [&](QV_Colors *) { ++changes; };
    // The derived object's blue is not taken over, so the target keeps its default red, but
    // OnChange fires all the same. Together with the next Assign that makes two changes.
    target.Assign(&derived);
    EXPECT_EQ(target.ErrorColor(), clRed);
    target.Assign(&plain);
    EXPECT_EQ(target.SelGradientLo(), 0x666666u);
    EXPECT_EQ(changes, 2);
}

TEST(Colors, UnchangedOnesStayOutOfSettings)
{
    QV_Colors colors;
    colors.setFocusedBorder(clBlue);
    std::vector<std::string> stored;
    for (const StoredProperty &property : StoredProperty::allOf(colors)) {
        if (!property.isDefault())
            stored.emplace_back(property.meta().name());
    }
    EXPECT_THAT(stored, testing::ElementsAre("FocusedBorder"));
}

TEST(Colors, HeaderGradientFollowsTheButtonFace)
{
    // Each case gives the face, then the wanted upper and lower colour. A light grey keeps its
    // face above and loses 40 per channel below (0xF0 to 0xC8). A dark one gains 70 above (0x10 to
    // 0x56) and keeps its face below. The coloured face moves by 18 both ways, 0x80 becoming 0x92
    // and 0x6E, with the upper channels capped at 0xFF.
    const std::array<TColor, 3> cases[] = {
        {0xF0F0F0, 0xF0F0F0, 0xC8C8C8}, {0x101010, 0x565656, 0x101010}, {0xF0F080, 0xFFFF92, 0xDEDE6E}};
    for (const auto &[face, wantedUpper, wantedLower] : cases) {
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Button, gui::toQColor(face));
        QGuiApplication::setPalette(palette);
        TColor upper = 0, lower = 0;
        QV_Colors().AdjustGradientColors(upper, lower);
        EXPECT_EQ(std::pair(upper, lower), std::pair(wantedUpper, wantedLower));
    }
}

TEST_F(Drawing, GradientHasFourteenBandsAndFillsAnyHeight)
{
    // Fourteen bands over 28 rows are two rows each, and the colour climbs by 140 / 14 = 10 per
    // band. Row 27 is therefore 130: the end colour itself is not reached.
    DrawGradient(canvas, {0, 0, 1, 28}, clBlack, 140);
    for (int y = 0; y < 28; ++y)
        EXPECT_EQ(at(0, y), TColor(y / 2 * 10)) << y;
    // Heights that fourteen does not divide, or that are smaller than it, must leave no gap and no
    // overrun. Every height gets a column of its own, so exactly 100 - height white pixels have to
    // remain in it.
    for (int height = 1; height < 100; ++height) {
        DrawGradient(canvas, Rect::bounds(height, 0, 1, height), clBlack, clRed);
        EXPECT_EQ(count(Rect::bounds(height, 0, 1, 100), clWhite), 100 - height);
    }
}

TEST_F(Drawing, TheColumnButtonsGlyphIsBlackUnlessTheHeaderIsDark)
{
    // The dark header is the host's dark theme's, whose header texts are light too.
    for (const auto &[upper, lower, glyph] : {std::tuple{clBtnFace, clBtnFace, clBlack},
                                              {TColor{0xF8F8F8}, TColor{0xEDEDED}, clBlack},
                                              {TColor{0x585858}, TColor{0x464646}, clWhite}}) {
        QV_Colors colors;
        colors.setGradientHi(upper);
        colors.setGradientLo(lower);
        for (const bool pressed : {false, true}) {
            DrawColumnButton(canvas, Rect::bounds(0, 0, 16, 20), pressed, colors);
            // On the table's top edge, which moves with the press.
            const int shift = pressed ? 1 : 0;
            // The glyph moves one pixel right and down with the press, so the sampled point moves
            // along.
            EXPECT_EQ(at(5 + shift, 6 + shift), glyph) << std::hex << upper << " " << pressed;
            EXPECT_EQ(canvas.pen.color, clSilver);
        }
    }
}

TEST_F(Drawing, TreeLinesContinueOnlyWhereTheBranchDoes)
{
    Smp_Node root;
    Smp_Node *first = root.add_last_child(new Smp_Node);
    Smp_Node *leaf = first->add_last_child(new Smp_Node);
    Smp_Node *last = root.add_last_child(new Smp_Node);
    // The leaf lies two levels below the root, at 18 pixels each. With a starting level of 2
    // nothing is left to indent.
    EXPECT_EQ(GetNodeOffset(leaf, 0, true), 36);
    EXPECT_EQ(GetNodeOffset(leaf, 2, true), 0);
    EXPECT_TRUE(IsTreeClicked(first, 0, 9));
    EXPECT_FALSE(IsTreeClicked(first, 0, 8) || IsTreeClicked(first, 0, 26));

    DrawTreeStructure(canvas, {0, 0, 100, 40}, leaf, last, &root, true, 0, true);
    // The lines are dotted, so ten rows hold five grey pixels and four rows hold two.
    EXPECT_EQ(count({7, 30, 8, 40}, clGray), 5) << "the root's branch goes on";
    EXPECT_EQ(count({17, 0, 18, 4}, clGray), 2);
    EXPECT_EQ(count({17, 30, 18, 40}, clGray), 0) << "a last child ends its own";

    for (const bool expanded : {false, true}) {
        first->set_expanded(expanded);
        DrawTreeStructure(canvas, {0, 50, 100, 90}, first, last, &root, true, 0, false);
        // A collapsed node shows a plus of 5 + 5 - 1 = 9 pixels, an expanded one a minus of 5.
        EXPECT_EQ(count(Rect::bounds(13, 50 + line / 2 - 2, 9, 9), clGray), expanded ? 5 : 9);
    }
}

TEST_F(Drawing, TagsAreToldFromText)
{
    // Each pair must measure the same: tag names ignore case, unknown closing tags vanish, runs of
    // blanks shrink to one space, and a leading paragraph tag adds no height.
    const std::pair<const char *, const char *> alike[] = {
        {"<BOLD>wide</b>", "<b>wide"}, {"a</nothing>b", "a<b></b>b"}, {"a \t\n <i> </i>b", "a b"},
        {"<p>first", "first"},         {"a <br>  b", "a<br>b"},       {"<font  color=1 x>a</font>", "a"},
    };
    for (const auto &[text, same] : alike)
        EXPECT_EQ(measure(text), measure(same)) << text;
    EXPECT_GT(measure("<b>wide").width(), measure("wide").width());
    // Unknown or unfinished tags and a lone ampersand are kept as ordinary characters.
    for (const char *literal : {"<x>", "<", "<b", "&"})
        EXPECT_EQ(measure(literal).width(), canvas.textWidth(literal)) << literal;
}

TEST_F(Drawing, MarkedTextBreaksAtSpacesAndBlockTagsOnly)
{
    // A width of 5 is too narrow for the text, so it breaks wherever a break is allowed. The tag
    // between a and b is no such place.
    EXPECT_EQ(measure("a b", DT_WORDBREAK, 5).height(), 2 * line);
    EXPECT_EQ(measure("a b", 0, 5).height(), line);
    EXPECT_EQ(measure("a<b>b</b>c", DT_WORDBREAK, 5).height(), line);
    // A paragraph in mid-text ends its line with half a line of extra space.
    EXPECT_EQ(measure("a<p>b").height(), line * 3 / 2 + line);
    EXPECT_EQ(measure("a <br> b", DT_SINGLELINE), measure("a<i></i>b"));
}

TEST_F(Drawing, FontTagsNestTwelveDeep)
{
    canvas.font.setPixelSize(60);
    const auto shows = [&](const QString &tags, TColor color) {
        canvas.fillRect({0, 0, 300, 100}, clWhite);
        DrawHTML(canvas, platform::wide(tags + "H"), -1, nullptr, 0);
        // At 60 pixels the strokes of the H are thick enough to hold over 50 pixels of the pure
        // colour, whatever smoothing does to the edges.
        return count({0, 0, 300, 100}, color) > 50;
    };
    // Markup gives red first while TColor keeps it in the lowest byte, so FF00A0 becomes 0xA000FF.
    // Digits that are not hexadecimal count as zero, and a second space before the attribute makes
    // it go unnoticed.
    EXPECT_TRUE(shows("<font color=#FF00A0>", 0xA000FF));
    EXPECT_TRUE(shows("<font color='ffxxa0'>", 0xA000FF));
    EXPECT_TRUE(shows("<font  color=#FF00A0>", clBlack));
    EXPECT_TRUE(shows("<sl>", gui::rgb(255, 15, 196)));
    // A surplus closing tag must not take away the base colour.
    EXPECT_TRUE(shows("<sl></sl></font>", clBlack));
    const QString eleven = QString("<font color=0000FF>").repeated(11);
    // The red tag is the twelfth and the last one to be stacked. The thirteenth is not recorded,
    // so the single closing tag removes the red and the blue of the first eleven returns.
    EXPECT_TRUE(shows(eleven + "<font color=FF0000><font color=00FF00></font>", clBlue));
}

TEST_F(Drawing, DrawTextDCAnswersTheFullHeightOfMarkedText)
{
    const Rect cell{0, 0, 300, 100};
    EXPECT_EQ(DrawTextDC(canvas, 0, clBlack, cell, "a", 0), line + 4);
    EXPECT_EQ(DrawTextDC(canvas, 0, clBlack, cell, marked("a"), 0), line + 4);
    EXPECT_EQ(DrawTextDC(canvas, 0, clBlack, cell, marked("a<br>b"), 0), 2 * line + 4);
    EXPECT_EQ(DrawTextDC(canvas, 0, clBlack, cell, marked("a"), DT_CALCRECT), line + 6);
    EXPECT_EQ(DrawHTML(canvas, u"a", -1, nullptr, 0), 0);
}

TEST_F(Drawing, MarkedTextIsCentredAndMayStartAboveTheDevice)
{
    const TColor highlight = gui::rgb(56, 216, 120);
    DrawTextDC(canvas, 0, clBlack, {0, 0, 300, 100}, marked("<hl>...."), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    EXPECT_EQ(at(150, 48), highlight);
    // The rectangle starts one line and two pixels above the image. With the first line out of
    // sight, the highlighted second one must still appear at the top edge.
    DrawTextDC(canvas, 0, clBlack, {0, -line - 2, 300, 100}, marked("a<br><hl>...."), 0);
    EXPECT_EQ(at(2, 1), highlight);
}

} // namespace

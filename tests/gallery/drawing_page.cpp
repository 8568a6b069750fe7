/*
 * Paints the drawing primitives, a small tree and formatted texts on one control. Each paint
 * clears the background and then calls the three drawing functions in turn, at fixed coordinates
 * chosen to keep their parts apart. Nothing is kept between paints: the tree and the texts are
 * built anew each time.
 */
#include "gallery/gallery.h"

#include "controls/drawing/primitives.h"
#include "controls/drawing/qv_colors.h"
#include "controls/drawing/tree_lines.h"
#include "controls/drawing/utf_text.h"
#include "controls/panels/colored_control.h"
#include "foundation/trees/smp_node.h"

#include <QVBoxLayout>

namespace {

using gui::Rect;

// Takes the canvas by value, unlike the other two functions, so the pen and brush set here stay
// out of what they draw.
void drawShapes(gui::Canvas canvas)
{
    const QV_Colors colors;
    DrawGradient(canvas, Rect::bounds(10, 10, 120, 56), clWhite, clNavy);
    DrawGradientVert(canvas, Rect::bounds(140, 10, 120, 56), clYellow, clRed);
    DrawGlass(canvas, Rect::bounds(270, 10, 120, 24), colors.SelGradientHi(), colors.SelGradientMid(),
              colors.SelGradientLo());
    DrawColumnButton(canvas, Rect::bounds(270, 44, 22, 22), false, colors);
    DrawColumnButton(canvas, Rect::bounds(300, 44, 22, 22), true, colors);
    canvas.pen = {clBlack};
    canvas.brush = {clLime};
    DrawDiamond(canvas, 420, 38, 12);
    canvas.line({450, 60}, {500, 20});
    // Takes the same two points as the line above, so that the head sits on its end and follows
    // its slope.
    DrawArrowHead(canvas, 450, 60, 500, 20, 36);
}

void drawTree(gui::Canvas &canvas)
{
    Smp_Node root;
    Smp_Node *branch = root.add_last_child(new Smp_Node);
    branch->add_last_child(new Smp_Node);
    branch->add_last_child(new Smp_Node);
    branch->expand();
    root.add_last_child(new Smp_Node)->add_last_child(new Smp_Node);
    root.add_last_child(new Smp_Node);

    Rect row = Rect::bounds(10, 90, 200, canvas.textHeight() + 4);
    // Goes through the visible nodes only and moves the row down by its own height for each. The
    // lines of a row depend on the node that follows, so that one is passed along too.
    for (const Smp_Node *node = &root; node; node = node->get_next_visible(), row = row.translated(0, row.height())) {
        DrawTreeStructure(canvas, row, node, node->get_next_visible(), &root, true, 0, true);
        // The text starts to the right of the tree lines, by the offset that belongs to the node's
        // depth.
        DrawTextDC(canvas, 6, clBlack, row.translated(GetNodeOffset(node, 0, true), 0), "Node", DT_SINGLELINE);
    }
}

void drawTexts(gui::Canvas &canvas)
{
    // The leading mark sets this text apart from the plain one below, which has none. It ends in a
    // bare & and an <x>, to show characters that only look like markup.
    const QString marked = QChar(UTF_Text::mark) +
                           QString("<b>Bold</b> <i>italic</i> <u>under lined</u> H<sub>2</sub>O m<sup>2</sup> "
                                   "<font color=#C00000>red</font> <hl>hl</hl> <sl>sl</sl> <mk>mk</mk><p>New & <x>");
    Rect box = Rect::bounds(200, 90, 240, 90);
    for (const QString &text : {marked, QString("Plain & wrapped text, centred both ways in its box")}) {
        DrawRectangle(canvas, box, clSilver);
        DrawTextDC(canvas, 8, clBlack, box, text, DT_WORDBREAK | DT_VCENTER | (text == marked ? DT_LEFT : DT_CENTER));
        // The boxes are 240 wide, so a step of 250 leaves a gap of 10: they start at x 200 and
        // 450.
        box = box.translated(250, 0);
    }
}

class Sheet : public ColoredControl {
    void Paint(gui::Canvas &canvas) override
    {
        canvas.fillRect(clientRect(), clWindow);
        drawShapes(canvas);
        drawTree(canvas);
        drawTexts(canvas);
    }
};

const gallery::Page page("drawing", [](QWidget &page) { (new QVBoxLayout(&page))->addWidget(new Sheet); });

} // namespace

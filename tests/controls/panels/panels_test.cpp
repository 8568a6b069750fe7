/*
 * Drives the panel widgets through their setters and synthetic input, then reads back single
 * pixels, heights and widths. The painting tests grab pixels without showing a window, whereas the
 * clicking and dragging ones first call showActive. Many expectations depend on the calls before
 * them: a click, a new image list or a drag starts from the state that the previous one left.
 */
#include "controls/panels/qv_caption_panel.h"
#include "controls/panels/qv_panel.h"
#include "controls/panels/qv_progress_bar.h"
#include "controls/panels/qv_splitter.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QBoxLayout>

namespace {

using test::pixelAt;

TEST(Panel, PaintsBevelsBorderAndBody)
{
    QV_Panel panel;
    panel.resize(40, 40);
    panel.setColor(clYellow);
    panel.set_colors(0, clBlue);
    panel.set_colors(1, clRed);
    panel.set_colors(2, clLime);
    panel.setBorderWidth(1);
    panel.setBevelInner(bvLowered);
    // From the left come one pixel of outer bevel, one of border, one of inner bevel, then the
    // body. The raised outer bevel starts with colour 1 and the lowered inner one with colour 0;
    // on the right edge, x = 39, the outer bevel has colour 0 instead.
    const TColor fromLeft[] = {clRed, clYellow, clBlue, clYellow};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(pixelAt(panel, {x, 20}), fromLeft[x]) << x;
    EXPECT_EQ(pixelAt(panel, {39, 20}), clBlue);
    // Three pixels per side leave 40 - 2 * 3 = 34.
    EXPECT_EQ(panel.contentsRect(), QRect(3, 3, 34, 34));
    panel.set_grad(0, clWhite);
    EXPECT_EQ(pixelAt(panel, {20, 3}), clBlack);
}

TEST(Panel, ShowsItsParentWhenTransparentOrByParentColor)
{
    QV_Panel parent;
    auto *panel = new QV_Panel(&parent);
    panel->setGeometry(0, 0, 40, 40);
    panel->setColor(clBlue);
    parent.setColor(clRed);
    panel->set_transparent(true);
    EXPECT_EQ(pixelAt(parent, {20, 20}), clBlue) << "it still has a bevel";
    panel->setBevelOuter(bvNone);
    EXPECT_EQ(pixelAt(parent, {20, 20}), clRed);

    panel->set_transparent(false);
    panel->setParentColor(true);
    // Changed after the panel began to follow, so a colour taken over just once would leave it
    // red.
    parent.setColor(clLime);
    EXPECT_EQ(pixelAt(*panel, {20, 20}), clLime);
}

TEST(CaptionPanel, AClickOnTheBarTogglesUnlessVetoed)
{
    QV_CaptionPanel panel;
    auto *child = new QWidget(&panel);
    panel.resize(200, 100);
    test::showActive(panel);
    int clicks = 0;
    panel.OnClick = [&](QWidget *) { ++clicks; };
    panel.OnCollapse = [&](QWidget *, bool &allow) { allow = clicks > 0; };
    // Row 21 is the bar's last. The first click is vetoed because OnClick counts after OnCollapse
    // has been asked; the second misses the bar but still counts, the third collapses to 23 and
    // the fourth expands again.
    for (const auto &[y, height] : {std::pair{21, 100}, {22, 100}, {21, 23}, {21, 100}}) {
        QTest::mouseClick(&panel, Qt::LeftButton, {}, {150, y});
        EXPECT_EQ(panel.height(), height);
        EXPECT_EQ(child->isVisible(), height == 100);
    }
    EXPECT_EQ(clicks, 4);
}

TEST(CaptionPanel, LoadedBringsAboutTheStoredStateOnce)
{
    QV_CaptionPanel panel;
    int collapses = 0;
    panel.OnCollapse = [&](QWidget *, bool &) { ++collapses; };
    panel.beginLoading();
    panel.set_expanded(false);
    panel.resize(200, 80);
    panel.Loaded();
    // The 80 set while loading survives as the height to expand to.
    EXPECT_EQ(std::pair(collapses, panel.height()), std::pair(1, 23));
    panel.set_expanded(true);
    EXPECT_EQ(panel.height(), 80);
}

TEST(ProgressBar, TheSharedCounterNeverLeavesAShorterList)
{
    gui::ImageList three, one, none;
    const auto add = [](gui::ImageList &list, TColor color) {
        QPixmap image(list.size());
        image.fill(gui::toQColor(color));
        list.add(image);
    };
    for (const TColor color : {clRed, clLime, clBlue})
        add(three, color);
    add(one, clYellow);

    QV_progress_bar bar;
    bar.resize(20, 20);
    // After red and lime, the one-image list brings the position back to the start, so the long
    // list resumes with red and not blue. The empty list shows white and uses up no image.
    for (const auto &[list, color] :
         {std::pair{&three, clRed}, {&none, clWhite}, {&three, clLime}, {&one, clYellow}, {&three, clRed}}) {
        bar.setImageList(list);
        EXPECT_EQ(pixelAt(bar, {10, 10}), color);
    }
}

TEST(Splitter, PaintsDotsAndStripes)
{
    QV_splitter splitter;
    splitter.setAlign(alTop);
    splitter.resize(100, 6);
    splitter.setColor(clWhite);
    splitter.setColorBorderLo(clRed);
    splitter.setBevelType(bvtDots);
    EXPECT_EQ(pixelAt(splitter, {39, 2}), clWhite);
    splitter.setBeveled(true);
    for (const int x : {35, 38, 39, 41, 56, 59})
        EXPECT_EQ(pixelAt(splitter, {x, 2}), x == 39 || x == 56 ? clRed : clWhite) << x;

    splitter.setBevelType(bvtStripes);
    splitter.setColor(clBlue);
    EXPECT_EQ(pixelAt(splitter, {5, 1}), clRed);
    EXPECT_EQ(pixelAt(splitter, {2, 0}), clWhite);
    splitter.update();
    EXPECT_EQ(pixelAt(splitter, {2, 0}), clBlue);
}

TEST(Splitter, ResizesItsNeighbourWithinTheMinimumOfBothSides)
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *left = new QV_Panel;
    auto *splitter = new QV_splitter;
    auto *right = new QV_Panel;
    left->setFixedWidth(100);
    row->addWidget(left);
    row->addWidget(splitter);
    row->addWidget(right);
    window.resize(400, 100);
    test::showActive(window);
    const auto drag = [&](int distance) {
        QTest::mousePress(splitter, Qt::LeftButton, {}, {2, 9});
        QTest::mouseMove(splitter, {2 + distance, 9});
        QTest::mouseRelease(splitter, Qt::LeftButton);
    };
    drag(40);
    EXPECT_EQ(left->width(), 140);
    drag(900);
    EXPECT_EQ(right->width(), 30);
    drag(-900);
    gui::setActiveControl(splitter);
    test::pressKey(Qt::Key_Right);
    // With the same minimum of 30 on the left, one key press adds 8.
    EXPECT_EQ(left->width(), 38);
}

} // namespace

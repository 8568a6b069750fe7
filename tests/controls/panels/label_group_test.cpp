/*
 * Compares painted pixels and child geometry with positions worked out from the current font
 * height, so the figures hold for other fonts while the fixed margins stay exact.
 */
#include "controls/panels/qv_label_group.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QLabel>

namespace {

TEST(GroupBox, TheCaptionInterruptsTheFrameAndBothCanBeSwitchedOff)
{
    QV_GroupBox box;
    box.resize(200, 80);
    box.setColor(clYellow);
    box.setColors(0, clRed);
    const QPoint onFrame(9, box.fontMetrics().height() / 2 - 1);
    EXPECT_EQ(test::pixelAt(box, onFrame), clRed);
    // The leading spaces let the caption's gap cover x = 9 without a glyph there, so the
    // background shows.
    box.setCaption("  x");
    EXPECT_EQ(test::pixelAt(box, onFrame), clYellow);
    box.setShowBorder(false);
    EXPECT_EQ(test::pixelAt(box, {0, 40}), clYellow);
}

TEST(LabelGroup, RowsAndHeightFollowTheVisibleItems)
{
    QV_label_group source;
    for (const QString &title : {QString("A"), QString(50, 'W'), QString("C")})
        source.Labels().Add()->setTitle(title);
    QV_label_group group;
    group.setAutoSize(true);
    group.setLabels(source.Labels());

    const int line = group.lineHeight();
    const QLabel *third = group.Labels().getItem(2)->titleLabel();
    EXPECT_EQ(third->geometry(), QRect(12, line / 2 + 8 + 2 * line, 120, line));
    group.Labels().getItem(1)->setVisible(false);
    EXPECT_EQ(third->y(), line / 2 + 8 + line);
    EXPECT_LT(third->width(), 120);
    EXPECT_EQ(group.height(), line / 2 + 2 * line + 20);

    group.Labels().remove(0);
    // Two items are left, the hidden one among them, and four labels means two for each.
    EXPECT_EQ(group.findChildren<QLabel *>().size(), 4);
}

} // namespace

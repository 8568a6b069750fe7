/*
 * Checks on a shown form how size changes are reported and what happens when a form becomes
 * visible. The second test installs a global message handler and a static font handler, and clears
 * both at its end so that they don't outlive the locals they capture.
 */
#include "controls/dialogs/size_form.h"

#include "controls/edits/insert_mode.h"
#include "controls/edits/qv_line_edit.h"
#include "controls/panels/qv_panel.h"
#include "support/gui/input.h"
#include "support/test.h"

namespace {

TEST(SizeForm, ReportsItsGrowthAndKeepsItsMinimum)
{
    TSizeForm::isDebugMode = true;
    TSizeForm form;
    TSizeForm::isDebugMode = false;
    form.setObjectName("form");
    form.resize(320, 200);
    form.construct_form(300, 200);
    test::showActive(form);
    const auto growth = [&] {
        QSize size;
        form.size_dxdy(size.rwidth(), size.rheight());
        return size;
    };
    EXPECT_EQ(growth(), QSize(0, 0));
    form.resize(100, 240);
    // The width stops at the constructed 300, so it shrinks by 320 - 300 = 20, while the height
    // grows by 240 - 200 = 40. Reading the growth makes the present size the new base, hence the
    // zero that follows.
    EXPECT_EQ(growth(), QSize(-20, 40));
    EXPECT_EQ(growth(), QSize(0, 0));
    EXPECT_EQ(form.findChild<QV_Panel *>()->geometry(), QRect(0, 220, 40, 20));
}

TEST(SizeForm, TakesTheInsertModeOnceAndTheDesignAtEveryShowing)
{
    int queries = 0, designs = 0;
    OnApplicationMessage = [&](ApplicationMessage &message, bool &) {
        queries += message.message == 0x13A4 && message.lParam == 1;
        message.lParam = 0;
    };
    TSizeForm::set_default_elem_font([&](QWidget *, bool, auto...) { ++designs; }, nullptr, nullptr, nullptr, nullptr);
    TSizeForm form;
    auto *panel = new QV_Panel(&form);
    auto *edit = new QV_line_edit(panel);
    panel->hide();
    // Showing a visible form again counts for nothing: four calls make two showings.
    for (const bool visible : {true, true, false, true})
        form.setVisible(visible);
    EXPECT_FALSE(edit->InsertMode());
    EXPECT_EQ(std::pair(queries, designs), std::pair(1, 2));
    form.set_active_control(edit);
    EXPECT_EQ(form.get_active_control(), nullptr);
    OnApplicationMessage = nullptr;
    TSizeForm::set_default_elem_font({}, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

/*
 * Drives the two button classes in a real window with simulated mouse and keys. The fixture gives
 * most tests one custom button with a fixed place and a one-image list, so positions and widths
 * can be checked as plain numbers. Painting is observed through static hooks, clicks and menus
 * through counters, and group behaviour through the down or checked state. The last test needs no
 * image and builds its own window.
 */
#include "controls/buttons/qv_button.h"
#include "controls/buttons/qv_custom_button.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QMenu>

namespace {

class CustomButton : public testing::Test {
protected:
    CustomButton()
    {
        // A black image differs from each of the hook colours used below.
        QPixmap image(images.size());
        image.fill(Qt::black);
        images.add(image);
        button->setImageList(&images);
        button->setGeometry(100, 100, 60, 24);
        test::showActive(window);
    }

    // Declared before the window, so it is destroyed after it: the window deletes its child
    // button, which still refers to this list.
    gui::ImageList images;
    QWidget window;
    QV_custom_button *button = new QV_custom_button(&window);
};

TEST_F(CustomButton, EachStatePaintsOneHookAndADisabledOneCoversItsImage)
{
    int calls = 0;
    // Builds a hook that counts its call and fills the whole button with one colour.
    const auto filling = [&](TColor color) {
        return [&calls, color](QV_custom_button *sender, gui::Canvas &canvas) {
            ++calls;
            canvas.fillRect(gui::Rect::of(sender->rect()), color);
        };
    };
    QV_custom_button::m_draw_normal = filling(clRed);
    QV_custom_button::m_draw_hover = filling(clLime);
    QV_custom_button::m_draw_down = filling(clBlue);
    button->setImageIndex(0);
    button->setGroupIndex(1);
    const auto expectLook = [&](TColor background, bool imageShows) {
        calls = 0;
        const QImage look = button->grab().toImage();
        EXPECT_EQ(calls, 1);
        // Pixel (3, 3) shows the background; (30, 12) is the middle of the 60 by 24 button, where
        // the image lies.
        EXPECT_EQ(gui::toTColor(look.pixelColor(3, 3)), background);
        EXPECT_EQ(look.pixel(30, 12) != look.pixel(3, 3), imageShows);
    };
    expectLook(clRed, true);
    button->set_selected(true);
    expectLook(clLime, true);
    QTest::mousePress(button, Qt::LeftButton);
    expectLook(clBlue, true);
    QTest::mouseRelease(button, Qt::LeftButton);
    // The click has left this grouped button down. Disabled, it keeps its image until
    // setDownWhenDisabled(false).
    button->setEnabled(false);
    expectLook(clRed, true);
    button->setDownWhenDisabled(false);
    expectLook(clRed, false);
    // The hooks are static and hold a reference to the local counter, so they must not outlive
    // this test.
    QV_custom_button::m_draw_normal = QV_custom_button::m_draw_hover = QV_custom_button::m_draw_down = nullptr;
}

TEST_F(CustomButton, AutoSizeMakesRoomForImageCaptionAndDropDown)
{
    button->setAutoSize(true);
    EXPECT_EQ(button->width(), 36);
    button->setImageIndex(0);
    EXPECT_EQ(button->width(), 28);
    button->setCaption("&Open");
    button->setPopupMenu(new QMenu(&window));
    // "&" only marks the shortcut letter, so the width is measured without it.
    const int full = 28 + button->fontMetrics().horizontalAdvance("Open") + 12;
    // The caption ends 10 before the right edge, which leaves room for the drop-down part.
    EXPECT_EQ(button->getCaptionRect(), (gui::Rect{24, 0, full - 10, 24}));
    button->setSeparator(true);
    EXPECT_EQ(button->width(), 8);
    // The width returns to its full value, so a separator does not lose the image, caption or
    // menu.
    button->setSeparator(false);
    EXPECT_EQ(button->width(), full);
}

TEST_F(CustomButton, TheDropDownPartOpensTheMenuInsteadOfClicking)
{
    QMenu popup, source;
    popup.addAction("stale");
    source.addAction("current");
    button->setPopupMenu(&popup);
    button->setMenuItem(&source);
    int clicks = 0, openings = 0;
    button->OnClick = [&](QWidget *) { ++clicks; };
    QObject::connect(&popup, &QMenu::aboutToShow, [&] {
        ++openings;
        EXPECT_EQ(popup.actions(), source.actions());
        // aboutToShow comes before the menu is visible, so closing has to wait for the event loop.
        platform::post(&popup, [&] { popup.close(); });
    });
    // The button is 60 wide and its last 10 belong to the menu: x = 49 still clicks, x = 50 opens.
    QTest::mouseClick(button, Qt::LeftButton, {}, {49, 5});
    EXPECT_EQ(std::pair(clicks, openings), std::pair(1, 0));
    QTest::mouseClick(button, Qt::LeftButton, {}, {50, 5});
    test::settle();
    test::showActive(window); // the offscreen platform leaves the closed menu active
    gui::setActiveControl(button);
    test::pressKey(Qt::Key_Down);
    // Two openings: one by the mouse at x = 50, one by the Down key.
    EXPECT_EQ(std::pair(clicks, openings), std::pair(1, 2));
    EXPECT_FALSE(button->isDown());
}

TEST_F(CustomButton, OneOfAGroupIsDown)
{
    auto *other = new QV_custom_button(&window);
    button->setGroupIndex(1);
    other->setGroupIndex(1);
    other->setDown(true);
    button->click();
    // A second click does not release the only button that is down; that takes
    // setAllowAllUp(true).
    button->click();
    EXPECT_TRUE(button->Down() && !other->Down());
    button->setAllowAllUp(true);
    button->click();
    EXPECT_FALSE(button->Down());
}

TEST(Button, CheckingOneUnchecksItsSiblingsOfAnyType)
{
    QWidget window;
    auto *plain = new QV_Button(&window);
    auto *radio = new QV_Button(&window);
    radio->setType(bt_RADIO_BUTTON);
    test::showActive(window);
    plain->set_checked(true);
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_TRUE(radio->Checked() && !plain->Checked());
    // Space goes to the focused control, so the focus has to move first.
    gui::setActiveControl(plain);
    test::pressKey(Qt::Key_Space);
    EXPECT_TRUE(plain->Checked() && !radio->Checked());
}

} // namespace

/*
 * Shows tool buttons in their different states, two large radio buttons and a check box. The
 * painting of the tool buttons is replaced first, through hooks that are static members and so
 * apply to the class and not just to this page. The buttons are then created in rows, with
 * pictures taken by index from the gallery's sample lists.
 */
#include "gallery/gallery.h"

#include "controls/buttons/qv_button.h"
#include "controls/buttons/qv_check_box.h"
#include "controls/buttons/qv_custom_button.h"
#include "controls/drawing/primitives.h"

#include <QBoxLayout>
#include <QMenu>

namespace {

void installHooks()
{
    // Makes a painter for one colour. The inner lambda keeps its own copy of the colour, because
    // the parameter is gone by the time a button is painted.
    const auto shade = [](TColor color) {
        return [color](QV_custom_button *button, gui::Canvas &canvas) {
            DrawGradient(canvas, gui::Rect::of(button->rect()), clWhite, color);
        };
    };
    QV_custom_button::m_draw_hover = shade(0x59DAFF);
    QV_custom_button::m_draw_down = shade(0x42AEFE);
    // A separator gets its line even if it is also down, as that test comes first. The menu arrow
    // is independent of both and is drawn over either.
    QV_custom_button::m_draw_normal = [](QV_custom_button *button, gui::Canvas &canvas) {
        if (button->Separator())
            FastVertLine(canvas, button->width() / 2, 2, button->height() - 2, clBtnShadow);
        else if (button->Down())
            DrawRectangle(canvas, gui::Rect::of(button->rect()), clBtnShadow);
        // The arrow's line runs straight down near the right edge and ends 3 below the middle: in
        // a button 24 high, from y 0 to y 15.
        if (button->PopupMenu())
            DrawArrowHead(canvas, button->width() - 6, 0, button->width() - 6, button->height() / 2 + 3, 18);
    };
}

void addToolButtons(QWidget &page, QBoxLayout &row)
{
    gui::ImageList *images = gallery::sampleImages(page);
    const auto add = [&](const char *caption, int image) {
        auto *button = new QV_custom_button(&page);
        row.addWidget(button);
        button->setCaption(caption);
        button->setImageList(images);
        button->setImageIndex(image);
        button->setAutoSize(true);
        return button;
    };
    add("Open", 0);
    add("", 1);
    // The sample list has images 0 to 3, so -1 picks none of them.
    add("", -1)->setSeparator(true);
    add("Selected", 3)->set_selected(true);
    add("Disabled", 0)->setEnabled(false);
    QV_custom_button *down = add("Down", 2);
    down->setGroupIndex(1);
    down->setDown(true);
    auto *menu = new QMenu(&page);
    menu->addAction("An item");
    add("Menu", 0)->setPopupMenu(menu);
    row.addStretch();
}

void build(QWidget &page)
{
    installHooks();
    auto *rows = new QVBoxLayout(&page);
    auto *tools = new QHBoxLayout;
    rows->addLayout(tools);
    addToolButtons(page, *tools);

    auto *large = new QHBoxLayout;
    rows->addLayout(large, 1);
    for (const ALIGN_TYPE align : {at_BOTTOM, at_CENTER}) {
        auto *button = new QV_Button(&page);
        large->addWidget(button);
        button->setCaption("Large button");
        button->setType(bt_RADIO_BUTTON);
        button->Colors()->setGradientHi(clWhite);
        // This button uses two lists: the large image comes from one of size 32, while the icon
        // and the check mark are indexes into one of size 16.
        button->set_img_list(gallery::sampleImages(page, 32));
        button->set_img_i(0);
        button->setImageAlign(align);
        button->set_icon_list(gallery::sampleImages(page));
        button->set_icon_i(1);
        button->set_check_i(3);
        button->set_checked(true);
    }

    auto *check = new QV_check_box;
    rows->addWidget(check);
    check->setText("A check box in navy");
    check->setFontColor(clNavy);
    // Together with the 1 given to the large buttons, this splits the spare height 1 to 2 between
    // them and the empty end of the page.
    rows->addStretch(2);
}

const gallery::Page page("buttons", build);

} // namespace

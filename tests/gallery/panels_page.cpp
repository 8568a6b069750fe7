/*
 * Shows panels with different bevels, parted by a splitter of each style, then an expanded and a
 * collapsed caption panel, and at the bottom two running progress indicators. Small helpers create
 * the panels and splitters and add them to the row they are given, so the order of the calls is
 * the order on the page.
 */
#include "gallery/gallery.h"

#include "controls/panels/qv_caption_panel.h"
#include "controls/panels/qv_panel.h"
#include "controls/panels/qv_progress_bar.h"
#include "controls/panels/qv_splitter.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QV_Panel *addPanel(QLayout &row, const char *caption)
{
    auto *panel = new QV_Panel;
    panel->setCaption(caption);
    row.addWidget(panel);
    return panel;
}

void addSplitter(QLayout &row, TBevelType type)
{
    auto *splitter = new QV_splitter;
    row.addWidget(splitter);
    splitter->setBevelType(type);
    splitter->setBeveled(true);
}

void build(QWidget &page)
{
    auto *rows = new QVBoxLayout(&page);
    auto *panels = new QHBoxLayout;
    // This row and each of the two caption panels have a stretch of 1, so they share the spare
    // height equally, while the indicators get only what they need.
    rows->addLayout(panels, 1);
    addPanel(*panels, "Raised");
    addSplitter(*panels, bvtLowered);
    addPanel(*panels, "Lowered")->setBevelOuter(bvLowered);
    addSplitter(*panels, bvtRaised);
    QV_Panel *framed = addPanel(*panels, "Two bevels");
    framed->setBorderWidth(4);
    framed->setBevelInner(bvLowered);
    addSplitter(*panels, bvtStripes);
    QV_Panel *shaded = addPanel(*panels, "Gradient");
    shaded->set_grad(1, clWhite);
    shaded->set_grad(0, 0xE0B080);
    addSplitter(*panels, bvtDots);
    addPanel(*panels, "Right")->setAlignment(taRightJustify);

    for (const bool expanded : {true, false}) {
        auto *panel = new QV_CaptionPanel;
        rows->addWidget(panel, 1);
        panel->setCaption(expanded ? "Expanded" : "Collapsed");
        panel->setImages(gallery::sampleImages(page));
        // Images 1 and 2 are the right and the down arrow of the sample list.
        panel->set_images(0, 1);
        panel->set_images(1, 2);
        (new QVBoxLayout(panel))->addWidget(new QLabel("A child"));
        // Set last, when the panel already has its child and there is something to show or hide.
        panel->set_expanded(expanded);
    }

    auto *indicators = new QHBoxLayout;
    rows->addLayout(indicators);
    // The second indicator runs without an image list. The cast gives the null pointer the same
    // type as the first entry, which the braced list needs.
    for (gui::ImageList *images : {gallery::sampleImages(page), static_cast<gui::ImageList *>(nullptr)}) {
        auto *bar = new QV_progress_bar;
        indicators->addWidget(bar);
        bar->setImageList(images);
        bar->Start();
    }
    indicators->addStretch();
}

const gallery::Page page("panels", build);

} // namespace

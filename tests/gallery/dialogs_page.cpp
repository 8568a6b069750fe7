/*
 * Fills a grid with pictures of message boxes and progress dialogs, and with two live group
 * controls below them. Each dialog exists only long enough to be grabbed into a label, which keeps
 * the pixmap. A message box has to be caught while it runs, whereas the progress dialogs are
 * brought to a chosen state and grabbed directly.
 */
#include "gallery/gallery.h"

#include "controls/dialogs/dlg_message.h"
#include "controls/dialogs/wait_bars.h"
#include "controls/panels/qv_label_group.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

/// The dialogs are modal, so the page shows pictures of them.
QLabel *pictureOf(QWidget &dialog)
{
    auto *picture = new QLabel;
    picture->setPixmap(dialog.grab());
    picture->setFrameShape(QFrame::Box);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picture;
}

QLabel *pictureOfBox(const QString &text, unsigned type, const QString &buttons, bool *checked)
{
    // The grab is posted before Execute because Execute does not return while the box is open. The
    // posted call runs inside the box, takes the picture and closes it, which lets Execute return
    // with picture set. The references it captures stay valid, as this function is still waiting.
    QLabel *picture = nullptr;
    Tdlg_message box;
    platform::post(&box, [&] {
        picture = pictureOf(box);
        box.close();
    });
    box.Execute("Message", text, type, buttons, {}, checked, {});
    return picture;
}

void build(QWidget &page)
{
    auto *grid = new QGridLayout(&page);
    bool checked = true;
    grid->addWidget(pictureOfBox("Save the changes?", MB_YESNOCANCEL | MB_ICONQUESTION, {}, &checked), 0, 0);
    grid->addWidget(pictureOfBox("The file is in use.\nAnother program holds it open, and it cannot be replaced until "
                                 "that program lets go of it.",
                                 MB_ABORTRETRYIGNORE | MB_ICONERROR, "Save as|~Take over", nullptr),
                    0, 1);
    {
        // Both progress objects live only to the end of this block, by which time their pictures
        // are in the grid.
        const Wait_Bar waiting(true, FILE_ALREADY_USED);
        grid->addWidget(pictureOf(*waiting.dialog()), 1, 0);
        Double_Progress_Bar copying(100, 5, true, FILE_NOT_FOUND, {u"Ground floor.ifc"});
        // Builds a path of 16 + 12 * 7 + 17 = 117 characters, to show a message that is long for
        // the dialog.
        copying.set_message_main("/projects/office" + QString("/models").repeated(12) + "/Ground floor.ifc");
        copying.increment_main();
        copying.update(60, true);
        grid->addWidget(pictureOf(*copying.dialog()), 1, 1);
    }

    auto *box = new QV_GroupBox;
    box->setCaption("Group box");
    (new QVBoxLayout(box))->addWidget(new QLabel("A child"));
    grid->addWidget(box, 2, 0);
    auto *group = new QV_label_group;
    group->setCaption("Label group");
    group->setAutoSize(true);
    // The first pair is spelled out to fix the element type, so the others can be plain braces.
    for (const auto &[title, text] : {std::pair{"Name", "North wall"}, {"Material", "Brick"}, {"Area", "24.5 m²"}}) {
        LabelItem *item = group->Labels().Add();
        item->setTitle(title);
        item->setText(text);
    }
    grid->addWidget(group, 2, 1);
}

const gallery::Page page("dialogs", build);

} // namespace

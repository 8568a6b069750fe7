// The controls of the column dialog.
#include "controls/buttons/qv_custom_button.h"
#include "controls/panels/qv_panel.h"
#include "plan/column_dialog.h"
#include "platform/gui/icons.h"
#include "platform/gui/widgets.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace QV {
namespace {

/// The tag tells the application's design what kind of panel it is.
QV_Panel *plainPanel(int borderWidth, int tag)
{
    auto *panel = new QV_Panel;
    panel->setBevelOuter(bvNone);
    panel->setBorderWidth(borderWidth);
    gui::setTag(panel, tag);
    return panel;
}

QV_Panel *separator(Qt::Orientation orientation)
{
    auto *line = new QV_Panel;
    line->setBevelOuter(bvLowered);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(2);
    else
        line->setFixedWidth(2);
    return line;
}

} // namespace

// Builds the list first, then the tools, then the buttons. The list stays empty meanwhile, so its
// selection signal cannot reach listSelectItem() before createTools() has set m_up and m_down.
TColumnDialog::TColumnDialog(QWidget *owner)
    : TSizeForm(owner)
{
    setObjectName("ColumnDialog");
    setWindowTitle("Zarządzanie kolumnami");
    // CustomizeWindowHint drops Qt's default title bar buttons, so only the hints named here
    // apply.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    QBoxLayout *form = gui::setTightLayout(*this, QBoxLayout::TopToBottom);
    // A nested layout has no margins, and the spacing of the one that holds it.
    auto *upper = new QBoxLayout(QBoxLayout::LeftToRight);
    // The stretch of 1 gives spare height to this part, and the one below gives spare width to the
    // list; lines, tools and buttons keep their size.
    form->addLayout(upper, 1);
    upper->addWidget(createList(), 1);
    upper->addWidget(separator(Qt::Vertical));
    upper->addWidget(createTools());
    form->addWidget(separator(Qt::Horizontal));
    form->addWidget(createButtons());
    // Only a starting size: LoadColumns() keeps the width and fits the height to the rows.
    resize(320, 240);
}

QWidget *TColumnDialog::createList()
{
    auto *list = new gui::Control<QTreeWidget>;
    // The member has the plain Qt type; the local keeps the derived one, whose mouse handlers are
    // set below.
    m_list = list;
    list->setObjectName("list");
    list->setFrameShape(QFrame::NoFrame);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setHeaderLabels({"", "Nazwa"});
    list->header()->setSectionsMovable(false);
    list->header()->setMinimumSectionSize(25);
    // Column 0 holds the state icon and stays 25 pixels wide. stateIconAt() takes a hit anywhere
    // in this column for a hit on the icon.
    list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->setColumnWidth(0, 25);
    list->OnMouseDown = [this](QWidget *, const QMouseEvent &event) { listMouseDown(event); };
    list->OnMouseUp = [this](QWidget *, const QMouseEvent &event) { listMouseUp(event); };
    // Selection can change by keyboard, mouse or code, and each way must refresh the up and down
    // buttons.
    platform::connectGuarded(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { listSelectItem(); });

    QV_Panel *panel = plainPanel(0, 1);
    gui::setTightLayout(*panel, QBoxLayout::TopToBottom)->addWidget(list);
    return panel;
}

QWidget *TColumnDialog::createTools()
{
    QV_Panel *panel = plainPanel(2, 1);
    // A 28-pixel button and a border of 2 on either side make 32.
    panel->setFixedWidth(32);
    QBoxLayout *layout = gui::setTightLayout(*panel, QBoxLayout::TopToBottom);

    const auto addFlat = [&](int height) {
        auto *button = new QV_custom_button;
        button->setFlat(true);
        button->setFixedSize(28, height);
        layout->addWidget(button);
        return button;
    };
    // The icon stands in while the plan has no images.
    const auto addTool = [&](const char *name, int image, const char *icon, const QString &hint,
                             void (TColumnDialog::*click)()) {
        QV_custom_button *button = addFlat(28);
        button->setObjectName(name);
        button->setImageIndex(image);
        button->setIcon(gui::icon(icon));
        // The hint holds two texts split at the bar: "Przesuń w górę" becomes the hint, and
        // "Przesuwa kolumnę w górę" the status tip.
        gui::setHint(button, hint.section(u'|', 0, 0));
        button->setStatusTip(hint.section(u'|', 1));
        // `click` is captured by value, since the handler outlives this call.
        button->OnClick = [this, click](QWidget *) { (this->*click)(); };
        return button;
    };

    m_up = addTool("buttonUp", 2, "move-up", "Przesuń w górę|Przesuwa kolumnę w górę", &TColumnDialog::buttonUpClick);
    m_up->setVertical(true);
    m_up->setPosition(BP_LEFT);
    m_down =
        addTool("buttonDown", 3, "move-down", "Przesuń w dół|Przesuwa kolumnę w dół", &TColumnDialog::buttonDownClick);
    m_down->setVertical(true);
    m_down->setPosition(BP_RIGHT);
    // The gap is itself a button, 8 pixels high, drawn as a separator and disabled so that it
    // takes no clicks.
    QV_custom_button *spacer = addFlat(8);
    spacer->setSeparator(true);
    spacer->setEnabled(false);
    m_defaults = addTool("buttonDefault", 4, "reset", "Przywróć domyślne|Przywraca domyślne ustawienie kolumn",
                         &TColumnDialog::buttonDefaultClick);
    // Keeps the buttons at the top when the dialog grows.
    layout->addStretch();
    return panel;
}

QWidget *TColumnDialog::createButtons()
{
    QV_Panel *buttons = plainPanel(0, -1);
    QBoxLayout *row = gui::setTightLayout(*buttons, QBoxLayout::LeftToRight);
    row->setContentsMargins(0, 0, 5, 0);
    row->setSpacing(10);
    // `close` is accept() or reject(); its result comes back from exec(), by which Execute() tells
    // whether to save.
    const auto addButton = [&](const char *name, const QString &caption, void (QDialog::*close)()) {
        auto *button = new QPushButton(caption);
        button->setObjectName(name);
        button->setMinimumSize(90, 25);
        connect(button, &QPushButton::clicked, this, close);
        row->addWidget(button);
        return button;
    };
    QPushButton *ok = addButton("buttonOK", "OK", &QDialog::accept);
    addButton("buttonCancel", "Anuluj", &QDialog::reject);

    QV_Panel *panel = plainPanel(4, 2);
    // The panel needs the dialog as its parent before setDefault() below: a push button looks up
    // through its parents for the dialog whose default it becomes. The layouts have by then linked
    // the button to this panel.
    panel->setParent(this);
    QBoxLayout *layout = gui::setTightLayout(*panel, QBoxLayout::LeftToRight);
    layout->addStretch();
    layout->addWidget(buttons);
    ok->setDefault(true);
    return panel;
}

void TColumnDialog::setImages(gui::ImageList *images)
{
    // Each button picks its picture by the index that createTools() gave it.
    for (QV_custom_button *button : {m_up, m_down, m_defaults})
        button->setImageList(images);
}

void TColumnDialog::update_design()
{
    // The base class goes first, so that the list's own colours and font are laid over what it
    // sets.
    TSizeForm::update_design();
    QPalette colors = m_list->palette();
    // The list stays black on white whatever the design.
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(colors);
    QFont larger = font();
    // fontInfo() gives a point size even for a font set in pixels, where font().pointSize() is -1.
    // Starting from the dialog's font keeps repeated calls from enlarging the list's font further.
    larger.setPointSize(fontInfo().pointSize() + 1);
    m_list->setFont(larger);
}

} // namespace QV

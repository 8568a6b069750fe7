/*
 * Lets the user show, hide and reorder the columns of a grid. The list is filled through
 * clearColumns() and addColumn(), and each item keeps its column's position in the grid. Checks
 * and moves act on the grid at once: a check goes by the column's id, a move by the positions of
 * the two columns. After a move or a reset the grid loads the list anew, so item pointers must not
 * be held across these calls. The list has to be filled before the dialog is shown, since the
 * height is computed from its rows.
 */
#include "controls/grids/dlg_cols.h"

#include "controls/buttons/qv_custom_button.h"
#include "controls/grids/qv_column_grid.h"
#include "controls/panels/qv_panel.h"
#include "foundation/text/localization.h"
#include "platform/gui/icons.h"
#include "platform/gui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

enum ListColumn { CheckColumn, NameColumn };
// Where the item's column stands in the grid. The row in the list is a separate number, and the
// code does not take the two for equal.
constexpr int PositionRole = Qt::UserRole;

/// Greys a locked item's check and name; a really disabled item could not be selected and moved.
class LockedItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // addColumn() leaves this flag out for a locked column. Flags belong to the whole item, so
        // the name turns grey along with the check.
        const bool locked = !index.flags().testFlag(Qt::ItemIsUserCheckable);
        option->palette.setColor(QPalette::Text, gui::toQColor(locked ? clGray : clBlack));
    }
};

int positionOf(const QTreeWidgetItem &item)
{
    return item.data(CheckColumn, PositionRole).toInt();
}

/// With a box layout of the direction, and no bevel.
QV_Panel *createPanel(const char *name, QBoxLayout::Direction direction, int borderWidth = 0, int tag = 0)
{
    auto *panel = new QV_Panel;
    panel->setObjectName(name);
    panel->setBevelOuter(bvNone);
    panel->setBorderWidth(borderWidth);
    gui::setTag(panel, tag);
    gui::setTightLayout(*panel, direction);
    return panel;
}

QBoxLayout &boxOf(QWidget *panel)
{
    // Holds only for panels with a box layout, as createPanel() makes them; the cast is not
    // checked.
    return *static_cast<QBoxLayout *>(panel->layout());
}

QV_Panel *createRule(const char *name, Qt::Orientation orientation)
{
    auto *rule = new QV_Panel;
    rule->setObjectName(name);
    rule->setBevelOuter(bvLowered);
    if (orientation == Qt::Horizontal)
        rule->setFixedHeight(2);
    else
        rule->setFixedWidth(2);
    return rule;
}

} // namespace

Tdlg_cols::Tdlg_cols(QWidget *owner, QV_column_grid *grid)
    : TSizeForm(owner)
    , m_grid(grid)
{
    setObjectName("dlg_cols");
    setWindowTitle(GetLocalizationText(TXT_GRID_CHOOSE_COLUMNS));
    setFont(gui::makeFont("Tahoma", 8));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(createMainPanel(), 0, 0);
    layout->addWidget(createRule("QV_Panel1", Qt::Vertical), 0, 1);
    layout->addWidget(createToolPanel(), 0, 2);
    layout->addWidget(createRule("pnl_hline", Qt::Horizontal), 1, 0, 1, 3);
    layout->addWidget(createBottomPanel(), 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);

    // DoShow() keeps the width and replaces the height.
    resize(352, 332);
    construct_form(240, 212);
}

QWidget *Tdlg_cols::createMainPanel()
{
    list = new QTreeWidget;
    list->setObjectName("list");
    list->setHeaderLabels({QString(), GetLocalizationText(TXT_COMMON_NAME)});
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setItemDelegate(new LockedItemDelegate(list));
    list->header()->setSectionsMovable(false);
    list->header()->setMinimumSectionSize(25);
    list->header()->setSectionResizeMode(CheckColumn, QHeaderView::Fixed);
    list->setColumnWidth(CheckColumn, 25);
    connect(list, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *item) { platform::guarded([&] { applyCheck(*item); }); });

    btn_dolicz = new QCheckBox;
    btn_dolicz->setObjectName("btn_dolicz");
    pnl_check = createPanel("pnl_check", QBoxLayout::LeftToRight);
    pnl_check->setMinimumHeight(26);
    boxOf(pnl_check).setContentsMargins(4, 3, 0, 3);
    boxOf(pnl_check).addWidget(btn_dolicz);

    pnl_main = createPanel("pnl_main", QBoxLayout::TopToBottom, 4);
    boxOf(pnl_main).addWidget(list, 1);
    boxOf(pnl_main).addWidget(pnl_check);
    return pnl_main;
}

QWidget *Tdlg_cols::createToolPanel()
{
    struct Tool {
        const char *name;
        int image;
        TextId hint;
        // The buttons are stacked vertically, so BP_LEFT is the top one and BP_RIGHT the bottom
        // one.
        QV_BUTTON_POS position;
        void (Tdlg_cols::*click)();
    };
    static constexpr std::array<Tool, 3> tools{{
        {"btn_move_up", 1, TXT_GRID_MOVE_UP, BP_LEFT, &Tdlg_cols::btn_move_up_click},
        {"btn_move_down", 2, TXT_GRID_MOVE_DOWN, BP_CENTER, &Tdlg_cols::btn_move_down_click},
        {"btn_default", 0, TXT_GRID_GET_DEFAULTS, BP_RIGHT, &Tdlg_cols::btn_default_click},
    }};

    auto *images_cols = new gui::ImageList({16, 16}, this);
    // The order gives the image numbers used above: reset is 0, move-up 1 and move-down 2.
    for (const char *name : {"reset", "move-up", "move-down"})
        images_cols->add(gui::icon(name));

    QV_Panel *bar_left = createPanel("bar_left", QBoxLayout::TopToBottom, 2, -1);
    bar_left->setFixedHeight(96);
    for (const Tool &tool : tools) {
        auto *button = new QV_custom_button;
        button->setObjectName(tool.name);
        button->setFixedSize(28, 28);
        button->setImageList(images_cols);
        button->setImageIndex(tool.image);
        button->setVertical(true);
        button->setPosition(tool.position);
        button->OnClick = [this, click = tool.click](QWidget *) { (this->*click)(); };
        gui::setHint(button, GetLocalizationText(tool.hint));
        boxOf(bar_left).addWidget(button);
    }
    boxOf(bar_left).addStretch();

    QV_Panel *pnl_top = createPanel("pnl_top", QBoxLayout::TopToBottom, 0, 1);
    boxOf(pnl_top).addWidget(bar_left);
    boxOf(pnl_top).addStretch();
    return pnl_top;
}

QWidget *Tdlg_cols::createBottomPanel()
{
    auto *btn_ok = new QPushButton(GetLocalizationText(TXT_COMMON_CLOSE));
    btn_ok->setObjectName("btn_ok");
    btn_ok->setMinimumSize(90, 25);
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);

    QV_Panel *pnl_down_buttons = createPanel("pnl_down_buttons", QBoxLayout::LeftToRight, 0, 2);
    boxOf(pnl_down_buttons).setContentsMargins(32, 0, 2, 0);
    boxOf(pnl_down_buttons).addWidget(btn_ok);

    pnl_down = createPanel("pnl_down", QBoxLayout::LeftToRight, 4, 2);
    boxOf(pnl_down).addStretch();
    boxOf(pnl_down).addWidget(pnl_down_buttons);
    return pnl_down;
}

void Tdlg_cols::setColors(const QV_Colors &colors)
{
    QPalette tinted = palette();
    tinted.setColor(QPalette::Window, gui::toQColor(colors.GradientLo()));
    tinted.setColor(QPalette::WindowText, gui::toQColor(clWindowText));
    tinted.setColor(QPalette::Base, Qt::white);
    setPalette(tinted);
    // Direct children are pnl_main, pnl_top, pnl_down and the two rules; the panels nested in them
    // are passed over.
    for (QV_Panel *panel : findChildren<QV_Panel *>(Qt::FindDirectChildrenOnly)) {
        panel->set_colors(1, colors.BorderHi());
        panel->set_colors(0, colors.BorderLo());
    }
}

// Both show() and exec() come through here. A dialog already on screen is not measured again,
// which would undo the user's size and selection.
void Tdlg_cols::setVisible(bool visible)
{
    // Before the dialog is centred on its owner.
    if (visible && !isVisible())
        DoShow();
    TSizeForm::setVisible(visible);
}

void Tdlg_cols::DoShow()
{
    // The height fits the rows plus one spare row. With 5 rows of 17 pixels, a header of 20, a
    // bottom panel of 33, a border of 4 and a check panel of 26, it is 102 + 20 + 33 + 8 + 26 =
    // 189. An empty list has a row hint of -1, which max() turns into 0.
    const int items = (list->topLevelItemCount() + 1) * std::max(list->sizeHintForRow(0), 0);
    resize(width(), items + list->header()->sizeHint().height() + pnl_down->sizeHint().height() +
                        2 * pnl_main->BorderWidth() + std::max(pnl_check->sizeHint().height(), 26));
    // The first column cannot be moved, so the selection starts on the second; with fewer than two
    // columns none is chosen here.
    if (QTreeWidgetItem *second = list->topLevelItem(1))
        list->setCurrentItem(second);
}

void Tdlg_cols::clearColumns()
{
    list->clear();
}

void Tdlg_cols::addColumn(int position, const QString &name, bool shown, bool locked)
{
    // Filled before it joins the list, so that no itemChanged is sent and applyCheck() does not
    // run while the list is loaded.
    auto *item = new QTreeWidgetItem({QString(), name});
    item->setData(CheckColumn, PositionRole, position);
    item->setCheckState(CheckColumn, shown ? Qt::Checked : Qt::Unchecked);
    item->setFlags((Qt::ItemIsEnabled | Qt::ItemIsSelectable).setFlag(Qt::ItemIsUserCheckable, !locked));
    list->addTopLevelItem(item);
}

void Tdlg_cols::applyCheck(QTreeWidgetItem &item)
{
    // Qt does not select the item whose check is clicked.
    list->setCurrentItem(&item);
    const int id = m_grid->get_col_id(positionOf(item));
    // itemChanged comes for other changes of an item too, so the grid is only told when the state
    // really differs.
    const bool hide = item.checkState(CheckColumn) == Qt::Unchecked;
    if (hide != m_grid->getColHidden(id))
        m_grid->setColHidden(id, hide);
}

void Tdlg_cols::moveSelected(int step)
{
    // Without a selection value(0) is null, from is -1 and the test below returns. With 4 items,
    // row 1 cannot go up, as to would be 0, and row 3 cannot go down, as to would be 4.
    const int from = list->indexOfTopLevelItem(list->selectedItems().value(0));
    const int to = from + step;
    // The first column stays where it is.
    if (std::min(from, to) < 1 || to >= list->topLevelItemCount())
        return;
    m_grid->ExchangeColumns(positionOf(*list->topLevelItem(from)), positionOf(*list->topLevelItem(to)), true);

    // Filling the list anew also resets the check box, whose choice is applied only at the end.
    const bool aligns = btn_dolicz->isChecked();
    m_grid->load_cols_to_list(this);
    btn_dolicz->setChecked(aligns);
    // Loading has replaced the items, so the moved column is found by its row; selecting it lets a
    // further click move it on.
    list->setCurrentItem(list->topLevelItem(to));
}

void Tdlg_cols::btn_default_click()
{
    m_grid->set_to_default();
    // Unlike after a move, the check box keeps what loading gives it.
    m_grid->load_cols_to_list(this);
}

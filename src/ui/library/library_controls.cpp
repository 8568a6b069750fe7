/*
 * Builds the widgets and menus of the library window in one pass and keeps pointers to those that
 * the form must reach later. The constructor stacks the filter bar, the centre with grid and
 * command column, the save name bar and the dialog buttons, and adds the menus last. Buttons and
 * menu items are tied to the form's actions by name. Nothing here reacts to a click or knows
 * whether the window loads or saves; that is left to the form.
 */
#include "ui/library/library_controls.h"

#include "controls/buttons/qv_custom_button.h"
#include "controls/edits/qv_line_edit.h"
#include "controls/grids/qv_tree_grid.h"
#include "platform/gui/actions.h"
#include "platform/gui/icons.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/widgets.h"
#include "ui/common/layouts.h"

#include <QLabel>
#include <QPushButton>

namespace library {
namespace {

using gui_utils::add;
using gui_utils::addBar;

constexpr QSize filterButtonSize{25, 25};
constexpr QSize commandButtonSize{31, 31};

// The empty hint and icon are for buttons that are given an action right afterwards.
QV_custom_button *addButton(QBoxLayout &bar, const char *name, QSize size, const char *hint = "", const char *icon = "")
{
    auto *button = add<QV_custom_button>(bar, name);
    button->setShowCaption(false);
    button->setFixedSize(size);
    button->setIcon(gui::icon(icon));
    gui::setHint(button, hint);
    return button;
}

} // namespace

LibraryControls::LibraryControls(QWidget &form)
{
    QBoxLayout &column = *gui::setTightLayout(form, QBoxLayout::TopToBottom);
    addFilterBar(column);

    auto *centre = new QHBoxLayout;
    // The stretch of 1 gives the centre the spare height, so the bars above and below it don't
    // grow with the window.
    column.addLayout(centre, 1);
    grid = add<QV_tree_grid>(*centre, "grid", 1);
    // The rename editor is a child of the grid but belongs to no layout, so whoever opens it must
    // also place it over the cell. The explicit hide() keeps it from appearing together with the
    // grid.
    editGroupName = new QV_line_edit(grid);
    editGroupName->setObjectName("editGroupName");
    editGroupName->hide();
    addCommandColumn(*centre, form);

    addSaveNameBar(column);
    addDialogButtons(column);
    // Must come last: it uses the grid, the move button and that button's icon, and these pointers
    // are null until the steps above have run.
    createMenus(form);
}

void LibraryControls::addFilterBar(QBoxLayout &parent)
{
    QBoxLayout &bar = addBar(parent, "panelFilter", QBoxLayout::LeftToRight, 4, 3);
    // The font is set on the panel, from which the widgets in the bar inherit it. Starting from
    // the panel's own font changes nothing but the size.
    QFont font = bar.parentWidget()->font();
    font.setPixelSize(13);
    bar.parentWidget()->setFont(font);

    auto *label = add<QLabel>(bar, "labelFilter");
    label->setText("text.Filter");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(3, 0, 0, 0);
    buttonClearFilter = addButton(bar, "buttonClearFilter", filterButtonSize, "text.ClearFilter", "clear-filter");
    editFilter = add<QV_line_edit>(bar, "editFilter", 1);
    // Set only now because the edit has to exist first, while the label must be added before it to
    // stand on its left.
    label->setBuddy(editFilter);

    const auto addToggle = [&](const char *name, const char *hint, const char *icon) {
        QV_custom_button *button = addButton(bar, name, filterButtonSize, hint, icon);
        // Lets a pressed toggle be released again, though it is alone in its group. The index
        // below is the bar's count with this button included, so it differs for the three toggles:
        // 4, 5 and 6 when a widget takes one place in the bar.
        button->setAllowAllUp(true);
        // A group of its own.
        button->setGroupIndex(bar.count());
        return button;
    };
    buttonCaseSensitive = addToggle("buttonCaseSensitive", "text.CaseSensitive", "case-sensitive");
    buttonWholeWords = addToggle("buttonWholeWords", "text.WholeWords", "whole-words");
    buttonHighlight = addToggle("buttonHighlight", "text.HighlightFilterResults", "highlight");
}

void LibraryControls::addCommandColumn(QBoxLayout &parent, const QWidget &form)
{
    QBoxLayout &bar = addBar(parent, "panelCommands", QBoxLayout::TopToBottom, 3, 2);
    // The grid's menu in createMenus() uses the same actions for grouping, ungrouping and
    // deleting, so a button and its menu item share one command.
    const auto addCommand = [&](const char *name, const char *action) {
        addButton(bar, name, commandButtonSize)->setDefaultAction(&gui::actionNamed(form, action));
    };

    addCommand("buttonGroup", "actionGroup");
    // At 31 by 40 pixels it is 9 taller than its neighbours. It has no action of its own;
    // createMenus() attaches the menu that it drops down.
    buttonMoveToGroup =
        addButton(bar, "buttonMoveToGroup", commandButtonSize + QSize(0, 9), "text.MoveToGroup", "move-to-folder");
    buttonMoveToGroup->setCaption("text.MoveToGroup");
    buttonMoveToGroup->setWholeBtnDropDown(true);
    buttonMoveToGroup->setVertical(true);
    addCommand("buttonUngroup", "actionUngroup");

    auto *separator = add<QV_custom_button>(bar, "buttonSeparator");
    separator->setSeparator(true);
    separator->setFixedSize(commandButtonSize.width(), 8);
    // A separator is still a button here, so it is disabled to take no clicks.
    separator->setEnabled(false);

    addCommand("buttonDelete", "actionDelete");
    // Takes up the free height, which puts import and export at the lower end of the column.
    bar.addStretch();
    addCommand("buttonImport", "actionImport");
    addCommand("buttonExport", "actionExport");
}

void LibraryControls::addSaveNameBar(QBoxLayout &parent)
{
    QBoxLayout &bar = addBar(parent, "panelSaveName", QBoxLayout::LeftToRight, 7, 6);
    // Kept so that the form can address the bar as a whole, label included.
    panelSaveName = bar.parentWidget();
    auto *label = add<QLabel>(bar, "labelSaveName");
    label->setText("text.SaveWithNameColon");
    editSaveName = add<QV_line_edit>(bar, "editSaveName", 1);
    label->setBuddy(editSaveName);
}

void LibraryControls::addDialogButtons(QBoxLayout &parent)
{
    QBoxLayout &bar = addBar(parent, "panelBottom", QBoxLayout::LeftToRight, 7, 6);
    // Coming first, the stretch pushes the buttons to the right edge.
    bar.addStretch();
    const auto addPushButton = [&](const char *name, const char *caption) {
        auto *button = add<QPushButton>(bar, name);
        button->setText(caption);
        return button;
    };
    buttonInsert = addPushButton("buttonInsert", "text.Insert");
    buttonReplace = addPushButton("buttonReplace", "text.Replace");
    buttonOk = addPushButton("buttonOk", "text.OK");
    buttonClose = addPushButton("buttonClose", "text.Close");
}

void LibraryControls::createMenus(QWidget &form)
{
    auto *manager = new gui::BarManager(&form);
    // There are two menus because the move command is offered in two places. The order counts: the
    // first goes to the button and the last to the submenu item, and whoever fills them must serve
    // both.
    moveMenus = {&manager->addMenu("popupMoveToGroup"), &manager->addMenu("subMenuMoveToGroup")};
    buttonMoveToGroup->setPopupMenu(moveMenus.front());

    itemMoveToGroup = &manager->addItem("itemMoveToGroup", gui::BarItem::Kind::SubMenu, "text.MoveToGroup");
    itemMoveToGroup->setIcon(buttonMoveToGroup->icon());
    itemMoveToGroup->setDropDown(moveMenus.back());
    // These items and the submenu item are registered before the grid's menu, which refers to them
    // by name.
    manager->addItems({{"itemGroup", "actionGroup"}, {"itemUngroup", "actionUngroup"}, {"itemDelete", "actionDelete"}});
    grid->setPopupMenu(QV_standard_grid::DataArea, &manager->addMenu("popupGrid", {"itemGroup", "itemMoveToGroup",
                                                                                   "itemUngroup", "-", "itemDelete"}));
}

} // namespace library

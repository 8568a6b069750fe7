/*
 * Provides the common base of a tree grid with a tool bar above it: buttons, context menus, colour
 * choice and helpers for the grid's editor and selection. Tool buttons and menu items refer by
 * name to actions that belong to the panel. The actions therefore have to exist under those names
 * before action() is asked for them.
 */
#include "ui/editor/grid_panel.h"

#include "controls/buttons/qv_custom_button.h"
#include "controls/grids/grid_iterator.h"
#include "frame/viewer/functions.h"
#include "platform/gui/actions.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/widgets.h"
#include "ui/common/color_dialog.h"
#include "ui/common/layouts.h"
#include "ui/plugin.h"
#include "ui/settings.h"

GridPanel::GridPanel(QWidget *parent)
    : QWidget(parent)
    , m_manager(new gui::BarManager(this))
{
    QBoxLayout &column = *gui::setTightLayout(*this, QBoxLayout::TopToBottom);
    m_toolBar = &gui_utils::addBar(column, "panelTop", QBoxLayout::LeftToRight, 4, 2);
    m_grid = gui_utils::add<QV_tree_grid>(column, "grid", 1);
    m_grid->setShowBorder(false);
    m_grid->setDblClickActivateEditor(true);
    m_grid->setAlignColMinWidth(100);
}

QAction &GridPanel::action(const char *name) const
{
    return gui::actionNamed(*this, name);
}

void GridPanel::addButtons(std::initializer_list<ToolButtonRow> rows)
{
    constexpr int buttonHeight = 31;
    addToolButtons(*m_toolBar, *this, buttonHeight, rows);
    m_toolBar->addStretch();
    // The rows must contain buttonAssignColor and buttonUpdateColors, because the results of both
    // searches are used unchecked.
    findChild<QV_custom_button *>("buttonAssignColor")
        ->setPopupMenu(createMenu("popupAssignColor", {"actionRemoveColor"}));
    findChild<QV_custom_button *>("buttonUpdateColors")
        ->setPopupMenu(createMenu("popupUpdateColors", {"actionRestoreDefaultColors"}));
}

void GridPanel::setGridMenu(const char *name, const std::vector<const char *> &actions)
{
    m_grid->setPopupMenu(QV_standard_grid::DataArea, createMenu(name, actions));
}

QMenu *GridPanel::createMenu(const char *name, const std::vector<const char *> &actions)
{
    // An item goes by the name of its action.
    gui::LinkTable links;
    for (const char *entry : actions) {
        // An entry that begins with '-' gets no item of its own. An item that an earlier menu
        // created is reused, so several menus can share one action.
        if (entry[0] != '-' && !m_manager->findItem(entry))
            m_manager->addItems({{entry, entry}});
        links.emplace_back(entry);
    }
    return &m_manager->addMenu(name, links);
}

void GridPanel::forceEditorExit()
{
    // Moving the focus to the grid takes it away from the open editor; without one, the focus
    // stays where it is.
    if (m_grid->getActiveEditor())
        gui::setActiveControl(m_grid);
}

std::vector<int> GridPanel::chosenRows(int row) const
{
    std::vector<int> rows;
    GridIterator iterator(m_grid);
    // The parameter serves as the starting row and then as the loop variable; -1 marks the end, so
    // the result can be empty.
    for (row = iterator.GetFirst(row); row != -1; row = iterator.GetNext())
        rows.push_back(row);
    return rows;
}

std::function<void()> GridPanel::command(std::function<void()> handler)
{
    // The focus goes to the grid before the handler runs, so an open editor loses it first and the
    // handler does not run in the middle of an edit. The returned function keeps a pointer to this
    // panel and must not be called after its destruction.
    return [this, handler = std::move(handler)] {
        gui::setActiveControl(m_grid);
        handler();
    };
}

std::optional<objects::Argb> GridPanel::chooseColor(objects::Argb color)
{
    // The dialog runs its own event loop, in which the panel may be destroyed. The pointer then
    // becomes null.
    const QPointer<GridPanel> alive = this;
    platform::StringList &customColors = *Plugin::current()->settings().getColorDialogCustomColors();
    // The order of the conditions matters: the panel is checked after the dialog has closed. If it
    // is gone, the colour is dropped, although the custom colours are already stored in the
    // settings.
    return gui_utils::chooseColor(window(), color, customColors) && alive ? std::optional(color) : std::nullopt;
}

void GridPanel::actionRestoreDefaultColorsExecute()
{
    // Covers all objects of the plug-in, not just the chosen rows.
    objectsInfo.setObjectColor(viewer::get_all_objects_id(objectsInfo.getPluginId()), objects::NoColor);
}

void GridPanel::makeColorCell(GridCellData &cell)
{
    cell.EnableEditor();
    // The custom editor is invoked only when the cell data is requested for an editor; other
    // requests merely mark the cell as editable.
    if (cell.forEditor)
        cell.InvokeCustomEditor();
}

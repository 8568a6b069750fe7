// Where the commands stand: the split buttons, the ribbon and the menus.
#include "controls/grids/qv_tree_grid.h"
#include "frame/tdx_popup.h"
#include "platform/gui/ribbon/application_menu.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/ribbon.h"
#include "ui/main_window/form_pentrova.h"

void TformPentrova::createItems()
{
    // Each row gives an item, the action it runs and the items in its drop-down, where "-" is a
    // separator. The names are plain strings that the compiler does not check, so renaming an item
    // means changing each place that lists it.
    m_manager->addItems({
        {"addGroupFromSelection", "actionAddGroupFromSelection"},
        {"buttonAddGroup", "actionAddGroup", {"addGroupFromSelection"}},
        {"buttonInsertGroup", "actionInsertGroup", {"buttonInsertGroupFromSelection"}},
        {"buttonAssignColor", "actionAssignColor", {"buttonRemoveColor"}},
        {"buttonAutoView",
         "actionAutoView",
         {"buttonAutoViewShowObjects", "buttonAutoViewSelectObjects", "buttonAutoViewColorObjects"}},
        {"buttonSetObjectsVisibility",
         "actionShowMatchingObjects",
         {"buttonShowMatchingObjects", "buttonShowNonMatchingObjects", "buttonKeepObjectsVisibility", "-",
          "buttonHideMatchingObjects", "buttonHideNonMatchingObjects"}},
        {"buttonSetObjectsSelection",
         "actionSelectMatchingObjects",
         {"buttonSelectMatchingObjects", "buttonSelectNonMatchingObjects", "buttonKeepObjectsSelection", "-",
          "buttonUnselectMatchingObjects", "buttonUnselectNonMatchingObjects"}},
        {"buttonColorNonMatchingObjects", "actionColorNonMatchingObjects", {"buttonChooseNonMatchingObjectsColor"}},
        {"buttonSetObjectsColor",
         "actionColorMatchingObjects",
         {"buttonColorMatchingObjects", "buttonColorNonMatchingObjects", "buttonKeepObjectsColoring", "-",
          "buttonDiscolorMatchingObjects", "buttonDiscolorNonMatchingObjects"}},
        {"buttonResetObjects",
         "actionResetObjects",
         {"buttonResetObjectsVisibility", "buttonResetObjectsSelection", "buttonResetObjectsColoring"}},
    });
    // Both menus are created without entries. The two buttons are looked up by name, so they must
    // have been added to the manager before this.
    m_manager->item("buttonOpenFile").setDropDown(&m_manager->addMenu("popupLastLoadedFiles"));
    m_manager->item("buttonAppendFile").setDropDown(&m_manager->addMenu("popupLastAppendedFiles"));
}

// Only item names are placed here, and a split button brings its drop-down along: "buttonAutoView"
// is one entry below, yet it offers the three options listed in createItems.
void TformPentrova::createRibbon()
{
    constexpr auto small = gui::ButtonSize::Small;
    // The ribbon is made first because the tab, the menus and finally the grid's popup are all
    // attached to it.
    m_ribbon = new gui::Ribbon(*m_manager);
    m_ribbon->setApplicationText("text.File");
    m_ribbon->setApplicationMenu(new gui::ApplicationMenu(
        *m_manager, "menuApplication",
        {"buttonNewFile", "-", "buttonOpenFile", "buttonAppendFile", "-", "buttonSaveFile", "buttonSaveFileAs"}));
    // Both items also stand in the application menu. An item can be linked from several places,
    // and its action and drop-down are still defined once.
    m_ribbon->quickAccessToolBar().links().add({"buttonOpenFile", "buttonSaveFile"});

    // The groups below are added to this one tab, and the order of the calls gives their order.
    gui::RibbonTab &tab = m_ribbon->addTab("tabGroups", "text.Groups");
    // clang-format off
    tab.addGroup("barGroups", "text.Groups", {
        "buttonAddGroup", "buttonInsertGroup",
        "-", "buttonEditGroups", "buttonDeleteGroups",
        "-", {"buttonMoveGroupsUp", small}, {"buttonMoveGroupsDown", small}});
    // These two act on the lists inside groups, unlike the group commands before them, which act
    // on whole groups.
    tab.addGroup("barObjects", "text.Objects", {
        "buttonAddObjectsToGroups", "buttonRemoveObjectsFromGroups"});
    // Expanding and collapsing are offered here but not in the grid's menu.
    tab.addGroup("barTools", "text.Tools", {
        "buttonAssignColor",
        "-", {"buttonExpandTreeOneLevel", small}, {"buttonCollapseTreeOneLevel", small}});
    // Each of the three middle buttons covers one aspect of the objects: visibility, selection or
    // color. "buttonResetObjects" has a drop-down with an entry for each of them.
    tab.addGroup("barModel", "text.Model", {
        "buttonAutoView",
        "-", "buttonSetObjectsVisibility", "buttonSetObjectsSelection", "buttonSetObjectsColor",
        "-", "buttonResetObjects"});

    // The menu repeats the ribbon's groups by hand, so a command added above does not turn up here
    // by itself. Entries starting with a dash name no item: a bare one separates, and one with a
    // text key heads a section under the same caption as the ribbon group.
    const gui::LinkTable gridMenu{
        "-text.Groups", "buttonAddGroup", "buttonInsertGroup",
        "-", "buttonEditGroups", "buttonDeleteGroups",
        "-", "buttonMoveGroupsUp", "buttonMoveGroupsDown",
        "-text.Objects", "buttonAddObjectsToGroups", "buttonRemoveObjectsFromGroups",
        "-text.Tools", "buttonAssignColor",
        "-text.Model", "buttonSetObjectsVisibility", "buttonSetObjectsSelection", "buttonSetObjectsColor",
        "-", "buttonResetObjects"};
    // clang-format on
    new TdxPopup(m_grid, &m_manager->addMenu("popupGrid", gridMenu), m_ribbon);
}

// The main window's commands. When each is enabled is in action_states.cpp.
#include "platform/gui/actions.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"

namespace {

using Handler = std::function<void()>;

// Builds the table of the window's commands and hands it to gui::addActions(), which makes the
// actions that the rest of the window finds by name. command() and check() fill one row each, for
// a plain command and for one that can be checked. Inside createActions(), two lambdas build on
// them for rows that share a handler and differ in their arguments. A handler runs long after the
// table has gone, so it holds the window's pointer and copies of whatever else it needs.
gui::ActionRow command(const char *name, const char *caption, const char *icon, const char *shortcut, Handler handler)
{
    return {name, caption, ".hint", icon, shortcut, std::move(handler)};
}

// Checks have no shortcut. The handler may be left out, as for the three "keep" actions: these do
// nothing when clicked, and their checked state is there for the model commands to use.
gui::ActionRow check(const char *name, const char *caption, const char *icon, Handler handler = {})
{
    return {name, caption, ".hint", icon, "", std::move(handler), /*checkable=*/true};
}

} // namespace

// The name in a row is the key by which action(), actionStates() and the aspects below refer to
// it. It is plain text that the compiler can't check, so a renamed action must be renamed in those
// places too.
void TformPentrova::createActions()
{
    using namespace model_commands;
    // Each aspect ties a family of model commands to one split button and one "keep" check, both
    // by name. Showing and hiding share this one, so the check for visibility has no bearing on
    // selecting or colouring, which have aspects of their own.
    static constexpr Aspect visibility{"buttonSetObjectsVisibility", "actionKeepObjectsVisibility"};
    static constexpr Aspect selection{"buttonSetObjectsSelection", "actionKeepObjectsSelection"};
    static constexpr Aspect coloring{"buttonSetObjectsColor", "actionKeepObjectsColoring"};

    // Makes a row whose handler passes its own action name to runModelCommand() along with the
    // command and the aspect, so sixteen commands need no method of their own.
    const auto modelCommand = [this](const char *name, const char *caption, const char *icon, const char *shortcut,
                                     Command run, Aspect aspect) {
        // The parameters are captured by value because they are gone when this lambda returns. The
        // names inside them are pointers to string literals, which live as long as the program, so
        // copying the pointers is enough.
        return command(name, caption, icon, shortcut, [=, this] { runModelCommand(run, aspect, name); });
    };
    // The three options for showing, selecting and colouring share one handler, which learns from
    // the name which of them was clicked.
    const auto autoViewOption = [this](const char *name, const char *caption, const char *icon) {
        return check(name, caption, icon, [this, name] { autoViewOptionExecute(name); });
    };

    // The shortcuts of the model commands follow a pattern: Ctrl+R shows matching objects, Shift
    // turns that to non-matching ones, and Alt turns showing into hiding. T does the same for
    // selection and Y for colours. A new shortcut must not repeat one in use, since Qt triggers
    // neither action when a key is ambiguous. An index of -1 asks for a new group at the end,
    // while moveGroups() takes a step, -1 for up and 1 for down. Removing a colour is assigning
    // NoColor, so both commands share assignColor(). The reset commands are plain functions that
    // need nothing from the window.
    const std::vector<gui::ActionRow> rows{
        command("actionAddGroup", "text.AddGroupAction", "add-group", "Ctrl+G", [this] { m_editors.beginNew(-1); }),
        command("actionAddGroupFromSelection", "text.AddGroupFromSelectionAction", "add-group-from-selection",
                "Shift+Ctrl+G", [this] { m_plugin.addGroupFromSelection(-1); }),
        command("actionInsertGroup", "text.InsertGroupAction", "insert-group", "Ctrl+W",
                [this] { actionInsertGroupExecute(); }),
        command("actionInsertGroupFromSelection", "text.InsertGroupFromSelectionAction", "insert-group-from-selection",
                "Shift+Ctrl+W", [this] { actionInsertGroupFromSelectionExecute(); }),
        command("actionEditGroups", "text.EditGroupsAction", "edit", "Ctrl+E", [this] { actionEditGroupsExecute(); }),
        command("actionDeleteGroups", "text.DeleteGroupsAction", "delete", "Del",
                [this] { actionDeleteGroupsExecute(); }),
        command("actionMoveGroupsUp", "text.MoveGroupsUpAction", "move-up", "Ctrl+Up", [this] { moveGroups(-1); }),
        command("actionMoveGroupsDown", "text.MoveGroupsDownAction", "move-down", "Ctrl+Down",
                [this] { moveGroups(1); }),
        command("actionAddObjectsToGroups", "text.AddObjectsToGroupsAction", "add-objects", "Ctrl+M",
                [this] { actionAddObjectsToGroupsExecute(); }),
        command("actionRemoveObjectsFromGroups", "text.RemoveObjectsFromGroupsAction", "remove-objects", "Ctrl+Del",
                [this] { actionRemoveObjectsFromGroupsExecute(); }),
        modelCommand("actionShowMatchingObjects", "text.ShowMatchingObjectsAction", "show-matching", "Ctrl+R",
                     showMatching, visibility),
        modelCommand("actionShowNonMatchingObjects", "text.ShowNonMatchingObjectsAction", "show-non-matching",
                     "Shift+Ctrl+R", showNonMatching, visibility),
        modelCommand("actionHideMatchingObjects", "text.HideMatchingObjectsAction", "hide-matching", "Ctrl+Alt+R",
                     hideMatching, visibility),
        modelCommand("actionHideNonMatchingObjects", "text.HideNonMatchingObjectsAction", "hide-non-matching",
                     "Shift+Ctrl+Alt+R", hideNonMatching, visibility),
        modelCommand("actionSelectMatchingObjects", "text.SelectMatchingObjectsAction", "select-matching", "Ctrl+T",
                     selectMatching, selection),
        modelCommand("actionSelectNonMatchingObjects", "text.SelectNonMatchingObjectsAction", "select-non-matching",
                     "Shift+Ctrl+T", selectNonMatching, selection),
        modelCommand("actionUnselectMatchingObjects", "text.UnselectMatchingObjectsAction", "unselect-matching",
                     "Ctrl+Alt+T", unselectMatching, selection),
        modelCommand("actionUnselectNonMatchingObjects", "text.UnselectNonMatchingObjectsAction",
                     "unselect-non-matching", "Shift+Ctrl+Alt+T", unselectNonMatching, selection),
        command("actionResetObjects", "text.ResetObjectsAction", "reset", "Ctrl+Q", resetAll),
        command("actionResetObjectsVisibility", "text.ResetObjectsVisibilityAction", "reset-visibility", "Shift+Ctrl+Q",
                resetVisibility),
        command("actionResetObjectsSelection", "text.ResetObjectsSelectionAction", "reset-selection", "Ctrl+Alt+Q",
                resetSelection),
        command("actionResetObjectsColoring", "text.ResetObjectsColoringAction", "reset-coloring", "Shift+Ctrl+Alt+Q",
                resetColoring),
        check("actionKeepObjectsVisibility", "text.KeepObjectsVisibilityAction", "keep-visibility"),
        check("actionKeepObjectsSelection", "text.KeepObjectsSelectionAction", "keep-selection"),
        check("actionAutoView", "text.AutoViewAction", "auto-view", [this] { actionAutoViewExecute(); }),
        autoViewOption("actionAutoViewShowObjects", "text.AutoViewShowObjectsAction", "visibility"),
        autoViewOption("actionAutoViewSelectObjects", "text.AutoViewSelectObjectsAction", "selection"),
        command("actionAssignColor", "text.AssignColorAction", "assign-color", "Ctrl+K",
                [this] { actionAssignColorExecute(); }),
        command("actionRemoveColor", "text.RemoveColorAction", "remove-color", "Shift+Ctrl+K",
                [this] { assignColor(getSelectedOrCheckedNodes(), objects::NoColor); }),
        modelCommand("actionColorMatchingObjects", "text.ColorMatchingObjectsAction", "color-matching", "Ctrl+Y",
                     colorMatching, coloring),
        modelCommand("actionColorNonMatchingObjects", "text.ColorNonMatchingObjectsAction", "color-non-matching",
                     "Shift+Ctrl+Y", colorNonMatching, coloring),
        command("actionChooseNonMatchingObjectsColor", "text.ChooseNonMatchingObjectsColorAction", "choose-color", "",
                [this] { actionChooseNonMatchingObjectsColorExecute(); }),
        modelCommand("actionDiscolorMatchingObjects", "text.DiscolorMatchingObjectsAction", "discolor-matching",
                     "Ctrl+Alt+Y", discolorMatching, coloring),
        modelCommand("actionDiscolorNonMatchingObjects", "text.DiscolorNonMatchingObjectsAction",
                     "discolor-non-matching", "Shift+Ctrl+Alt+Y", discolorNonMatching, coloring),
        check("actionKeepObjectsColoring", "text.KeepObjectsColoringAction", "keep-coloring"),
        autoViewOption("actionAutoViewColorObjects", "text.AutoViewColorObjectsAction", "coloring"),
        command("actionNewFile", "text.NewFileAction", "new-file", "Ctrl+N", [this] { actionNewFileExecute(); }),
        command("actionOpenFile", "text.OpenFileAction", "open-file", "Ctrl+O", [this] { actionOpenFileExecute(); }),
        command("actionAppendFile", "text.AppendFileAction", "append-file", "Shift+Ctrl+O",
                [this] { actionAppendFileExecute(); }),
        command("actionSaveFile", "text.SaveFileAction", "save-file", "Ctrl+S", [this] { actionSaveFileExecute(); }),
        command("actionSaveFileAs", "text.SaveFileAsAction", "save-file-as", "Shift+Ctrl+S",
                [this] { actionSaveFileAsExecute(); }),
        command("actionExpandTreeOneLevel", "text.ExpandTreeOneLevelAction", "expand", "Ctrl+PgDn",
                [this] { setExpanded(m_tree.expandableNodes(), true); }),
        command("actionCollapseTreeOneLevel", "text.CollapseTreeOneLevelAction", "collapse", "Ctrl+PgUp",
                [this] { setExpanded(m_tree.collapsibleNodes(), false); }),
    };
    // The actions must be added before anyone asks for one by name, which the constructor itself
    // does when loadSettings() tints the button for the non-matching colour.
    gui::addActions(*this, rows);
}

// Which of the main window's actions are enabled.
#pragma once

#include "ui/main_window/chosen_nodes.h"

class GroupsTree;

struct WindowState {
    bool isRenaming = false; ///< the grid's cell editor is open
    bool hostHasSelection = false;
    bool hostHasModel = false;
};

struct ActionState {
    const char *action;
    bool enabled;
};

/// An action that is not among these is always enabled.
std::vector<ActionState> actionStates(const GroupsTree &tree, const ChoiceSummary &choice, WindowState window);

/// False when the groups already form a block at that end of the list.
bool canMoveGroups(const std::vector<GroupNode *> &groups, int step);

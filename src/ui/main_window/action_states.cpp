/*
 * Works out which of the main window's actions are enabled, from the tree, a summary of the chosen
 * rows and the window's state. It computes a few shared conditions first and then lists the
 * actions with their results, changing nothing itself. The caller applies the list by action name,
 * so the names must match those of the window's actions.
 */
#include "ui/main_window/action_states.h"

#include "ui/main_window/groups_tree.h"

#include <algorithm>
#include <set>

bool canMoveGroups(const std::vector<GroupNode *> &groups, int step)
{
    // Whichever has a neighbour in its way that stays behind can change places with it.
    const std::set<const Node *> moving(groups.begin(), groups.end());
    // For the rows A, B, C, D and a step of -1: moving A and B gives false, as A has nothing above
    // it and B has only A, which moves too. Moving A and C gives true, because B stays behind
    // above C. Just the sign of the step matters here; a step of 0 or an empty list gives false.
    return step != 0 && std::ranges::any_of(groups, [&](const GroupNode *group) {
               const Node *neighbour = step < 0 ? group->getPrevSibling() : group->getNextSibling();
               return neighbour && !moving.contains(neighbour);
           });
}

std::vector<ActionState> actionStates(const GroupsTree &tree, const ChoiceSummary &choice, WindowState window)
{
    const std::vector<GroupNode *> &groups = choice.groups;
    // An open cell editor disables all the actions below except expanding and collapsing, which
    // depend on the tree alone.
    const bool idle = !window.isRenaming;
    const bool takesSelection = idle && window.hostHasSelection;
    const bool reachesModel = idle && window.hostHasModel;
    // Text and object rows count here as well as group rows, so a single chosen object is enough.
    const bool appliesToModel = reachesModel && choice.rowCount() > 0;
    const bool hasListGroup = std::ranges::count(groups, Node::Type::ListGroup, &Node::getType) > 0;

    // Deleting needs at least one group that is not being edited. The test is also right for no
    // groups, since all_of is true for an empty list and so disables the action.
    return {
        {"actionAddGroup", idle},
        {"actionAddGroupFromSelection", takesSelection},
        {"actionInsertGroup", idle && groups.size() == 1},
        {"actionInsertGroupFromSelection", takesSelection && groups.size() == 1},
        {"actionEditGroups", idle && !groups.empty()},
        {"actionDeleteGroups", idle && !std::ranges::all_of(groups, &Node::getCurrentlyEdited)},
        {"actionMoveGroupsUp", idle && canMoveGroups(groups, -1)},
        {"actionMoveGroupsDown", idle && canMoveGroups(groups, 1)},
        {"actionAddObjectsToGroups", takesSelection && hasListGroup},
        {"actionRemoveObjectsFromGroups", idle && choice.hasListedObject},
        {"actionAssignColor", idle && choice.canAssignColor},
        {"actionRemoveColor", idle && choice.canRemoveColor},
        {"actionExpandTreeOneLevel", !tree.expandableNodes().empty()},
        {"actionCollapseTreeOneLevel", !tree.collapsibleNodes().empty()},
        {"actionShowMatchingObjects", appliesToModel},
        {"actionShowNonMatchingObjects", appliesToModel},
        {"actionHideMatchingObjects", appliesToModel},
        {"actionHideNonMatchingObjects", appliesToModel},
        {"actionSelectMatchingObjects", appliesToModel},
        {"actionSelectNonMatchingObjects", appliesToModel},
        {"actionUnselectMatchingObjects", appliesToModel},
        {"actionUnselectNonMatchingObjects", appliesToModel},
        {"actionColorMatchingObjects", appliesToModel},
        {"actionColorNonMatchingObjects", appliesToModel},
        {"actionDiscolorMatchingObjects", appliesToModel},
        {"actionDiscolorNonMatchingObjects", appliesToModel},
        {"actionResetObjects", reachesModel},
        {"actionResetObjectsVisibility", reachesModel},
        {"actionResetObjectsSelection", reachesModel},
    };
}

// The commands that insert, delete and move groups, and that change their lists of objects.
#include "controls/grids/qv_tree_grid.h"
#include "engine/model/group_manager.h"
#include "ui/common/gui_utils.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"

// The index is the group's place in the manager, not its grid row. There is none when the cursor
// is on a text or object row, and the insert commands then do nothing.
std::optional<int> TformPentrova::currentGroupIndex() const
{
    const auto *node = dynamic_cast<GroupNode *>(currentNode());
    return node ? std::optional(groups().getGroupIndex(node->getName())) : std::nullopt;
}

QStringList TformPentrova::chosenGroupNames()
{
    // Names stay usable when the tree replaces or deletes the nodes they were read from.
    QStringList names;
    for (const GroupNode *node : choice().groups)
        names << node->getName();
    return names;
}

void TformPentrova::checkAgain(const QStringList &names)
{
    // The nodes are marked first because the grid then takes its checks from them. The summary is
    // dropped last, as it may refer to earlier nodes.
    m_tree.setCheckedGroupNodes(names, true);
    m_grid->SetChecksFromNodes();
    m_choice.reset();
}

void TformPentrova::actionInsertGroupExecute()
{
    if (const std::optional<int> index = currentGroupIndex())
        m_editors.beginNew(*index);
}

void TformPentrova::actionInsertGroupFromSelectionExecute()
{
    if (const std::optional<int> index = currentGroupIndex())
        m_plugin.addGroupFromSelection(*index);
}

void TformPentrova::actionDeleteGroupsExecute()
{
    const QStringList names = chosenGroupNames();
    const char *question = names.size() > 1 ? "message.ConfirmDeleteGroups" : "message.ConfirmDeleteGroup";
    // The empty test must come first, since front() needs an element.
    if (names.isEmpty() || !gui_utils::askYesNoQuestion(this, question, names.front()))
        return;

    // A rename completed at this point could change one of the names already gathered.
    forceEditorsExit(/*cancel=*/true);
    bool deleted = false;
    for (const QString &name : names) {
        // Groups open in an editor window are left alone. The row goes before its group, to which
        // the node refers.
        if (!m_editors.windowOf(groups().getGroup(name)) && m_tree.deleteGroupNode(name))
            deleted |= groups().deleteGroup(name);
    }
    if (deleted) {
        post({Message::DataChanged});
        updateView();
    }
}

void TformPentrova::moveGroups(int step)
{
    const QStringList names = chosenGroupNames();
    if (names.isEmpty())
        return;
    // This is read before the view is rebuilt, which may lose the checks.
    const bool wereChecked = m_grid->IsChecked();
    // The manager and the tree each keep their own order, so both get the same names and step.
    groups().moveGroups(names, step);
    m_tree.moveGroupNodes(names, step);
    updateView();
    if (wereChecked)
        checkAgain(names);
    m_grid->select_node(m_tree.findGroupNode(names.front()));
    post({Message::DataChanged});
}

void TformPentrova::actionAddObjectsToGroupsExecute()
{
    const QStringList names = chosenGroupNames();
    const bool wereChecked = m_grid->IsChecked();
    for (const QString &name : names)
        m_plugin.addSelectedObjcetsToGroup(name);
    if (wereChecked)
        checkAgain(names);
}

void TformPentrova::actionRemoveObjectsFromGroupsExecute()
{
    const Nodes nodes = getSelectedOrCheckedNodes();
    // Names and ids are gathered before any change, so the removal does not depend on nodes that
    // are recreated on the way.
    std::vector<std::pair<QString, objects::ObjectIds>> removals;
    bool changesStoredGroup = false;
    for (const ChosenInGroup &chosen : splitByGroup(nodes)) {
        if (chosen.objectRows.empty())
            continue;
        removals.emplace_back(chosen.node->getName(), chosen.objectRowIds());
        // Only a change to a stored group needs confirming; what is removed within an open editor
        // window is not asked about.
        changesStoredGroup |= !chosen.node->getCurrentlyEdited();
    }
    if (changesStoredGroup) {
        const auto rows = castNodes<SingleObjectNode>(nodes);
        const char *question =
            rows.size() > 1 ? "message.ConfirmRemoveObjectsFromGroups" : "message.ConfirmRemoveObjectFromGroup";
        if (!gui_utils::askYesNoQuestion(this, question, rows.front()->getGuid(), removals.front().first))
            return;
    }

    forceEditorsExit(/*cancel=*/true);
    for (const auto &[name, ids] : removals) {
        const auto remove = [&ids = ids](model::Group &group) { return group.removeObjectsFromList(ids); };
        const model::Group *group = groups().getGroup(name);
        // The tree is refreshed only if the stored group changed. A group that is gone, one whose
        // editor took the change, and one where remove() returned false are all passed over.
        if (!group || changeInEditor(group, remove) || !remove(*groups().releaseGroup(name).group))
            continue;
        recreateGroupChildNodesOnTree(group, /*select=*/false);
        post({Message::DataChanged});
    }
}

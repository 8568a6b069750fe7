// The main window's side of the editor windows: opening them, and committing or dropping their copies.
#include "controls/grids/qv_tree_grid.h"
#include "engine/model/group_manager.h"
#include "platform/gui/icons.h"
#include "ui/common/gui_utils.h"
#include "ui/main_window/form_pentrova.h"

// Connects the editor windows to the main window and carries their results back into the document.
// An editor works on a copy of a group, or on a fresh one when there is no stored group. On
// closing with OK the name is checked, the objects are updated, and commitEdit() inserts the copy
// or swaps it for the stored group before the tree is renewed. Closing in another way leaves the
// stored group as it was.
void TformPentrova::initEditors()
{
    m_editors.onShowWindow = std::bind_front(&TformPentrova::multiEditManagerOnShowWindow, this);
    m_editors.onCloseWindow = std::bind_front(&TformPentrova::multiEditManagerOnCloseWindow, this);
    m_editors.onModelLoad = &TformEditGroup::onModelLoad;
    m_editors.onSelectionChange = &TformEditGroup::onSelectionChange;
}

void TformPentrova::actionEditGroupsExecute()
{
    for (const QString &name : chosenGroupNames())
        m_editors.beginEdit(groups().getGroup(name));
    setCurrentlyEditedGroupsOnTree();
    m_grid->Invalidate();
}

void TformPentrova::setCurrentlyEditedGroupsOnTree()
{
    for (GroupNode *node : m_tree.groupNodes()) {
        // This sets marks and doesn't clear them; a mark is removed when the editor closes.
        if (!node->getCurrentlyEdited() && m_editors.windowOf(node->getGroup()))
            node->setCurrentlyEdited(true);
    }
}

void TformPentrova::multiEditManagerOnShowWindow(TformEditGroup *window, EditManager::WindowInfo *info)
{
    if (info->storedGroup) {
        window->setWindowTitle(getText("text.EditGroup") + ": " + info->storedGroup->getName());
        window->setWindowIcon(gui::icon("edit"));
    } else {
        const bool appends = info->index < 0;
        window->setWindowTitle(getText(appends ? "text.AddNewGroup" : "text.InsertNewGroup"));
        window->setWindowIcon(gui::icon(appends ? "add-group" : "insert-group"));
        // The name goes into the copy before the window's updateView(), so that the new group is
        // shown with it.
        info->workingCopy->setName(groups().getUniqueGroupName(getText("text.NewGroup")));
        window->updateView();
    }
    post({Message::ActionsState, Message::StatusBar});
}

void TformPentrova::multiEditManagerOnCloseWindow(TformEditGroup *window, EditManager::WindowInfo *info,
                                                  CloseAction &action)
{
    // After a cancel, a new group has no stored group and so no row to unmark.
    const model::Group *shownGroup = info->storedGroup;
    if (window->ModalResult() == mrOk) {
        // Until the copy is stored, so that a failure loses nothing.
        const CloseAction wanted = std::exchange(action, CloseAction::None);
        if (!checkGroupName(window, info->workingCopy->getName(), info->storedGroup)) {
            post({Message::ActionsState});
            return;
        }
        // The pointer is taken now because commitEdit() moves the copy away. The group itself
        // stays at its address, and its row is found below by its possibly new name.
        shownGroup = info->workingCopy.get();
        info->workingCopy->updateObjects();
        action = wanted;
        commitEdit(*window, *info);
    }
    if (GroupNode *node = shownGroup ? m_tree.findGroupNode(shownGroup->getName()) : nullptr)
        node->setCurrentlyEdited(false);
    m_grid->Invalidate();
    post({Message::ActionsState, Message::StatusBar});
}

void TformPentrova::commitEdit(const TformEditGroup &window, EditManager::WindowInfo &info)
{
    forceEditorsExit(/*cancel=*/true);
    const model::Group *group = info.workingCopy.get();
    if (!info.storedGroup) {
        if (groups().insertGroup(info.index, std::move(info.workingCopy)))
            insertGroupOnTree(group, info.index);
        post({Message::DataChanged});
        return;
    }

    // Kept until its rows are replaced.
    std::unique_ptr<const model::Group> previous;
    {
        // The old group is swapped for the copy inside this block, so the released handle is gone
        // before the tree is renewed.
        auto released = groups().releaseGroup(info.storedGroup->getName());
        previous = std::exchange(released.group, std::move(info.workingCopy));
    }
    replaceGroupOnTree(previous.get(), group, /*select=*/true);
    // The rows have been replaced in any case, but the data counts as changed only if the editor
    // reports changes or the mode or name differs.
    if (window.hasChanges() || group->getSelectorMode() != previous->getSelectorMode() ||
        group->getName() != previous->getName())
        post({Message::DataChanged});
}

bool TformPentrova::checkGroupName(QWidget *owner, const QString &name, const model::Group *group) const
{
    const model::Group *namesake = groups().getGroup(name);
    if (name.isEmpty())
        gui_utils::showWarning(owner, "message.GroupNameCantBeEmpty");
    else if (namesake && namesake != group)
        gui_utils::showWarning(owner, "message.GroupNameIsNotUnique", name);
    else
        return true;
    return false;
}

bool TformPentrova::canCloseEditors(QWidget *owner) const
{
    const std::size_t count = m_editors.windows().size();
    return count == 0 ||
           gui_utils::askYesNoQuestion(owner, "message.ConfirmCancelPendingChanges", QString::number(count));
}

bool TformPentrova::changeInEditor(const model::Group *group, const std::function<bool(model::Group &)> &change)
{
    TformEditGroup *editor = m_editors.windowOf(group);
    if (!editor)
        return false;
    // The result of the change goes to the editor, which is brought forward even if nothing
    // changed.
    editor->dataWasChanged(change(*editor->getGroup()));
    editor->updateView();
    m_editors.activateWindow(group);
    return true;
}

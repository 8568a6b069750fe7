// What the host's events and the host's selection do to the groups.
#include "engine/model/selectors_file.h"
#include "ui/common/gui_utils.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"

namespace {

// True when addObjectsToList() reports more than zero. It serves both as a direct call and as the
// change handed to the form's editor.
bool addSelectedObjects(model::Group &group)
{
    objects::ObjectIds ids;
    objectsInfo.getSelectedObjects(ids);
    return group.addObjectsToList(ids) > 0;
}

} // namespace

void Plugin::setDocument(std::unique_ptr<SelectorsFile> document)
{
    // Editors and multi-edit windows are closed while the old document still exists; the
    // assignment below destroys it.
    if (m_form) {
        m_form->forceEditorsExit(/*cancel=*/true);
        m_form->getMultiEditManager().closeAll();
    }
    m_document = std::move(document);
}

void Plugin::addGroupFromSelection(int index)
{
    model::GroupManager &groups = m_document->groups;
    auto group =
        std::make_unique<model::Group>(predicate::Mode::List, groups.getUniqueGroupName(getText("text.NewGroup")));
    // The result is ignored on purpose of the flow: with nothing selected, the new group is
    // inserted all the same.
    addSelectedObjects(*group);
    // Taken before the move, which leaves the unique_ptr empty; the tree needs the pointer
    // afterwards.
    const model::Group *added = group.get();
    if (!groups.insertGroup(index, std::move(group)))
        return;
    dataWasChanged(true);
    if (m_form)
        m_form->insertGroupOnTree(added, index);
}

// An open editor gets the first chance to take the objects. Only when changeInEditor() declines
// are the editors cancelled and the document's own group changed. An unknown name does nothing.
void Plugin::addSelectedObjcetsToGroup(const QString &name)
{
    const model::Group *group = m_document->groups.getGroup(name);
    if (!group || (m_form && m_form->changeInEditor(group, addSelectedObjects)))
        return;
    if (m_form)
        m_form->forceEditorsExit(/*cancel=*/true);
    // Data is marked as changed only if something was added, while the tree node is rebuilt either
    // way.
    if (addSelectedObjects(*m_document->groups.releaseGroup(name).group))
        dataWasChanged(true);
    if (m_form)
        m_form->recreateGroupChildNodesOnTree(group, /*select=*/true);
}

void Plugin::updateGroupObjects()
{
    model::GroupManager &groups = m_document->groups;
    for (int index = 0; groups.isValidGroupIndex(index); ++index)
        groups.releaseGroup(index).group->updateObjects();
}

bool Plugin::on_can_clear_model()
{
    // Before the editors' question, whose Yes closes them: this one changes nothing.
    if (m_unreadEntry && m_unreadEntry->savedWithoutGroups &&
        !gui_utils::askYesNoWarning(hostWindow(), "message.DiscardGroupsKeptOutOfProject", {},
                                    gui_utils::DefaultAnswer::No))
        return false;
    if (m_form && !m_form->canCloseEditors(hostWindow()))
        return false;
    // Reached only when neither question stopped the clearing, so a refusal leaves these windows
    // open.
    if (m_form)
        m_form->getMultiEditManager().closeAll();
    return true;
}

void Plugin::on_selection_change()
{
    if (m_form)
        m_form->onSelectionChange();
}

void Plugin::on_property_change()
{
    m_modelData.onPropertyChange();
}

void Plugin::on_object_list_changed()
{
    followModelChange([this] {
        // Cleared first, so an update that reads cached model data cannot meet values from before
        // the change.
        m_modelData.clearCachedModelData();
        updateGroupObjects();
    });
}

// Runs an update between closing the editors and reloading the form. An exception is held back
// until onModelLoad() has run, so the form follows the model even after a failed update, and is
// shown last.
void Plugin::followModelChange(const std::function<void()> &update)
{
    if (m_form)
        m_form->forceEditorsExit(/*cancel=*/true);
    const std::exception_ptr failure = platform::failureOf(update);
    if (m_form)
        m_form->onModelLoad();
    if (failure)
        gui_utils::showException(hostWindow(), failure);
}

// What the host's events and the host's selection do to the groups.
#include "engine/model/selectors_file.h"
#include "ui/plugin.h"

void Plugin::setDocument(std::unique_ptr<SelectorsFile> document)
{
    m_document = std::move(document);
}

void Plugin::addGroupFromSelection(int index)
{
    model::GroupManager &groups = m_document->groups;
    auto group =
        std::make_unique<model::Group>(predicate::Mode::List, groups.getUniqueGroupName(getText("text.NewGroup")));
    objects::ObjectIds ids;
    objectsInfo.getSelectedObjects(ids);
    group->addObjectsToList(ids);
    if (groups.insertGroup(index, std::move(group)))
        dataWasChanged(true);
}

void Plugin::addSelectedObjcetsToGroup(const QString &name)
{
    objects::ObjectIds ids;
    objectsInfo.getSelectedObjects(ids);
    if (const auto released = m_document->groups.releaseGroup(name);
        released.group && released.group->addObjectsToList(ids) > 0)
        dataWasChanged(true);
}

void Plugin::updateGroupObjects()
{
    model::GroupManager &groups = m_document->groups;
    for (int index = 0; groups.isValidGroupIndex(index); ++index)
        groups.releaseGroup(index).group->updateObjects();
}

bool Plugin::on_can_clear_model()
{
    return true;
}

void Plugin::on_selection_change() {}

void Plugin::on_property_change()
{
    m_modelData.onPropertyChange();
}

void Plugin::on_object_list_changed()
{
    m_modelData.clearCachedModelData();
    updateGroupObjects();
}

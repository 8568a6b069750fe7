#include "engine/objects/model_data_holder.h"

#include "engine/objects/classification_records.h"
#include "engine/predicate/classification.h"
#include "engine/text/regex.h"
#include "platform/core/string_list.h"
#include "platform/core/text.h"

namespace {

void addAll(platform::StringList &list, const objects::TextSet &texts, int tag = 0)
{
    for (const QString &text : texts)
        list.add(text, tag);
}

bool accepts(ModelDataHolder::Filter filter, QStringView text)
{
    return !filter || filter->matchTextValue(text);
}

objects::TextSet namesOf(const objects::PropertyMap &properties, ModelDataHolder::Filter setFilter)
{
    objects::TextSet names;
    utils::repeatWhileExpressionsAreGivenUp([&] {
        names.clear();
        for (const auto &[key, property] : properties) {
            if (accepts(setFilter, property.set))
                names.insert(platform::fromWide(property.name));
        }
    });
    return names;
}

objects::TextSet setsOf(const objects::PropertyMap &properties)
{
    objects::TextSet sets;
    for (const auto &[key, property] : properties)
        sets.insert(platform::fromWide(property.set));
    return sets;
}

} // namespace

void ModelDataHolder::clearCachedModelData()
{
    *this = ModelDataHolder();
    predicate::Classification::resetIterator();
    objectsInfo.reloadObjects();
    onPropertyChange();
}

void ModelDataHolder::onPropertyChange()
{
    m_values.clear();
    objectsInfo.getAllProperties(m_properties);
    objectsInfo.getAllStyleProperties(m_styleProperties);
    objectsInfo.getAllStyleTypes(m_styleTypes);
}

const std::vector<viewer::Classification> &ModelDataHolder::getClassifications()
{
    if (m_classifications.empty())
        objectsInfo.getClassifications(m_classifications);
    return m_classifications;
}

const objects::MaterialSet &ModelDataHolder::getMaterials()
{
    if (m_materials.names.empty())
        objectsInfo.getAllMaterials(m_materials);
    return m_materials;
}

const objects::Values &ModelDataHolder::getPropertyValues(const QString &name, units::Type unit)
{
    const auto [entry, isNew] = m_values.try_emplace({name, unit}, unit);
    if (isNew)
        objectsInfo.getPropertyValues(entry->second, name);
    return entry->second;
}

void ModelDataHolder::loadPropertyNames(platform::StringList &list, int tag, Filter setFilter) const
{
    addAll(list, namesOf(m_properties, setFilter), tag);
}

void ModelDataHolder::loadStylePropertyNames(platform::StringList &list, int tag, Filter setFilter) const
{
    addAll(list, namesOf(m_styleProperties, setFilter), tag);
}

void ModelDataHolder::loadStyleTypesNames(platform::StringList &list, int tag, Filter typeFilter) const
{
    objects::TextSet names;
    utils::repeatWhileExpressionsAreGivenUp([&] {
        names.clear();
        for (const auto &[type, styles] : m_styleTypes) {
            if (accepts(typeFilter, type))
                names.insert(styles.begin(), styles.end());
        }
    });
    addAll(list, names, tag);
}

void ModelDataHolder::loadPropertySets(platform::StringList &list) const
{
    addAll(list, setsOf(m_properties));
}

void ModelDataHolder::loadStylePropertySets(platform::StringList &list) const
{
    addAll(list, setsOf(m_styleProperties));
}

void ModelDataHolder::loadStyleTypes(platform::StringList &list) const
{
    for (const auto &[type, styles] : m_styleTypes)
        list.add(type);
}

void ModelDataHolder::loadEntities(platform::StringList &list)
{
    if (m_entities.empty())
        objectsInfo.getAllEntities(m_entities);
    addAll(list, m_entities);
}

void ModelDataHolder::loadNames(platform::StringList &list)
{
    if (m_names.empty())
        objectsInfo.getAllNames(m_names);
    addAll(list, m_names);
}

void ModelDataHolder::loadMaterials(platform::StringList &list)
{
    addAll(list, getMaterials().names);
}

void ModelDataHolder::loadPropertyValues(platform::StringList &list, const QString &name, units::Type unit)
{
    for (const objects::Value &value : getPropertyValues(name, unit))
        list.add(platform::fromWide(value.getStringValue()));
}

void ModelDataHolder::loadClassificationNames(platform::StringList &list)
{
    for (const viewer::Classification &classification : getClassifications())
        list.add(objects::getClassificationFullName(classification));
}

void ModelDataHolder::loadClassificationReferences(const QString &classification, platform::StringList &list)
{
    const auto [entry, isNew] = m_references.try_emplace(hostNameOf(classification));
    if (isNew)
        objectsInfo.getClassificationReferences(entry->first, entry->second);
    referencesToStrings(entry->second, list);
}

QString ModelDataHolder::hostNameOf(const QString &classification)
{
    const auto &known = getClassifications();
    const auto found = std::ranges::find(known, classification, objects::getClassificationFullName);
    return found == known.end() ? classification : platform::fromWide(found->name);
}

void ModelDataHolder::referencesToStrings(const References &references, platform::StringList &list)
{
    for (const viewer::ClassificationReference &reference : references)
        list.add(objects::getReferenceFullName(reference));
}

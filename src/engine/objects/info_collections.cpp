// The names and values that occur in a model, gathered for the editor's lists.
#include "engine/objects/info.h"

#include "engine/objects/classification_records.h"
#include "engine/objects/material_set.h"
#include "engine/objects/property_collector.h"
#include "engine/objects/values.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"

#include <cmath>
#include <unordered_set>

namespace objects {
namespace {

/// Calls visit(id, style) for the first object of each type style; a style is shared by many objects.
template <class Visitor>
void forEachStyle(viewer::PluginId pluginId, const ObjectIds &ids, Visitor visit)
{
    std::unordered_set<viewer::Handle> seen;
    for (const ObjectId id : ids) {
        viewer::TypeStyle style;
        // insert().second is true only the first time a handle is met. Styles without a handle
        // cannot be told apart, so they are visited every time: the handles 5, 5, 0, 0 give visits
        // for the first, third and fourth object. Objects whose style cannot be read are left out.
        if (viewer::get_object_type_style2(pluginId, id, &style) && (!style.handle || seen.insert(style.handle).second))
            visit(id, style);
    }
}

// Expects an iterator that is already at its first row, and leaves it at the end. It does not stop
// at a match, because the same name can occur in more than one property set.
template <class Iterator>
void addValuesNamed(Values &values, const QString &name, Iterator &iterator)
{
    for (; !iterator.end(); iterator.next()) {
        if (platform::viewOf(iterator.row().name) == name)
            values.addValue(iterator.row());
    }
}

template <class Getter>
void collectTexts(TextSet &texts, const ObjectIds &ids, Getter textOf)
{
    texts.clear();
    for (const ObjectId id : ids) {
        const QStringView text = textOf(id);
        // fromRawData() wraps the text without copying it, which is enough for the lookup, so a
        // repeated text costs no allocation. What goes into the set is a real copy, since
        // entityView() reuses its buffer for the next object.
        if (!texts.contains(QString::fromRawData(text.data(), text.size())))
            texts.insert(text.toString());
    }
    // This holds for an empty id list too.
    if (texts.empty())
        texts.insert(QString());
}

std::vector<viewer::Material3> materialsOf(viewer::PluginId pluginId, ObjectId id)
{
    std::vector<viewer::Material3> materials;
    viewer::queryList(materials, viewer::get_object_materials3, pluginId, id);
    return materials;
}

QString joinedNames(const std::vector<viewer::Material3> &materials)
{
    QString text;
    // Comparing addresses tells the first material from the rest, so the separator stands only
    // between names: A, B and C give "A; B; C". Without materials the text stays empty.
    for (const viewer::Material3 &material : materials)
        text.append(&material == materials.data() ? "" : "; ").append(platform::viewOf(material.name));
    return text;
}

} // namespace

// Walks with the shared iterator, so a property walk that the caller has under way is lost.
void Info::getAllProperties(PropertyMap &map, const ObjectIds &ids)
{
    map.clear();
    PropertyCollector collector(map);
    for (const ObjectId id : ids)
        collector.addRows(properties(id));
}

void Info::getAllStyleProperties(PropertyMap &map, const ObjectIds &ids)
{
    map.clear();
    PropertyCollector collector(map);
    // Style properties are reached through an object but belong to its style, so one object for
    // each style handle is enough. This uses the shared style iterator and ends a walk in progress
    // on it.
    forEachStyle(m_pluginId, ids,
                 [&](ObjectId id, const viewer::TypeStyle &) { collector.addRows(styleProperties(id)); });
}

void Info::getAllStyleTypes(StyleTypeMap &map, const ObjectIds &ids) const
{
    map.clear();
    forEachStyle(m_pluginId, ids, [&](ObjectId, const viewer::TypeStyle &style) {
        // A style without a kind key is looked up with an empty key, not with a null pointer.
        const QString kind = platform::fromWide(viewer::get_text(m_pluginId, style.kindKey ? style.kindKey : ""));
        // The first style of a kind creates its set; styles of the same kind and name become one
        // entry.
        map[kind].insert(platform::fromWide(style.name));
    });
}

void Info::getAllEntities(TextSet &entities, const ObjectIds &ids) const
{
    collectTexts(entities, ids, [this](ObjectId id) { return entityView(id); });
}

void Info::getAllNames(TextSet &names, const ObjectIds &ids) const
{
    collectTexts(names, ids, [this](ObjectId id) { return nameView(id); });
}

void Info::getAllMaterials(MaterialSet &materials, const ObjectIds &ids) const
{
    materials.clear();
    // clear() does not touch the maximum, and one left from an earlier fill could be larger than
    // what is found now.
    materials.maxCount = 0;
    for (const ObjectId id : ids) {
        const std::vector<viewer::Material3> own = materialsOf(m_pluginId, id);
        // Materials are counted for each object by itself, repeated names included: objects with
        // 1, 3 and 2 materials give 3.
        materials.maxCount = std::max<std::uint32_t>(materials.maxCount, own.size());
        for (const viewer::Material3 &material : own) {
            materials.names.insert(platform::fromWide(material.name));
            if (!std::isnan(material.number)) // it would be taken for equal to every number
                materials.numbers.insert(material.number);
        }
    }
}

void Info::getPropertyValues(Values &values, const QString &name, const ObjectIds &ids)
{
    values.setPropertyName(name);
    values.clear();
    // An object adds one value for each row of that name, so it may add several or none.
    for (const ObjectId id : ids)
        addValuesNamed(values, name, properties(id));
}

void Info::getStylePropertyValues(Values &values, const QString &name, const ObjectIds &ids)
{
    values.setPropertyName(name);
    values.clear();
    // The values are gathered once for each style handle, not once for each object that uses the
    // style.
    forEachStyle(m_pluginId, ids,
                 [&](ObjectId id, const viewer::TypeStyle &) { addValuesNamed(values, name, styleProperties(id)); });
}

void Info::getGuidValues(Values &values, const ObjectIds &ids) const
{
    values.clear();
    for (const ObjectId id : ids) {
        // Objects without a guid add nothing, so no empty value stands for them.
        if (const QStringView guid = guidView(id); !guid.isEmpty())
            values.addValue(guid);
    }
}

void Info::getMaterials(Values &values, const ObjectIds &ids) const
{
    for (const ObjectId id : ids) {
        // The joined names make one value for the object. Their order counts: "A; B" and "B; A"
        // are different texts. Objects without materials are passed over, as they would otherwise
        // add an empty text.
        if (const auto materials = materialsOf(m_pluginId, id); !materials.empty())
            values.addValue(joinedNames(materials));
    }
}

QString Info::getMaterialString(ObjectId id) const
{
    // An object without materials gives an empty text here, while getMaterials() skips it.
    return joinedNames(materialsOf(m_pluginId, id));
}

void Info::getClassifications(std::vector<viewer::Classification> &classifications) const
{
    viewer::queryList(classifications, viewer::get_classifications, m_pluginId);
    // The loop takes the records by reference, because the texts are interned in the caller's list
    // itself.
    for (viewer::Classification &classification : classifications)
        internTexts(classification);
}

void Info::getClassificationReferences(const QString &name,
                                       std::vector<viewer::ClassificationReference> &references) const
{
    viewer::queryList(references, viewer::get_classification_references, m_pluginId, platform::wide(name));
    for (viewer::ClassificationReference &reference : references)
        internTexts(reference);
}

} // namespace objects

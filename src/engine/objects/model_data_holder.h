#pragma once

#include "engine/objects/info.h"
#include "engine/objects/material_set.h"
#include "engine/objects/values.h"

namespace platform {
class StringList;
}

namespace predicate {
class PredicateWithValue;
}

/// The names and values of the loaded model that the group editor offers, kept until the model changes.
class ModelDataHolder {
public:
    /// For a model load or a change of the object list. Also reloads objectsInfo.
    void clearCachedModelData();
    void onPropertyChange();

    const std::vector<viewer::Classification> &getClassifications();
    const objects::MaterialSet &getMaterials();
    /// The values of every property of that name, converted into the unit.
    const objects::Values &getPropertyValues(const QString &name, units::Type unit);

    // Each adds to the list, without clearing it. A null filter accepts everything.

    using Filter = const predicate::PredicateWithValue *;

    void loadPropertyNames(platform::StringList &list, int tag, Filter setFilter) const;
    void loadStylePropertyNames(platform::StringList &list, int tag, Filter setFilter) const;
    void loadStyleTypesNames(platform::StringList &list, int tag, Filter typeFilter) const;
    void loadPropertySets(platform::StringList &list) const;
    void loadStylePropertySets(platform::StringList &list) const;
    void loadStyleTypes(platform::StringList &list) const;
    void loadEntities(platform::StringList &list);
    void loadNames(platform::StringList &list);
    void loadMaterials(platform::StringList &list);
    void loadPropertyValues(platform::StringList &list, const QString &name, units::Type unit);
    void loadClassificationNames(platform::StringList &list);
    /// The classification goes by its full name, as loadClassificationNames() lists it, or by its bare name.
    void loadClassificationReferences(const QString &classification, platform::StringList &list);

    using References = std::vector<viewer::ClassificationReference>;
    static void referencesToStrings(const References &references, platform::StringList &list);

private:
    QString hostNameOf(const QString &classification);

    // Filled with every change.
    objects::PropertyMap m_properties;
    objects::PropertyMap m_styleProperties;
    objects::StyleTypeMap m_styleTypes;

    // Filled on first use.
    objects::TextSet m_entities;
    objects::TextSet m_names;
    objects::MaterialSet m_materials;
    std::vector<viewer::Classification> m_classifications;
    std::map<QString, References> m_references;
    std::map<std::pair<QString, units::Type>, objects::Values> m_values;
};

// The gateway between the engine and the host's model: object records, properties, matching and view actions.
#pragma once

#include "engine/objects/argb.h"
#include "engine/objects/id_index.h"
#include "engine/objects/property.h"
#include "engine/objects/property_iterator.h"

#include <functional>
#include <map>
#include <set>

namespace predicate {
class Color;
class Multi;
class Predicate;
class Selector;
} // namespace predicate

namespace objects {

struct MaterialSet;
class Values;

using TextSet = std::set<QString>;
/// From the localised kind of a type style to the names of the styles of that kind.
using StyleTypeMap = std::map<QString, TextSet>;

/// Empty until the first reloadObjects(). An unknown id gives an empty text, null or false. For the GUI thread only.
class Info {
public:
    explicit Info(viewer::PluginId pluginId);

    void setPluginId(viewer::PluginId pluginId);
    viewer::PluginId getPluginId() const { return m_pluginId; }

    /// Reads the ids anew; the records follow, all at once, when the first one is needed.
    void reloadObjects();
    void internalClearAllData();
    void internalGetAllObjects();

    // Objects. Records and views last until the next reload.

    /// In the host's order.
    const ObjectIds &allObjects() const { return m_ids; }
    void getAllObjects(ObjectIds &ids) const { ids = m_ids; }
    ObjectIds getChildren(ObjectId id) const;
    bool isValidObject(ObjectId id) const;

    QString getEntity(ObjectId id) const { return entityView(id).toString(); }
    QString getName(ObjectId id) const { return nameView(id).toString(); }
    QString getDescription(ObjectId id) const { return descriptionView(id).toString(); }
    QString getGuid(ObjectId id) const { return guidView(id).toString(); }

    /// The same without a copy. The entity's view lasts only until the next call.
    QStringView entityView(ObjectId id) const;
    QStringView nameView(ObjectId id) const;
    QStringView descriptionView(ObjectId id) const;
    QStringView guidView(ObjectId id) const;

    const viewer::ObjectInfo *getObjectInfo(ObjectId id) const;
    const viewer::ObjectInfo2 *getObjectInfo2(ObjectId id) const;
    std::vector<const viewer::ObjectInfo *> getObjectsInfo(const ObjectIds &ids) const;
    std::vector<const viewer::ObjectInfo2 *> getObjectsInfo2(const ObjectIds &ids) const;

    // Properties. There is one walk of each kind at a time.

    /// The shared iterator, at the object's first property. It reads rows in place: the way for loops over a model.
    property::FastIterator2 &properties(ObjectId id);
    property::FastStyleIterator &styleProperties(ObjectId id);

    /// The same walks with every row formatted and interned. Null at the end; valid until the next call.
    const Property *getFirstProperty(ObjectId id);
    const Property *getNextProperty(ObjectId id);
    const Property *getFirstStyleProperty(ObjectId id);
    const Property *getNextStyleProperty(ObjectId id);

    // What occurs in the model, or among the given objects. Each replaces what its first argument held.

    void getAllProperties(PropertyMap &map) { getAllProperties(map, m_ids); }
    void getAllProperties(PropertyMap &map, const ObjectIds &ids);
    void getAllStyleProperties(PropertyMap &map) { getAllStyleProperties(map, m_ids); }
    void getAllStyleProperties(PropertyMap &map, const ObjectIds &ids);
    void getAllStyleTypes(StyleTypeMap &map) const { getAllStyleTypes(map, m_ids); }
    void getAllStyleTypes(StyleTypeMap &map, const ObjectIds &ids) const;
    /// Both give one empty text rather than nothing.
    void getAllEntities(TextSet &entities) const { getAllEntities(entities, m_ids); }
    void getAllEntities(TextSet &entities, const ObjectIds &ids) const;
    void getAllNames(TextSet &names) const { getAllNames(names, m_ids); }
    void getAllNames(TextSet &names, const ObjectIds &ids) const;
    void getAllMaterials(MaterialSet &materials) const { getAllMaterials(materials, m_ids); }
    void getAllMaterials(MaterialSet &materials, const ObjectIds &ids) const;

    /// The values of every property of exactly that name, in whichever set.
    void getPropertyValues(Values &values, const QString &name) { getPropertyValues(values, name, m_ids); }
    void getPropertyValues(Values &values, const QString &name, const ObjectIds &ids);
    void getStylePropertyValues(Values &values, const QString &name) { getStylePropertyValues(values, name, m_ids); }
    void getStylePropertyValues(Values &values, const QString &name, const ObjectIds &ids);
    void getGuidValues(Values &values) const { getGuidValues(values, m_ids); }
    void getGuidValues(Values &values, const ObjectIds &ids) const;
    /// Adds, to what the values hold, the material string of each object that has materials.
    void getMaterials(Values &values) const { getMaterials(values, m_ids); }
    void getMaterials(Values &values, const ObjectIds &ids) const;
    /// The object's material names joined by "; ".
    QString getMaterialString(ObjectId id) const;

    /// The records' texts are interned.
    void getClassifications(std::vector<viewer::Classification> &classifications) const;
    void getClassificationReferences(const QString &name,
                                     std::vector<viewer::ClassificationReference> &references) const;

    // Matching.

    /// Leaves the result alone unless the selector's mode is Custom or List.
    void getObjects(ObjectIds &result, const predicate::Selector *selector) const;
    /// Sorted and without duplicates; for a negated predicate, the other objects in the host's order.
    void getMatchedObjects(ObjectIds &result, const predicate::Predicate *predicate) const;
    void getNotMatchedObjects(ObjectIds &result, const predicate::Predicate *predicate) const;
    /// The elements of a that are not in b, in a's order.
    static ObjectIds getDiffrence(const ObjectIds &a, const ObjectIds &b);
    ObjectIds getComplement(const ObjectIds &ids) const;

    // The view. Every change redraws it, unless an update bracket is open.

    void beginUpdate() { ++m_updateCount; }
    void endUpdate();
    void invalidateView() const;

    /// With resetOthers, every other object gets the opposite state.
    void showObjects(const ObjectIds &ids, bool visible, bool resetOthers) const;
    void selectObjects(const ObjectIds &ids, bool select, bool resetOthers) const;

    int getSelectedCount() const;
    void getSelectedObjects(ObjectIds &ids) const;
    ObjectIds getSelectedObjectsFrom(const ObjectIds &ids) const;
    /// The selected objects that are not among the given ones.
    ObjectIds getSelectedComplement(const ObjectIds &ids) const;

    /// NoColor and 0, or NoDisplayColor, remove the object's colour.
    void setObjectColor(ObjectId id, Argb color) const;
    void setObjectColor(ObjectId id, DisplayColor color, std::uint8_t alpha) const;
    void setObjectsColor(const ObjectIds &ids, Argb color) const;
    void setObjectsColor(const ObjectIds &ids, DisplayColor color, std::uint8_t alpha) const;
    /// The same without the redraw.
    void internalSetObjectColor(ObjectId id, Argb color) const;
    void internalSetObjectColor(ObjectId id, DisplayColor color, std::uint8_t alpha) const;

    // Colouring by predicate.

    using SetColorFunction = std::function<void(ObjectId, Argb)>;
    using RemoveColorFunction = std::function<void(viewer::PluginId, ObjectId, int kinds, int withChildren)>;

    /// The colour of the last child that is coloured, active and matches the object.
    static predicate::Color getPredicateObjectColor(ObjectId id, const predicate::Multi &multi);
    /// Recolours the whole model; a colour with WithChildren flows down to objects that have none of their own.
    void setPredicateObjectsColor(const predicate::Multi *multi) const;
    void setObjectsColorWithFunction(const predicate::Multi &multi, const SetColorFunction &setColor,
                                     const RemoveColorFunction &removeColor) const;

private:
    /// The host keeps two colours for an object.
    enum ColorKinds { MainColorKind = 1, DarkColorKind = 2, BothColorKinds = 3 };

    std::uint32_t positionOf(ObjectId id) const;
    template <class Record, class Query>
    const Record *recordOf(ObjectId id, std::vector<Record> &records, const Query &query) const;
    template <class Iterator>
    const Property *currentProperty(Iterator &iterator);
    ObjectIds match(const predicate::Predicate &predicate, bool negate) const;
    ObjectIds matchOnce(const predicate::Predicate &predicate, bool negate) const;

    viewer::PluginId m_pluginId;
    property::FastIterator2 m_propertyIterator;
    property::FastStyleIterator m_styleIterator;
    Property m_property;
    ObjectIds m_ids;
    bool m_idsAscend = true; ///< then they are searched in place, and m_positions is never built
    std::uint32_t m_updateCount = 0;

    // Filled on demand. The records run parallel to m_ids.
    mutable std::vector<viewer::ObjectInfo> m_records;
    mutable std::vector<viewer::ObjectInfo2> m_records2;
    mutable IdIndex m_positions;
    mutable std::uint32_t m_lastPosition = 0;
    mutable std::u16string m_entity;
};

/// Keeps an update bracket open for a scope, so that the view is redrawn once.
class UpdateScope {
public:
    explicit UpdateScope(Info &info)
        : m_info(info)
    {
        m_info.beginUpdate();
    }
    ~UpdateScope() { m_info.endUpdate(); }
    Q_DISABLE_COPY_MOVE(UpdateScope)

private:
    Info &m_info;
};

} // namespace objects

extern objects::Info objectsInfo;

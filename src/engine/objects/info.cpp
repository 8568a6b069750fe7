// The id list, the object records and the property walks.
#include "engine/objects/info.h"

#include "engine/objects/id_difference.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"

// Starts with a null plugin id and no object ids, so lookups find nothing until setPluginId() and
// then reloadObjects() have run.
objects::Info objectsInfo(nullptr);

namespace objects {
namespace {

constexpr int PropertyBaseLevel = 2;
constexpr int PropertyFlags = 2;
constexpr int StylePropertyFlags = 0;

} // namespace

Info::Info(viewer::PluginId pluginId)
    : m_pluginId(pluginId)
    , m_propertyIterator(pluginId, PropertyBaseLevel)
    , m_styleIterator(pluginId)
{
}

// Both iterators hold a plugin id of their own and have to follow. The ids and records already
// read stay those of the former model until reloadObjects().
void Info::setPluginId(viewer::PluginId pluginId)
{
    m_pluginId = pluginId;
    m_propertyIterator.setPluginId(pluginId);
    m_styleIterator.setPluginId(pluginId);
}

void Info::reloadObjects()
{
    // Clearing first drops the records even when the host returns the same ids;
    // internalGetAllObjects() alone would then keep the old ones.
    internalClearAllData();
    internalGetAllObjects();
}

void Info::internalClearAllData()
{
    // Assigning new containers gives their memory back, which clear() would not. m_lastPosition
    // may stay as it is, because positionOf() checks it against the current list before using it.
    m_ids = ObjectIds();
    m_records = std::vector<viewer::ObjectInfo>();
    m_records2 = std::vector<viewer::ObjectInfo2>();
    m_positions = IdIndex();
}

void Info::internalGetAllObjects()
{
    // Read into a local list, so that the old one is still there to compare with.
    ObjectIds ids;
    viewer::queryList(ids, viewer::get_all_objects, m_pluginId);
    // Records are found by position, so they cannot stay with another list.
    if (ids != m_ids)
        internalClearAllData();
    m_ids = std::move(ids);
    // An empty list counts as ascending, and so does one with equal neighbours.
    m_idsAscend = std::ranges::is_sorted(m_ids);
}

ObjectIds Info::getChildren(ObjectId id) const
{
    ObjectIds children;
    viewer::queryList(children, viewer::get_childs, m_pluginId, id);
    return children;
}

std::uint32_t Info::positionOf(ObjectId id) const
{
    // Nearly every lookup comes from a loop over the id list, and needs no search.
    for (const std::uint32_t position : {m_lastPosition, m_lastPosition + 1, 0u}) {
        // A loop that was at position 41 finds its next id with the second guess, 42. After a miss
        // m_lastPosition is NotFound, the largest value: it fails the size test, and adding 1
        // wraps to 0.
        if (position < m_ids.size() && m_ids[position] == id)
            return m_lastPosition = position;
    }
    if (m_idsAscend) {
        // lower_bound gives the first id that is not less, so the id itself still has to be
        // compared. In 3, 7, 9 a search for 8 stops at 9 and ends as NotFound.
        const auto found = std::ranges::lower_bound(m_ids, id);
        return m_lastPosition = found != m_ids.end() && *found == id ? found - m_ids.begin() : IdIndex::NotFound;
    }
    // Built by the first search that the guesses above do not answer. internalClearAllData()
    // empties it together with the ids, so it cannot describe another list.
    if (m_positions.empty())
        m_positions = IdIndex(m_ids);
    return m_lastPosition = m_positions.find(id);
}

template <class Record, class Query>
const Record *Info::recordOf(ObjectId id, std::vector<Record> &records, const Query &query) const
{
    // An empty vector means that the records were not read yet. One query then fills them for the
    // whole model, in the order of m_ids, which is what lets a position in the ids serve as a
    // position in the records.
    if (records.empty() && !m_ids.empty()) {
        records.resize(m_ids.size());
        query(m_pluginId, m_ids.data(), records.data(), static_cast<std::int32_t>(m_ids.size()));
    }
    const std::uint32_t position = positionOf(id);
    return position == IdIndex::NotFound ? nullptr : &records[position];
}

const viewer::ObjectInfo *Info::getObjectInfo(ObjectId id) const
{
    return recordOf(id, m_records, viewer::get_object_info);
}

const viewer::ObjectInfo2 *Info::getObjectInfo2(ObjectId id) const
{
    // These records are read apart from those of getObjectInfo(), so asking for names or entities
    // does not load them.
    return recordOf(id, m_records2, viewer::get_object_info2);
}

std::vector<const viewer::ObjectInfo *> Info::getObjectsInfo(const ObjectIds &ids) const
{
    // The result runs parallel to the given ids, with null in the place of an unknown one.
    std::vector<const viewer::ObjectInfo *> records(ids.size());
    std::ranges::transform(ids, records.begin(), [this](ObjectId id) { return getObjectInfo(id); });
    return records;
}

std::vector<const viewer::ObjectInfo2 *> Info::getObjectsInfo2(const ObjectIds &ids) const
{
    std::vector<const viewer::ObjectInfo2 *> records(ids.size());
    std::ranges::transform(ids, records.begin(), [this](ObjectId id) { return getObjectInfo2(id); });
    return records;
}

bool Info::isValidObject(ObjectId id) const
{
    const viewer::ObjectInfo *record = getObjectInfo(id);
    // Being in the id list is not enough: a record with a zero tag and no entity does not count as
    // an object.
    return record && (record->tag != 0 || record->entity);
}

QStringView Info::entityView(ObjectId id) const
{
    const viewer::ObjectInfo *record = getObjectInfo(id);
    // A string_view must not be made from a null pointer, so a missing record or entity becomes an
    // empty text.
    const std::string_view entity = record && record->entity ? record->entity : "";
    // The buffer grows but does not shrink, which spares allocations in loops. After a text of 12
    // characters one of 7 leaves 5 old ones behind it, so the view is cut to the new length.
    if (m_entity.size() < entity.size())
        m_entity.resize(entity.size());
    std::ranges::transform(entity, m_entity.begin(), platform::decodeWindows1250);
    return QStringView(m_entity).first(std::ssize(entity));
}

QStringView Info::nameView(ObjectId id) const
{
    const viewer::ObjectInfo *record = getObjectInfo(id);
    return platform::viewOf(record ? record->name : nullptr);
}

QStringView Info::descriptionView(ObjectId id) const
{
    const viewer::ObjectInfo *record = getObjectInfo(id);
    return platform::viewOf(record ? record->description : nullptr);
}

QStringView Info::guidView(ObjectId id) const
{
    const viewer::ObjectInfo2 *record = getObjectInfo2(id);
    return platform::viewOf(record ? record->guid : nullptr);
}

property::FastIterator2 &Info::properties(ObjectId id)
{
    // Restarts the one shared iterator, so a call inside a loop over another object's properties
    // breaks off that loop's walk.
    m_propertyIterator.begin(id, PropertyFlags);
    return m_propertyIterator;
}

property::FastStyleIterator &Info::styleProperties(ObjectId id)
{
    m_styleIterator.begin(id, StylePropertyFlags);
    return m_styleIterator;
}

template <class Iterator>
const Property *Info::currentProperty(Iterator &iterator)
{
    if (iterator.end())
        return nullptr;
    // Both kinds of walk write to this one member: a step through style properties also overwrites
    // the property last returned by the other walk.
    m_property = Property(iterator);
    return &m_property;
}

const Property *Info::getFirstProperty(ObjectId id)
{
    return currentProperty(properties(id));
}

const Property *Info::getNextProperty(ObjectId)
{
    // The id is not used; the walk goes on with the object that properties() or getFirstProperty()
    // began last.
    m_propertyIterator.next();
    return currentProperty(m_propertyIterator);
}

const Property *Info::getFirstStyleProperty(ObjectId id)
{
    return currentProperty(styleProperties(id));
}

const Property *Info::getNextStyleProperty(ObjectId)
{
    m_styleIterator.next();
    return currentProperty(m_styleIterator);
}

ObjectIds Info::getDiffrence(const ObjectIds &a, const ObjectIds &b)
{
    return idsWithout(a, b);
}

ObjectIds Info::getComplement(const ObjectIds &ids) const
{
    // Ids that are not in the model have no effect, and the result keeps the order of m_ids.
    return getDiffrence(m_ids, ids);
}

} // namespace objects

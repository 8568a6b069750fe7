// The host functions that read the model.
#include "host/exports/exports.h"

#include "platform/core/text.h"

namespace host::exports {
namespace {

/// One record for each id; an empty one for an id that names no object.
template <class Record, class Convert>
void describe(PluginId pid, const ObjectId *ids, Record *records, std::int32_t count, Convert convert)
{
    // Fills by position: for ids 5 and 99, of which only 5 exists, records[0] describes object 5
    // and records[1] is empty. With a null array or a count below 1 the loop ends before its first
    // step.
    with(pid, [&](Host &host) {
        for (std::int32_t i = 0; ids && records && i < count; ++i) {
            const Model::Object *object = host.model.find(ids[i]);
            // The empty record also overwrites whatever the caller's memory held before, so an
            // unknown id can't look like an object.
            records[i] = object ? convert(*object) : Record{};
        }
    });
}

} // namespace

extern "C" {

// A constant that does not depend on the plug-in, so even an unknown plug-in id gets it.
ObjectId get_all_objects_id(PluginId)
{
    return allObjectsId;
}

ObjectId get_selected_id(PluginId)
{
    return selectedObjectsId;
}

std::int32_t get_all_objects(PluginId pid, ObjectId *ids, std::int32_t capacity)
{
    return with(pid, [&](Host &host) { return answerList(host.model.objects(), ids, capacity, &Model::Object::id); });
}

std::int32_t get_childs(PluginId pid, ObjectId id, ObjectId *ids, std::int32_t capacity)
{
    // With three children, a null buffer gives 3; a buffer with capacity 2 gets the first two ids,
    // and the answer is 2.
    return with(pid, [&](Host &host) { return answerList(host.model.children(id), ids, capacity); });
}

void get_object_info(PluginId pid, const ObjectId *ids, ObjectInfo *records, std::int32_t count)
{
    describe(pid, ids, records, count, [](const Model::Object &object) {
        // The tag marks the record as describing an object even when the entity is null.
        return ObjectInfo{.name = object.name, .description = object.description, .entity = object.entity, .tag = 1};
    });
}

void get_object_info2(PluginId pid, const ObjectId *ids, ObjectInfo2 *records, std::int32_t count)
{
    describe(pid, ids, records, count, [](const Model::Object &object) { return ObjectInfo2{.guid = object.guid}; });
}

std::int32_t get_object_materials3(PluginId pid, ObjectId id, Material3 *records, std::int32_t capacity)
{
    return with(pid, [&](Host &host) {
        const Model::Object *object = host.model.find(id);
        const auto convert = [](const Model::Material &material) {
            return Material3{.name = material.name, .number = material.thickness};
        };
        // An unknown object answers 0, just like one without materials.
        return object ? answerList(object->materials, records, capacity, convert) : 0;
    });
}

std::int32_t get_object_properties2(PluginId pid, ObjectId id, std::int32_t, PropertySetData2 *rows,
                                    std::int32_t capacity)
{
    // The model gets the buffer directly, without answerList(), so propertyRows() itself has to
    // answer the total for a null buffer and keep within the capacity.
    return with(pid, [&](Host &host) { return host.model.propertyRows(id, rows, capacity); });
}

bool get_object_type_style2(PluginId pid, ObjectId id, TypeStyle *record)
{
    return with(pid, [&](Host &host) { return answerRecord(host.model.typeOf(id), record); });
}

std::int32_t get_type_style_properties(PluginId pid, Handle typeStyle, std::int32_t, PropertySetData *rows,
                                       std::int32_t capacity)
{
    return with(pid, [&](Host &host) { return host.model.typeRows(typeStyle, rows, capacity); });
}

std::int32_t get_classifications(PluginId pid, Classification *records, std::int32_t capacity)
{
    return with(pid, [&](Host &host) { return answerList(host.model.classifications(), records, capacity); });
}

std::int32_t get_classification_references(PluginId pid, WideText classification, ClassificationReference *records,
                                           std::int32_t capacity)
{
    return with(pid, [&](Host &host) {
        // The classification is chosen by its text here, and not by a handle as in
        // get_classification_data().
        return answerList(host.model.references(platform::viewOf(classification)), records, capacity);
    });
}

std::int32_t get_object_classification_references(PluginId pid, ObjectId id, ClassificationReference *records,
                                                  std::int32_t capacity)
{
    return with(pid, [&](Host &host) {
        const Model::Object *object = host.model.find(id);
        const auto convert = [&](ClassId reference) {
            // The object stores only ids of references, each of which is turned into a handle and
            // looked up. One that isn't found becomes an empty record, so the number written still
            // agrees with the total.
            return host.model.reference(Model::handleOf(reference)).value_or(ClassificationReference{});
        };
        return object ? answerList(object->references, records, capacity, convert) : 0;
    });
}

bool get_classification_data(PluginId pid, Handle handle, Classification *record)
{
    return with(pid, [&](Host &host) { return answerRecord(host.model.classification(handle), record); });
}

bool get_classification_reference_data(PluginId pid, Handle handle, ClassificationReference *record)
{
    // The parent in the record may be another reference or a classification, so a caller that
    // climbs the chain needs both this function and get_classification_data().
    return with(pid, [&](Host &host) { return answerRecord(host.model.reference(handle), record); });
}

} // extern "C"
} // namespace host::exports

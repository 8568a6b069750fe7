// Property sets and types.
#include "host/model/model.h"

#include <algorithm>

namespace host {

using viewer::RowKind;
using viewer::ValueType;

SetId Model::addPropertySet(const QString &name, const std::vector<Property> &properties)
{
    std::vector<Row> rows;
    rows.reserve(properties.size() + 1);
    appendRows(rows, {Property{.name = name, .kind = RowKind::Set}}, 1);
    appendRows(rows, properties, 2);
    m_sets.push_back(std::move(rows));
    return SetId(m_sets.size() - 1);
}

void Model::appendRows(std::vector<Row> &rows, const std::vector<Property> &properties, std::uint8_t level)
{
    for (const Property &property : properties) {
        Row &row = rows.emplace_back();
        if (property.valueType == ValueType::Text)
            row.text = intern(property.text);
        else
            row.number = property.number;
        row.name = m_texts.indexOf(unitsOf(property.name));
        row.unit = m_narrowTexts.indexOf(property.unit);
        row.level = level;
        row.kind = static_cast<std::uint32_t>(property.kind);
        row.valueType = static_cast<std::uint32_t>(property.valueType);
        appendRows(rows, property.members, level + 1);
    }
}

void Model::attach(ObjectId object, SetId set)
{
    at(object).sets.push_back(set);
}

void Model::addProperties(ObjectId object, const QString &set, const std::vector<Property> &properties)
{
    attach(object, addPropertySet(set, properties));
}

TypeId Model::addType(std::string_view kind, const QString &name, std::vector<SetId> sets)
{
    m_types.push_back({m_narrowTexts.intern(kind), intern(name), std::move(sets)});
    return TypeId(m_types.size());
}

void Model::setType(ObjectId object, TypeId type)
{
    at(object).type = type;
}

std::optional<viewer::TypeStyle> Model::typeOf(ObjectId id) const
{
    const Object *object = find(id);
    if (!object || object->type == TypeId::None)
        return std::nullopt;
    const auto number = static_cast<std::uintptr_t>(object->type);
    const Type &type = m_types[number - 1];
    return viewer::TypeStyle{
        .handle = reinterpret_cast<viewer::Handle>(number), .name = type.name, .kindKey = type.kind};
}

std::span<const SetId> Model::setsOf(viewer::Handle type) const
{
    const std::size_t index = reinterpret_cast<std::uintptr_t>(type) - 1;
    return index < m_types.size() ? m_types[index].sets : std::span<const SetId>();
}

template <class Record>
std::int32_t Model::copyRows(std::span<const SetId> sets, Record *records, std::int32_t capacity) const
{
    std::int32_t count = 0;
    for (const SetId set : sets) {
        const std::vector<Row> &rows = m_sets[static_cast<std::size_t>(set)];
        if (!records) {
            count += static_cast<std::int32_t>(rows.size());
            continue;
        }
        for (const Row row : rows) {
            if (count >= capacity)
                return count;
            // Field by field: clearing the unused half of each record would double the time of a query.
            viewer::PropertySetData *data = nullptr;
            if constexpr (std::is_same_v<Record, viewer::PropertySetData2>) {
                records[count].level = row.level;
                data = &records[count++].data;
            } else {
                data = &records[count++];
            }
            const bool isText = ValueType(row.valueType) == ValueType::Text;
            data->kind = RowKind(row.kind);
            data->name = m_texts[row.name];
            data->valueType = ValueType(row.valueType);
            data->text = isText ? row.text : nullptr;
            data->number = isText ? 0 : row.number;
            data->unit = m_narrowTexts[row.unit];
        }
    }
    return count;
}

std::int32_t Model::propertyRows(ObjectId id, viewer::PropertySetData2 *rows, std::int32_t capacity) const
{
    const Object *object = find(id);
    return object ? copyRows(object->sets, rows, capacity) : 0;
}

std::int32_t Model::typeRows(viewer::Handle type, viewer::PropertySetData *rows, std::int32_t capacity) const
{
    return copyRows(setsOf(type), rows, capacity);
}

std::int32_t Model::typeRows(viewer::Handle type, viewer::PropertySetData2 *rows, std::int32_t capacity) const
{
    return copyRows(setsOf(type), rows, capacity);
}

} // namespace host

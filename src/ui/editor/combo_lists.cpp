/*
 * Fills the lists behind the combos for a predicate's type, operation and value. Type lists carry
 * the predicate type as the tag of each entry, and findComboTypeItemIndex uses tag and text to
 * find the entry of an existing predicate. Value lists come from the model: addValues chooses the
 * loader by the row's type and, for names within a set or references within a classification,
 * passes on the part above.
 */
#include "ui/editor/combo_lists.h"

#include "engine/objects/model_data_holder.h"
#include "engine/predicate/conversion.h"
#include "engine/predicate/type_table.h"
#include "engine/predicate/value_predicates.h"
#include "engine/text/text_source.h"
#include "platform/core/string_list.h"
#include "ui/editor/predicate_node.h"
#include "ui/editor/type_change.h"

using namespace predicate;

namespace combo_lists {
namespace {

/// The set of a name, the classification of a reference. Null for a first part and for a member of a group.
const PredicateWithValue *partAbove(const PredicateNode &row)
{
    // The sibling before a member of a group is another member and not a part of the same
    // predicate, so it must not narrow the values.
    const PredicateNode *above = row.isMember() ? nullptr : row.getPrevSibling();
    return above ? PredicateWithValue::cast(above->predicate) : nullptr;
}

} // namespace

void addStandardTypesToCombo(platform::StringList &types)
{
    for (const Type type : {Type::Entity, Type::Property, Type::Style, Type::StyleProperty, Type::Name,
                            Type::Description, Type::Material, Type::Classification, Type::Or, Type::And})
        types.add(engine::getText(findTypeRow(type)->textKey), static_cast<qintptr>(type));
}

void addPropertiesToCombo(platform::StringList &types, const ModelDataHolder &model)
{
    // Every name gets the same tag, so only the text tells these entries apart.
    model.loadPropertyNames(types, static_cast<int>(Type::SimpleProperty), nullptr);
}

int findComboTypeItemIndex(const platform::StringList &types, const Predicate &predicate)
{
    for (int index = 0; index < types.count(); ++index) {
        // The text is passed along with the tag because property entries share one tag. The first
        // match wins.
        if (type_change::isOfType(predicate, static_cast<Type>(types.tag(index)), types.at(index)))
            return index;
    }
    return -1;
}

QStringList operations(bool onlyStrings)
{
    // Relies on the numeric order of Operation: it starts at 0 without gaps, and the operations
    // for strings come first, up to and including RegularExpression. Inserting or moving a value
    // shifts the indexes of the combo.
    const Operation last = onlyStrings ? Operation::RegularExpression : Operation::LowerEqual;
    QStringList texts;
    for (int index = 0; index <= static_cast<int>(last); ++index)
        texts << conversion::getOperationString(static_cast<Operation>(index));
    return texts;
}

void addValues(platform::StringList &values, const PredicateNode &row, ModelDataHolder &model)
{
    const PredicateWithValue *filter = partAbove(row);
    switch (row.type) {
    case Type::Entity:
        return model.loadEntities(values);
    case Type::SimpleProperty:
        // The cast is unchecked and holds only while the row's type agrees with the class of its
        // predicate.
        return model.loadPropertyValues(values, static_cast<const SimpleProperty *>(row.predicate)->name,
                                        units::Type::Unknown);
    case Type::Name:
        return model.loadNames(values);
    case Type::Material:
        return model.loadMaterials(values);
    case Type::PropertySet:
        return model.loadPropertySets(values);
    case Type::PropertyName:
        // These entries are values and not types, so their tag is 0 instead of a predicate type.
        return model.loadPropertyNames(values, 0, filter);
    case Type::StyleTypeSet:
        return model.loadStyleTypes(values);
    case Type::StyleTypeName:
        return model.loadStyleTypesNames(values, 0, filter);
    case Type::StylePropertySet:
        return model.loadStylePropertySets(values);
    case Type::StylePropertyName:
        return model.loadStylePropertyNames(values, 0, filter);
    case Type::ClassificationName:
        return model.loadClassificationNames(values);
    case Type::ClassificationReference:
        // Without a classification above, the loader gets an empty name.
        return model.loadClassificationReferences(filter ? filter->getValue() : QString(), values);
    default:
        return;
    }
}

} // namespace combo_lists

/*
 * Keeps one constant row for each predicate type, with its tag, its text key and the functions
 * that create and copy its class. Code that knows only a type number or a base reference gets the
 * right class through these pointers. The rows stand in the order of the types, because
 * findTypeRow() uses the type as an index; a new type needs its row at the same place.
 */
#include "engine/predicate/type_table.h"

#include "engine/predicate/classification.h"
#include "engine/predicate/property.h"
#include "engine/predicate/selector.h"
#include "engine/predicate/style.h"

#include <algorithm>
#include <array>

namespace predicate {
namespace {

// The constructor arguments are template arguments, so that each combination is a plain function
// whose address fits into a row. Or and And differ only in this.
template <class Class, auto... arguments>
std::unique_ptr<Predicate> createAs()
{
    return std::make_unique<Class>(arguments...);
}

// copyFrom() is not virtual, so the class has to be named here. The cast checks nothing: the
// original must be of this class, as it is when the row was found by its getType().
template <class Class>
std::unique_ptr<Predicate> copyAs(const Predicate &original)
{
    auto copy = std::make_unique<Class>();
    // Only this copyFrom() is told whether to take the list along; a copy made here is a full one.
    if constexpr (std::is_same_v<Class, Selector>)
        copy->copyFrom(static_cast<const Class &>(original), /*withList=*/true);
    else
        copy->copyFrom(static_cast<const Class &>(original));
    return copy;
}

template <class Class, auto... arguments>
constexpr TypeRow row(Type type, QStringView tag, const char *textKey, bool ownerReadsIt = false)
{
    return {type, tag, textKey, createAs<Class, arguments...>, copyAs<Class>, ownerReadsIt};
}

// Lets the rows below say by name what their last argument means.
constexpr bool ownerReadsIt = true;

// A tag alone does not settle the type: "Name" stands in two rows, told apart by ownerReadsIt, and
// "Bool" stands for both Or and And.
constexpr std::array rows{
    row<Predicate>(Type::None, u"", nullptr),
    row<Property>(Type::Property, u"Property", "text.Property"),
    row<Style>(Type::Style, u"Style", "text.Style"),
    row<StyleProperty>(Type::StyleProperty, u"StyleProperty", "text.StyleProperty"),
    row<Classification>(Type::Classification, u"Classification", "text.Classification"),
    row<List>(Type::List, u"List", nullptr),
    row<Bool, Bool::BoolType::Or>(Type::Or, u"Bool", "text.OR"),
    row<Bool, Bool::BoolType::And>(Type::And, u"Bool", "text.AND"),
    row<Include>(Type::Include, u"Include", "text.Include"),
    row<Exclude>(Type::Exclude, u"Exclude", "text.Exclude"),
    row<Selector>(Type::Selector, u"Selector", nullptr),
    row<Entity>(Type::Entity, u"Entity", "text.Entity"),
    row<SimpleProperty>(Type::SimpleProperty, u"SimpleProperty", nullptr),
    row<Name>(Type::Name, u"Name", "text.Name"),
    row<Description>(Type::Description, u"Description", "text.Description"),
    row<Material>(Type::Material, u"Material", "text.Material"),
    row<PropertyName>(Type::PropertyName, u"Name", "text.Name", ownerReadsIt),
    row<PropertyValue>(Type::PropertyValue, u"Value", "text.Value", ownerReadsIt),
    row<PropertySet>(Type::PropertySet, u"Set", "text.Set", ownerReadsIt),
    row<StyleTypeName>(Type::StyleTypeName, u"StyleTypeName", "text.StyleTypeName"),
    row<StyleTypeSet>(Type::StyleTypeSet, u"StyleTypeSet", "text.StyleTypeSet"),
    row<StylePropertyName>(Type::StylePropertyName, u"StyleName", "text.StyleName", ownerReadsIt),
    row<StylePropertyValue>(Type::StylePropertyValue, u"StyleValue", "text.StyleValue", ownerReadsIt),
    row<StylePropertySet>(Type::StylePropertySet, u"StyleSet", "text.StyleSet", ownerReadsIt),
    row<ClassificationName>(Type::ClassificationName, u"ClassificationName", "text.Name"),
    row<ClassificationReference>(Type::ClassificationReference, u"ClassificationReference", "text.Reference"),
};
// With 26 rows the last type has to be 25, so a row left out in the middle or two rows swapped
// stop the build.
static_assert(std::ranges::is_sorted(rows, {}, &TypeRow::type) && rows.back().type == Type{rows.size() - 1});

} // namespace

std::span<const TypeRow> typeTable()
{
    return rows;
}

const TypeRow *findTypeRow(Type type)
{
    // As an unsigned number a negative type would be huge, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < rows.size() ? &rows[index] : nullptr;
}

} // namespace predicate

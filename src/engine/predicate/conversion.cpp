/*
 * Translates the predicate enumerations to and from their names in files. Types go through the
 * type table. Modes and operations go through arrays where a name's position is its enum value, so
 * a new enumerator needs its name at the same position here.
 */
#include "engine/predicate/conversion.h"

#include "engine/predicate/type_table.h"

#include <algorithm>

namespace predicate::conversion {
namespace {

// Each in the order of its enumeration.
constexpr QStringView modeNames[] = {u"All", u"Active", u"Selected", u"Visible", u"Custom", u"List"};
constexpr QStringView operationNames[] = {
    u"Any",    u"Equal",     u"NotEqual",          u"Match",   u"NotMatch",     u"StartsWith", u"EndsWith",
    u"SameAs", u"NotSameAs", u"RegularExpression", u"Greater", u"GreaterEqual", u"Lower",      u"LowerEqual",
};

template <class Enum>
QString nameOf(Enum value, std::span<const QStringView> names)
{
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index].toString() : QString();
}

template <class Enum>
Enum valueOf(QStringView name, std::span<const QStringView> names)
{
    const auto found = std::ranges::find(names, name);
    // "Match" is found at position 3, which is Operation::Match. An unknown name gives the value
    // 0, which is All for a mode and Any for an operation.
    return found == names.end() ? Enum{} : static_cast<Enum>(found - names.begin());
}

} // namespace

QString typeToString(Type type)
{
    const TypeRow *row = findTypeRow(type);
    return row ? row->tag.toString() : QString();
}

Type stringToType(QStringView text)
{
    for (const TypeRow &row : typeTable()) {
        if (row.tag == text && !row.ownerReadsIt)
            return row.type;
    }
    return Type::None;
}

QString modeToString(Mode mode)
{
    return nameOf(mode, modeNames);
}

Mode stringToMode(QStringView text)
{
    return valueOf<Mode>(text, modeNames);
}

QString operationToString(Operation operation)
{
    return nameOf(operation, operationNames);
}

Operation stringToOperation(QStringView text)
{
    return valueOf<Operation>(text, operationNames);
}

bool isStringOperation(Operation operation)
{
    // Rests on the declaration order: Any to NotMatch are 0 to 4, so StartsWith, at 5, and those
    // after it give false.
    return operation <= Operation::NotMatch;
}

} // namespace predicate::conversion

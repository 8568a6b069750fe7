/*
 * Sorts a list of object ids by a text in the records that belong to them. The constructor pairs
 * each id with its two records; sort() then picks a comparison, reorders the pairs and writes the
 * ids back into the caller's list. The pairs keep their order between calls, so sorting by Name
 * and then by Entity leaves the names in order within equal entities.
 */
#include "ui/editor/sorter.h"

#include <algorithm>
#include <type_traits>

namespace {

template <class Character>
int folded(Character character)
{
    // Made unsigned first, or a plain char above 127 could turn negative and sort before the
    // letters.
    const int code = static_cast<std::make_unsigned_t<Character>>(character);
    return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
}

template <class Character>
int compareTexts(const Character *a, const Character *b)
{
    static constexpr Character empty{};
    a = a ? a : &empty;
    b = b ? b : &empty;
    // The end of b needs no test: its zero differs from a nonzero *a. "Wall" against "wallet"
    // stops at 0 and 'e' and gives -101.
    while (*a != 0 && folded(*a) == folded(*b)) {
        ++a;
        ++b;
    }
    return folded(*a) - folded(*b);
}

template <auto record, auto text>
int compareBy(const Sorter::Struct &a, const Sorter::Struct &b)
{
    const auto textOf = [](const Sorter::Struct &object) { return object.*record ? object.*record->*text : nullptr; };
    return compareTexts(textOf(a), textOf(b));
}

} // namespace

Sorter::Sorter(objects::ObjectIds &ids, const std::vector<const viewer::ObjectInfo *> &infos,
               const std::vector<const viewer::ObjectInfo2 *> &infos2)
    : m_ids(ids)
{
    m_records.reserve(ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index)
        m_records.push_back({ids[index], infos.at(index), infos2.at(index)});
}

Sorter::Compare Sorter::selectCompareFunction(SortBy sortBy)
{
    switch (sortBy) {
    case SortBy::Entity:
        return compareBy<&Struct::info, &viewer::ObjectInfo::entity>;
    case SortBy::Name:
        return compareBy<&Struct::info, &viewer::ObjectInfo::name>;
    case SortBy::Description:
        return compareBy<&Struct::info, &viewer::ObjectInfo::description>;
    case SortBy::Guid:
        return compareBy<&Struct::info2, &viewer::ObjectInfo2::guid>;
    default:
        return nullptr;
    }
}

void Sorter::sort(SortBy sortBy, bool ascending)
{
    const Compare compare = selectCompareFunction(sortBy);
    if (!compare)
        return;
    // Descending turns the test round instead of reversing the result, so equal texts keep their
    // order both ways.
    std::ranges::stable_sort(
        m_records, [=](const Struct &a, const Struct &b) { return ascending ? compare(a, b) < 0 : compare(a, b) > 0; });
    std::ranges::transform(m_records, m_ids.begin(), &Struct::id);
}

#include "engine/objects/string_pool.h"

#include "foundation/text/hashes.h"

QV::StringPool StringPool(0x200000);

namespace QV {

const char16_t *StringPool::alloc(const char16_t *text, std::ptrdiff_t length)
{
    return alloc(length < 0 || !text ? QStringView(text) : QStringView(text, length));
}

const char16_t *StringPool::alloc(QStringView text)
{
    static constexpr char16_t empty[] = u"";
    if (text.isEmpty())
        return empty;

    const std::uint64_t hash = calc_hash64(text);
    for (auto [entry, last] = m_texts.equal_range(hash); entry != last; ++entry) {
        if (entry->second == text)
            return entry->second.utf16();
    }
    const char16_t *copy = strdup(text.utf16(), text.size());
    m_texts.emplace(hash, QStringView(copy, text.size()));
    return copy;
}

void StringPool::clear()
{
    m_texts.clear();
    free_it();
}

} // namespace QV

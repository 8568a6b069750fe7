#pragma once

#include "engine/objects/memory_pool.h"

#include <QStringView>

#include <unordered_map>

namespace QV {

/// Keeps one copy of each distinct text, so that equal texts have equal addresses.
class StringPool : public MemoryPool {
public:
    using MemoryPool::MemoryPool;

    /// The zero-terminated copy, valid until clear(). Null counts as empty; a length of -1 means up to the zero.
    const char16_t *alloc(const char16_t *text, std::ptrdiff_t length = -1);
    const char16_t *alloc(QStringView text);

    void clear();

private:
    std::unordered_multimap<std::uint64_t, QStringView> m_texts; ///< by hash
};

} // namespace QV

/// Serves the whole engine and is never emptied.
extern QV::StringPool StringPool;

/*
 * Cuts pieces of memory one after another from the newest chunk, without padding between them, and
 * opens a new chunk when a piece does not fit. Pieces are not freed singly: free_it() releases all
 * chunks, while reset() only forgets them, so that their memory stays allocated.
 */
#include "engine/objects/memory_pool.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace QV {

MemoryPool::MemoryPool(std::size_t chunkSize)
    : m_chunkSize(chunkSize)
{
}

void *MemoryPool::alloc(std::size_t bytes)
{
    // After free_it() m_used is out of date, so the test for an empty list has to come first.
    if (m_chunks.empty() || m_used + bytes >= m_chunkSize)
        allocate_chunk(bytes);
    std::byte *memory = m_chunks.back().get() + m_used;
    m_used += bytes;
    return memory;
}

void MemoryPool::allocate_chunk(std::size_t bytes)
{
    m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(std::max(m_chunkSize, bytes)));
    m_used = 0;
}

const char16_t *MemoryPool::strdup(const char16_t *text, std::ptrdiff_t length)
{
    const std::size_t count = length < 0 ? std::char_traits<char16_t>::length(text) : length;
    auto *copy = static_cast<char16_t *>(alloc((count + 1) * sizeof(char16_t)));
    *std::copy_n(text, count, copy) = 0;
    return copy;
}

void MemoryPool::free_it()
{
    m_chunks.clear();
}

void MemoryPool::reset()
{
    for (auto &chunk : m_chunks)
        std::ignore = chunk.release();
    m_chunks.clear();
}

} // namespace QV

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace QV {

/// A bump allocator: memory comes from large chunks and is given back all at once.
class MemoryPool {
public:
    explicit MemoryPool(std::size_t chunkSize);

    /// Aligned no better than the sizes asked for so far make it.
    void *alloc(std::size_t bytes);
    /// Goes on in a new chunk with room for at least that many bytes.
    void allocate_chunk(std::size_t bytes);
    /// A zero-terminated copy; a length of -1 means up to the text's own zero.
    const char16_t *strdup(const char16_t *text, std::ptrdiff_t length = -1);

    void free_it();
    /// Forgets the chunks without freeing them, so that what was handed out stays valid for good.
    void reset();

private:
    std::size_t m_chunkSize;
    std::size_t m_used = 0; ///< of the last chunk
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
};

} // namespace QV

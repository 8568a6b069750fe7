/*
 * Copies, joins and duplicates zero-terminated texts, and allocates raw blocks. The bounded forms
 * rest on join(), whose size counts the terminator, so a text that is too long is cut yet still
 * terminated. Duplicates are returned in owning pointers; null text parts are skipped.
 */
#include "foundation/text/text_copy.h"

#include "foundation/text/text_edit.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

template <class Char>
Char *join(Char *target, std::size_t size, std::initializer_list<const Char *> parts)
{
    // With no room even for the terminator, the target is not touched.
    if (size == 0)
        return target;
    std::size_t length = 0;
    for (const Char *part : parts) {
        // With size 4, "ab" and "cd" give "abc", as one place stays free for the terminator. The
        // target may be the first part, as in str_n_cat(): its characters are then written onto
        // themselves.
        while (length + 1 < size && part && *part)
            target[length++] = *part++;
    }
    target[length] = 0;
    return target;
}

template <class Char>
Char *copyPadded(Char *target, const Char *source, std::size_t size)
{
    // Everything behind the text is zeroed too: "ab" in a size of 6 is followed by four zeros, so
    // no old content remains.
    if (size > 0)
        std::fill(target + std::char_traits<Char>::length(join(target, size, {source})), target + size, Char());
    return target;
}

template <class Char>
std::unique_ptr<Char[]> duplicate(const Char *text)
{
    if (!text)
        return nullptr;
    // Counting the terminator makes copy_n() bring it along.
    const std::size_t size = std::char_traits<Char>::length(text) + 1;
    auto copy = std::make_unique_for_overwrite<Char[]>(size);
    std::copy_n(text, size, copy.get());
    return copy;
}

HeapBlock tryAllocate(std::size_t size)
{
    // Gives null instead of throwing, which malloc_max() needs in order to try a smaller size. The
    // text duplicates throw std::bad_alloc.
    return HeapBlock(new (std::nothrow) std::byte[size]);
}

} // namespace

char *str_n_cpy(char *target, const char *source, std::size_t size)
{
    return copyPadded(target, source, size);
}

char16_t *wcs_n_cpy(char16_t *target, const char16_t *source, std::size_t size)
{
    return copyPadded(target, source, size);
}

char *str_n_cat(char *target, const char *source, std::size_t size)
{
    return join<char>(target, size, {target, source});
}

char *str_n_cpycat(char *target, std::size_t size, std::initializer_list<const char *> parts)
{
    return join(target, size, parts);
}

char16_t *wcs_n_cpycat(char16_t *target, std::size_t size, std::initializer_list<const char16_t *> parts)
{
    return join(target, size, parts);
}

char *strcpycat(std::span<char> target, const char *a, const char *b)
{
    return join(target.data(), target.size(), {a, b});
}

char16_t *wcscpycat(std::span<char16_t> target, const char16_t *a, const char16_t *b)
{
    return join(target.data(), target.size(), {a, b});
}

char *strcpy_and_norm(char *target, const char *source, std::size_t size)
{
    // At size 0 nothing was written, so the target may lack a terminator and is not trimmed.
    return size > 0 ? trim(str_n_cpy(target, source, size)) : target;
}

char *str_copy_expand(char *target, const char *source, std::size_t width)
{
    // The target must hold width + 1 characters, because the terminator comes on top of the width.
    insert_spaces_at_end(str_n_cpy(target, source, width + 1), width + 1);
    return target;
}

HeapText str_dup(const char *text)
{
    return duplicate(text);
}

HeapWideText wcs_dup(const char16_t *text)
{
    return duplicate(text);
}

HeapText strdup_n_cpycat(std::initializer_list<const char *> parts)
{
    return strdup_n_cat(nullptr, parts);
}

// Takes over the given text and frees it on return, so the caller must go on with the result. Null
// without parts gives an empty text, not null.
HeapText strdup_n_cat(HeapText text, std::initializer_list<const char *> parts)
{
    std::string joined = text ? text.get() : "";
    for (const char *part : parts)
        joined += part ? part : "";
    return duplicate(joined.c_str());
}

HeapBlock memdup(const void *block, std::size_t size)
{
    HeapBlock copy = tryAllocate(size);
    if (copy && size > 0)
        std::memcpy(copy.get(), block, size);
    return copy;
}

HeapBlock malloc_max(std::uint32_t min, std::uint32_t max, std::uint32_t *size)
{
    // With min 300 and max 1000 it tries 1000, 500 and 250. The limit is tested after the attempt,
    // so the block may be smaller than min; *size holds the last size tried, even when the result
    // is null.
    for (*size = max;; *size /= 2) {
        HeapBlock block = tryAllocate(*size);
        if (block || *size <= min)
            return block;
    }
}

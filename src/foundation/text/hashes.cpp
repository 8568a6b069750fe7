/*
 * Folds texts and values into a running hash. The text functions go through addText(), which feeds
 * step() one character at a time and whose compile-time options say whether blanks are left out
 * and letters lowered. The result of one call can start the next. No mark is put between chained
 * texts, so "ab" then "c" hashes like "a" then "bc".
 */
#include "foundation/text/hashes.h"

#include "foundation/text/code_pages.h"

#include <bit>

namespace {

enum Options { Exact = 0, SkipBlanks = 1, IgnoreCase = 2 };

template <class Hash>
Hash step(Hash hash, Hash value)
{
    // Unsigned arithmetic wraps at the width of Hash. From hash 1, the value 2 gives 0x01000193 ^
    // 2 = 0x01000191.
    return (hash * 0x01000193) ^ value;
}

template <int options, class Hash>
Hash addText(Hash hash, const char *text)
{
    for (; text && *text; ++text) {
        // As a signed char, 0xE9 is -23: the test below takes it for a blank, and without
        // SkipBlanks it enters a 32-bit hash as 0xFFFFFFE9.
        const auto c = static_cast<signed char>(options & IgnoreCase ? w1250_to_l(*text) : *text);
        if (!(options & SkipBlanks) || c > ' ')
            hash = step(hash, static_cast<Hash>(c));
    }
    return hash;
}

template <int options, class Hash>
Hash addText(Hash hash, QStringView text)
{
    for (const QChar c : text) {
        // UTF-16 units enter unsigned, so an accented letter counts here even with SkipBlanks. The
        // same text can therefore hash differently in its 8-bit and wide forms.
        if (!(options & SkipBlanks) || (c > u' ' && c != u'·'))
            hash = step<Hash>(hash, (options & IgnoreCase ? c.toLower() : c).unicode());
    }
    return hash;
}

// The type matters: from empty_hash itself addText() would deduce a 32-bit Hash, and the upper
// half would be lost at each step.
constexpr std::uint64_t emptyHash64 = empty_hash;

} // namespace

std::uint32_t calc_hash__(std::uint32_t hash, const char *text)
{
    return addText<SkipBlanks>(hash, text);
}

std::uint32_t calc_hash__(std::uint32_t hash, QStringView text)
{
    return addText<SkipBlanks>(hash, text);
}

std::uint32_t calc_ihash__(std::uint32_t hash, const char *text)
{
    return addText<SkipBlanks | IgnoreCase>(hash, text);
}

std::uint32_t calc_ihash__(std::uint32_t hash, QStringView text)
{
    return addText<SkipBlanks | IgnoreCase>(hash, text);
}

std::uint32_t calc_hash(const char *text)
{
    return calc_hash__(empty_hash, text);
}

std::uint32_t calc_hash(QStringView text)
{
    return calc_hash__(empty_hash, text);
}

std::uint32_t calc_ihash(const char *text)
{
    return calc_ihash__(empty_hash, text);
}

std::uint32_t calc_ihash(QStringView text)
{
    return calc_ihash__(empty_hash, text);
}

std::uint32_t calc_hash_hash(const char *a, const char *b)
{
    return calc_hash__(calc_hash(a), b);
}

std::uint32_t calc_add_hash(std::uint32_t hash, const char *text)
{
    return addText<Exact>(hash, text);
}

std::uint32_t calc_add_hash(std::uint32_t hash, QStringView text)
{
    return addText<Exact>(hash, text);
}

std::uint32_t calc_add_hash(std::uint32_t hash, unsigned value)
{
    // The value enters whole, in one step and not byte by byte, so 65 hashes like the text "A".
    return step(hash, value);
}

std::uint32_t calc_add_ihash(std::uint32_t hash, const char *text)
{
    return addText<IgnoreCase>(hash, text);
}

std::uint32_t calc_add_ihash(std::uint32_t hash, QStringView text)
{
    return addText<IgnoreCase>(hash, text);
}

std::uint64_t calc_hash64(const char *text)
{
    return addText<Exact>(emptyHash64, text);
}

std::uint64_t calc_hash64(QStringView text)
{
    return addText<Exact>(emptyHash64, text);
}

std::uint64_t calc_hash64_lower(const char *text)
{
    return addText<IgnoreCase>(emptyHash64, text);
}

std::uint64_t calc_hash64_lower(QStringView text)
{
    return addText<IgnoreCase>(emptyHash64, text);
}

std::uint64_t calc_hash_hash64(const char *a, const char *b)
{
    return calc_add_hash64(calc_hash64(a), b);
}

std::uint64_t calc_hash_hash64(QStringView a, QStringView b)
{
    return calc_add_hash64(calc_hash64(a), b);
}

std::uint64_t calc_add_hash64(std::uint64_t hash, const char *text)
{
    return addText<Exact>(hash, text);
}

std::uint64_t calc_add_hash64(std::uint64_t hash, QStringView text)
{
    return addText<Exact>(hash, text);
}

std::uint64_t calc_add_hash64(std::uint64_t hash, const char16_t *text)
{
    // The view measures the text up to its terminator; null gives an empty view, which leaves the
    // hash unchanged.
    return addText<Exact>(hash, QStringView(text));
}

std::uint64_t calc_add_hash64(std::uint64_t hash, double value)
{
    // -0.0 equals 0 but has its sign bit set, so its bits would hash differently. Other values
    // enter bit for bit: 0.1 + 0.2 and 0.3 do not hash alike.
    return step<std::uint64_t>(hash, value == 0 ? 0x58FB2A48B1F65400 : std::bit_cast<std::uint64_t>(value));
}

std::uint64_t calc_add_hash64(std::uint64_t hash, bool value)
{
    return step<std::uint64_t>(hash, value ? 0x4D26D3A99A4DA800 : 0x762F4E5DEC5E9C00);
}

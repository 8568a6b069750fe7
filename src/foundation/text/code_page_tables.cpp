// The byte tables, built by the compiler from the rules they follow.
#include "foundation/text/code_pages.h"

#include <numeric>
#include <string_view>

namespace {

using Bytes = std::string_view;

constexpr Bytes asciiUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr Bytes asciiLower = "abcdefghijklmnopqrstuvwxyz";

/// The codes of Ą Ć Ę Ł Ń Ó Ś Ż Ź, and of their small forms.
struct PolishLetters {
    // Position is what links the pages: the same index means the same letter in each of them and
    // in both cases, so all these strings must keep one order and one length.
    Bytes upper;
    Bytes lower;
};
constexpr PolishLetters windows{"\xA5\xC6\xCA\xA3\xD1\xD3\x8C\xAF\x8F", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\xBF\x9F"};
constexpr PolishLetters iso2{"\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAF\xAC", "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBF\xBC"};
constexpr PolishLetters mazovia{"\x8F\x95\x90\x9C\xA5\xA3\x98\xA1\xA0", "\x86\x8D\x91\x92\xA4\xA2\x9E\xA7\xA6"};
constexpr PolishLetters dos{"\xA4\x8F\xA8\x9D\xE3\xE0\x97\xBD\x8D", "\xA5\x86\xA9\x88\xE4\xA2\x98\xBE\xAB"};
constexpr PolishLetters stripped{"ACELNOSZZ", "acelnoszz"};

constexpr unsigned char noBreakSpace = 0xA0;
constexpr unsigned char middleDot = 0xB7;

// A plain char may be signed, and a code such as 0xA5 would then be a negative index.
constexpr unsigned char byte(char c)
{
    return static_cast<unsigned char>(c);
}

/// Starts as the identity; a later change overrides an earlier one.
struct Map {
    // Bytes that no change names therefore pass through as they are, the terminator among them.
    constexpr Map() { std::iota(table.begin(), table.end(), 0); }

    constexpr Map &change(Bytes from, Bytes to)
    {
        // `to` must be at least as long as `from`, whose length alone sets the count.
        for (std::size_t i = 0; i < from.size(); ++i)
            table[byte(from[i])] = byte(to[i]);
        return *this;
    }

    constexpr Map &change(PolishLetters from, PolishLetters to)
    {
        return change(from.upper, to.upper).change(from.lower, to.lower);
    }

    ByteTable table{};
};

constexpr ByteTable characterClasses()
{
    ByteTable table{};
    const auto add = [&](Bytes members, unsigned char bits) {
        // Bits add up over the calls: 'A' ends with the hex and upper case bits, '7' with digit
        // and hex.
        for (const char c : members)
            table[byte(c)] |= bits;
    };
    add("\t\n\v\f\r", CTYPE_SPACE | CTYPE_CONTROL);
    add(" \xB7", CTYPE_SPACE | CTYPE_BLANK);
    table[noBreakSpace] = CTYPE_SPACE;
    add("0123456789", CTYPE_DIGIT);
    add("0123456789ABCDEFabcdef", CTYPE_HEX);
    add(asciiUpper, CTYPE_UPPER);
    add(asciiLower, CTYPE_LOWER);
    // Has to come last, since zero is what marks a byte as not yet classified. Bytes from 0x80 up
    // count as both upper and lower case, as '_' counts as punctuation.
    for (std::size_t c = 0; c < table.size(); ++c) {
        if (table[c] != 0)
            continue;
        if (c >= 0x80)
            table[c] = CTYPE_UPPER | CTYPE_LOWER;
        else
            table[c] = c < 0x20 || c == 0x7F ? CTYPE_CONTROL : CTYPE_PUNCT;
    }
    return table;
}

constexpr ByteTable sortKeys(PolishLetters letters)
{
    ByteTable keys{};
    // Below 'A' the key is the byte itself. Only the terminator gets key 0, and
    // cmp_uascii_uascii() relies on that to find the end.
    std::iota(&keys[0], &keys['A'], 0);

    int key = 'A';
    // Each letter takes the next key for both its cases, followed at once by its Polish variants:
    // A is 65, Ą 66, B 67, C 68, Ć 69. The 35 letters use the keys 65 to 99.
    for (std::size_t i = 0; i < asciiUpper.size(); ++i) {
        keys[byte(asciiUpper[i])] = keys[byte(asciiLower[i])] = key++;
        for (std::size_t p = 0; p < letters.upper.size(); ++p) {
            if (stripped.upper[p] == asciiUpper[i])
                keys[byte(letters.upper[p])] = keys[byte(letters.lower[p])] = key++;
        }
    }
    // The six signs between 'Z' and 'a' go on from there, with the keys 100 to 105.
    std::iota(&keys['['], &keys['a'], key);

    // From '{' to 0xFF there are 133 bytes, 18 of them Polish letters that have their keys
    // already. The other 115 take 0x8D to 0xFF, which just fits a byte; another start would wrap
    // or leave a gap at the end.
    key = 0x8D;
    for (std::size_t c = '{'; c < keys.size(); ++c) {
        if (keys[c] == 0)
            keys[c] = key++;
    }
    keys[middleDot] = ' ';
    return keys;
}

constexpr ByteTable mazoviaSortKeys()
{
    ByteTable keys = sortKeys(mazovia);
    keys[0x9D] = keys[0x98]; // a second code of Ś
    return keys;
}

} // namespace

// The extern declarations in the header give these tables external linkage; a constexpr variable
// without one would be local to this file.
constexpr ByteTable w1250_ctype = characterClasses();
constexpr ByteTable polish_sort_key_w1250 = sortKeys(windows);
constexpr ByteTable polish_sort_key_maz = mazoviaSortKeys();

constexpr ByteTable w1250_upper_map = Map().change(asciiLower, asciiUpper).change(windows.lower, windows.upper).table;
constexpr ByteTable w1250_lower_map = Map().change(asciiUpper, asciiLower).change(windows.upper, windows.lower).table;
constexpr ByteTable polish_to_upper_seq =
    Map().change(asciiLower, asciiUpper).change(mazovia.lower, mazovia.upper).table;

// Serves Mazovia text too, where its codes are not taken by Windows-1250 letters.
constexpr ByteTable w1250_ascii_map = Map()
                                          .change(mazovia, stripped)
                                          .change(windows, stripped)
                                          .change("\x9A\xA4\xB4\xF6\xF8\xFA", "s\xF1'o\xB0\xB7")
                                          .table;
constexpr ByteTable maz_w1250_map =
    Map().change(mazovia, windows).change("\xB3\xBD\xBF\xF2\xF8\xFA", "\xEE\xA7\xE9\xA0\xB0\xB7").table;
// The two pages share codes, but each entry is the final byte: 0xA4 becomes 0x8F and does not go
// on to 0x95, the entry of 0x8F. Converting a text twice would do just that.
constexpr ByteTable dos_maz_map = Map().change(dos, mazovia).table;
constexpr ByteTable w1250_iso2_map = Map().change(windows, iso2).table;
constexpr ByteTable iso2_w1250_map = Map().change(iso2, windows).table;

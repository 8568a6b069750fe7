/*
 * Converts, folds, searches and orders 8-bit Polish text, mostly by looking each byte up in a
 * 256-entry table. The routines that work in place, copy to a target or take a count share two
 * translate() helpers. UTF-8 is the exception: its input is split into sequences that are decoded
 * one at a time. Comparison and key building use the sort key tables, where the terminator has the
 * lowest key.
 */
#include "foundation/text/code_pages.h"

#include "platform/core/windows1250.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

char *translate(const ByteTable &table, char *target, const char *source, std::size_t count)
{
    // Target and source may be the same buffer, which is how the in-place form below uses it.
    std::transform(source, source + count, target, [&](char c) { return static_cast<char>(look_up(table, c)); });
    return target;
}

char *translate(const ByteTable &table, char *text)
{
    return text ? translate(table, text, text, std::strlen(text)) : nullptr;
}

/// How many bytes the conversion takes at once. What it does not decode passes byte by byte.
std::size_t sequenceLength(std::string_view text)
{
    // Three-byte sequences are taken only for U+2000 to U+203F, where dashes and typographic
    // quotes lie.
    if (text.starts_with("\xE2\x80"))
        return 3;
    // Of the sequences led by 0xC2 only these three are decoded.
    if (text.starts_with("\xC2\xA0") || text.starts_with("\xC2\xB0") || text.starts_with("\xC2\xB7"))
        return 2;
    // Needs a text that is not empty, which the loop in utf8_w1250_str() ensures.
    return std::string_view("\xC0\xC1\xC3\xC4\xC5\xC7\xCB").find(text.front()) != std::string_view::npos ? 2 : 1;
}

char decodeSequence(std::string_view sequence)
{
    if (sequence.size() == 1)
        return sequence.front();
    // A lead byte without a continuation byte gives one '?' for the whole sequence, so the byte
    // after it is used up too.
    if ((sequence.back() & 0xC0) != 0x80)
        return '?';

    // For ą, 0xC4 0x85, this is 0x04 << 6 | 0x05 = 0x105. In a three-byte sequence the middle byte
    // is 0x80 and adds nothing: 0xE2 0x80 0x93 gives 0x2013, the en dash.
    const char16_t unit = (sequence.size() == 3 ? 0x2000 : (sequence.front() & 0x1F) << 6) | (sequence.back() & 0x3F);
    if (unit < 0x80)
        return '?'; // an overlong form
    if (unit == u'\u00A0')
        return ' ';
    if (unit == u'–')
        return '-';
    if (unit == u'”')
        return '"';
    if ((unit > u'ć' && unit < u'Ę') || (unit > u'ń' && unit < u'Ś'))
        return '\xFF';
    return platform::encodeWindows1250(unit).value_or('?');
}

} // namespace

char *w1250_iso2(char *text)
{
    return translate(w1250_iso2_map, text);
}

char *iso2_w1250(char *text)
{
    return translate(iso2_w1250_map, text);
}

char *w1250_iso2_ds(char *target, const char *source)
{
    // The extra byte is the terminator, which the table maps to itself.
    return w1250_iso2_dsl(target, source, std::strlen(source) + 1);
}

char *iso2_w1250_ds(char *target, const char *source)
{
    return iso2_w1250_dsl(target, source, std::strlen(source) + 1);
}

char *w1250_iso2_dsl(char *target, const char *source, std::size_t count)
{
    return translate(w1250_iso2_map, target, source, count);
}

char *iso2_w1250_dsl(char *target, const char *source, std::size_t count)
{
    return translate(iso2_w1250_map, target, source, count);
}

char *utf8_w1250_str(char *text)
{
    if (!text)
        return nullptr;
    char *out = text;
    // The length is measured once, before anything is overwritten. Each step reads one to three
    // bytes and writes one, so `out` never gets ahead of what is still to be read.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t length = sequenceLength(rest);
        if (length > rest.size())
            break;
        *out++ = decodeSequence(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    *out = '\0';
    return text;
}

char *w1250_ascii(char *text)
{
    return translate(w1250_ascii_map, text);
}

char *maz_ibm(char *text)
{
    return translate(maz_w1250_map, text);
}

char *dos_maz(char *text)
{
    return translate(dos_maz_map, text);
}

char w1250_to_u(char c)
{
    return static_cast<char>(look_up(w1250_upper_map, c));
}

char w1250_to_l(char c)
{
    return static_cast<char>(look_up(w1250_lower_map, c));
}

char *w1250_to_upper(char *text)
{
    return translate(w1250_upper_map, text);
}

char *w1250_to_lower(char *text)
{
    return translate(w1250_lower_map, text);
}

char *cvtn_w1250_u(char *target, const char *source, std::size_t count)
{
    return translate(w1250_upper_map, target, source, count);
}

const char *str_1250_upr_str(const char *hay, const char *needle)
{
    // An empty needle is found even in an empty hay, where the test at the end would see the
    // terminator and give null.
    if (!*needle)
        return hay;
    const char *match = std::search(hay, hay + std::strlen(hay), needle, needle + std::strlen(needle),
                                    [](char a, char b) { return w1250_to_u(a) == w1250_to_u(b); });
    // A failed search stops at the terminator of the hay, while a real match starts at a character
    // that is not zero.
    return *match ? match : nullptr;
}

int cmp_uascii_uascii(const void *a, const void *b)
{
    for (auto *left = static_cast<const char *>(a), *right = static_cast<const char *>(b);; ++left, ++right) {
        const int difference = look_up(polish_sort_key_maz, *left) - look_up(polish_sort_key_maz, *right);
        // Equal keys at the end of the left text mean that the right one has ended too, as no
        // other byte has key 0. A text that is the beginning of another comes first.
        if (difference != 0 || !*left)
            return difference;
    }
}

char *convert_polish(char *key, const char *text, int count)
{
    int length = 0;
    // The limit counts bytes of the key and not of the text, as white space takes no room: "A b"
    // gives the two keys 65 and 67. The buffer needs count + 1 bytes.
    for (; *text && length < count; ++text) {
        if (!w1250_is_space(*text))
            key[length++] = static_cast<char>(look_up(polish_sort_key_w1250, *text));
    }
    key[length] = '\0';
    return key;
}

/*
 * Checks the byte tables and converters between Windows-1250 and other encodings, then sorting
 * keys and case-blind search. The Polish letters are listed in one fixed order, so each string of
 * codes lines up with the others letter by letter. Bytes outside that set are mixed in to show
 * what stays unchanged.
 */
#include "foundation/text/code_pages.h"
#include "platform/core/windows1250.h"
#include "support/test.h"

namespace {

const std::string polish = platform::toWindows1250(u"ĄąĆćĘęŁłŃńÓóŚśŹźŻż");

// The converters write into the buffer they are given, so the text is taken by value; the result
// is copied out before that buffer goes.
std::string converted(char *(*convert)(char *), std::string text)
{
    return convert(text.data());
}

// The buffer holds 20 key bytes and a terminator, so count must not exceed 20.
std::string keyOf(QStringView text, int count = 20)
{
    char key[21];
    return convert_polish(key, platform::toWindows1250(text).c_str(), count);
}

int changedBytes(const ByteTable &table)
{
    int count = 0;
    for (std::size_t c = 0; c < table.size(); ++c)
        count += table[c] != c;
    return count;
}

} // namespace

TEST(CodePages, ConvertThePolishLettersAndLittleElse)
{
    const std::string mazovia = "\x8F\x86\x95\x8D\x90\x91\x9C\x92\xA5\xA4\xA3\xA2\x98\x9E\xA0\xA6\xA1\xA7";
    const std::string iso2 = "\xA1\xB1\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\xA6\xB6\xAC\xBC\xAF\xBF";
    EXPECT_EQ(converted(dos_maz, "\xA4\xA5\x8F\x86\xA8\xA9\x9D\x88\xE3\xE4\xE0\xA2\x97\x98\x8D\xAB\xBD\xBE"), mazovia);
    EXPECT_EQ(converted(maz_ibm, mazovia), polish);
    EXPECT_EQ(converted(w1250_iso2, polish + "\x8A"), iso2 + "\x8A");
    EXPECT_EQ(converted(iso2_w1250, iso2), polish);
    EXPECT_EQ(converted(w1250_ascii, polish), "AaCcEeLlNnOoSsZzZz");
    EXPECT_EQ(converted(w1250_to_upper, "az\xB9\x9F\x9A"), "AZ\xA5\x8F\x9A");
    EXPECT_EQ(converted(w1250_to_lower, "AZ\xA5\x8F\x8A"), "az\xB9\x9F\x8A");

    // Counts the entries that differ from their own index. For w1250_iso2_map these are Ąą, Śś and
    // Źź; dos_maz_map has 17 because ó is A2 in both code pages.
    EXPECT_EQ(changedBytes(w1250_ascii_map), 37);
    EXPECT_EQ(changedBytes(maz_w1250_map), 24);
    EXPECT_EQ(changedBytes(dos_maz_map), 17);
    EXPECT_EQ(changedBytes(w1250_iso2_map), 6);
}

TEST(CodePages, CharacterClasses)
{
    // The values are sums of bits: 0x10 marks hexadecimal digits, so F has it and G does not.
    const std::pair<int, int> classes[] = {{0, 0x20},    {'\t', 0x21}, {' ', 0x81}, {'!', 0x40}, {'7', 0x12},
                                           {'F', 0x14},  {'G', 0x04},  {'f', 0x18}, {'g', 0x08}, {0x7F, 0x20},
                                           {0x80, 0x0C}, {0xA0, 0x01}, {0xB7, 0x81}};
    for (const auto &[c, bits] : classes)
        EXPECT_EQ(w1250_ctype[c], bits) << c;
}

TEST(CodePages, Utf8)
{
    // A lead byte without its continuation returns the whole text unchanged, even the valid €
    // after it, but a sequence cut off by the end is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"ĄąĆćĘęŁłŃńÓóŚśŹźŻż", polish},
        {"a\u00A0°·–”ˇ˙", "a \xB0\xB7-\"\xA1\xFF"},
        {"čř", "\xFF\xFF"},
        {"éñ", "\xE9?"},
        {"\xC6z€", "\xC6z€"},
        {"a\xC0\x80z", "a?z"},
        {"a\xC5", "a"},
        {"a\xE2\x80", "a"},
    };
    for (const auto &[utf8, expected] : cases)
        EXPECT_EQ(converted(utf8_w1250_str, utf8), expected);
}

TEST(CodePages, PolishOrderAndSearch)
{
    EXPECT_EQ(keyOf(u"aĄ bŚZżŹ[`{"), "\x41\x42\x43\x5A\x61\x62\x63\x64\x69\x8D");
    EXPECT_EQ(keyOf(u"¶·¸"), "\xC0\xC2");
    // The count limits key bytes, not characters read: spaces give no byte, and b and c have the
    // keys C and D because ą takes B.
    EXPECT_EQ(keyOf(u"a b c d", 3), "ACD");
    EXPECT_EQ(cmp_uascii_uascii("a\x9D", "A\x9E"), 0);
    EXPECT_LT(cmp_uascii_uascii("\x86z", "b"), 0);

    const std::string hay = platform::toWindows1250(u"Zażółć");
    EXPECT_EQ(str_1250_upr_str(hay.c_str(), platform::toWindows1250(u"ŻÓŁ").c_str()), hay.c_str() + 2);
    EXPECT_EQ(str_1250_upr_str(hay.c_str(), ""), hay.c_str());
    EXPECT_EQ(str_1250_upr_str(hay.c_str(), "zz"), nullptr);
}

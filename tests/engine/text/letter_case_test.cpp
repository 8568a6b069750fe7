/*
 * Checks that case is ignored one character at a time, first through the key of each code point
 * and then through whole texts.
 */
#include "engine/text/letter_case.h"

#include "support/test.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace utils {
namespace {

TEST(LetterCase, EveryCharacterIsAlikeAllItsCases)
{
    for (UChar32 character = 0; character <= 0x10FFFF; ++character) {
        const char32_t key = caseKey(character);
        for (const UChar32 other : {u_toupper(character), u_tolower(character), u_totitle(character),
                                    u_foldCase(character, U_FOLD_CASE_DEFAULT), UChar32(key)})
            ASSERT_EQ(caseKey(other), key) << std::hex << character << " " << other;
        // A key takes as many UTF-16 units as its character, so texts that are alike have the same
        // length.
        ASSERT_EQ(U16_LENGTH(key), U16_LENGTH(character)) << std::hex << character;
    }
}

TEST(LetterCase, ComparesTextsCharacterByCharacter)
{
    EXPECT_TRUE(equalIgnoringCase(u"Wall 𐐀ς", u"wALL 𐐨Σ"));
    EXPECT_TRUE(equalIgnoringCase({}, u""));
    EXPECT_FALSE(equalIgnoringCase(u"walls", u"wall"));
    EXPECT_FALSE(equalIgnoringCase(u"wall", u"wali"));
    // The same three units as 𐐀x, but with x between the two halves of the pair. Halves standing
    // alone must not be joined or taken for each other.
    const char16_t loneHalves[] = {0xD801, u'x', 0xDC00, 0};
    EXPECT_FALSE(equalIgnoringCase(u"𐐀x", loneHalves));
    EXPECT_FALSE(equalIgnoringCase(QStringView(loneHalves).first(1), QStringView(loneHalves).last(1)));
}

} // namespace
} // namespace utils

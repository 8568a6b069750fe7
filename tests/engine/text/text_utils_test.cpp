/*
 * Checks the text helpers for numbers, search patterns and digit neighbours against tables of
 * exact results.
 */
#include "engine/text/text_utils.h"

#include "support/test.h"

namespace text_utils {
namespace {

TEST(TextUtils, OnlyPlainUnsignedNumbersAreNumbers)
{
    EXPECT_EQ(tryParseNumber(u"12.5"), 12.5);
    // Spaces are dropped even between digits, and a comma serves as the decimal point.
    EXPECT_EQ(tryParseNumber(u" 1 200,25 "), 1200.25);
    EXPECT_EQ(tryParseNumber(u"0"), 0);
    for (const QStringView text : {u"", u" ", u".", u"10;20", u"-3", u"1e3", u"2*3", u"3{}", u"5ł", u"1.2.3", u"5′6″"})
        EXPECT_EQ(tryParseNumber(text), NotANumber) << qPrintable(text.toString());
}

TEST(TextUtils, AStarAtEitherEndDecidesTheAnchoring)
{
    // An escaped star is plain text, so abc\* still gets an open star at both ends.
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"abc", "*abc*"}, {"abc*", "abc*"}, {"*abc", "*abc"}, {R"(abc\*)", R"(*abc\**)"}, {R"(\)", R"(*\\*)"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(getTextForSearch(text), expected);
    EXPECT_EQ(getTextWithBackslash(R"(\)"), R"(\\)");
    EXPECT_EQ(getTextWithBackslash(R"(a\)"), R"(a\)");
}

TEST(TextUtils, NeighbouringDigitsAreCountedFromOne)
{
    // Positions 0 and 4 touch a digit too, but lie outside the three characters, so both answers
    // are false there.
    for (int position = -1; position <= 5; ++position) {
        EXPECT_EQ(isNextCharacterDigit(u"1a2", position), position == 2) << position;
        EXPECT_EQ(isPreviousCharacterDigit(u"1a2", position), position == 2) << position;
    }
}

} // namespace
} // namespace text_utils

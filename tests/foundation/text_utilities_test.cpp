/*
 * Checks the free functions for C strings and UTF-16 text: bounded copying, editing in place,
 * comparison, line wrapping and hashing. Many of them write into the caller's buffer, so the tests
 * use writable arrays and look at the bytes around the result as well. The tokenizer differs in
 * keeping its position between calls, and the hash test pins exact numbers.
 */
#include "foundation/text/hashes.h"
#include "foundation/text/text_compare.h"
#include "foundation/text/text_copy.h"
#include "foundation/text/text_edit.h"
#include "foundation/text/text_lines.h"
#include "support/test.h"

using namespace std::string_literals;
using testing::ElementsAre;

TEST(TextCopy, StaysWithinTheSize)
{
    // The '#' bytes are sentinels: one that disappears shows a write beyond the size passed in.
    char field[] = "#######";
    const auto bytes = [&] { return std::string(field, 7); };
    // The rest of the five bytes is zero-filled, while the last two sentinels stay.
    str_n_cpy(field, "a", 5);
    EXPECT_EQ(bytes(), "a\0\0\0\0##"s);
    str_n_cat(field, "bcdefg", 5);
    EXPECT_EQ(bytes(), "abcd\0##"s);
    // The cut to four characters comes before the trimming: " ab " becomes "ab", whereas trimming
    // first would leave "ab c".
    EXPECT_STREQ(strcpy_and_norm(field, " ab cdef", 5), "ab");
    EXPECT_EQ(field[5], '#');
    EXPECT_STREQ(str_n_cpycat(field, 5, {"x", nullptr, "yz", "123"}), "xyz1");
    EXPECT_STREQ(str_copy_expand(field, "abcdef", 3), "abc");
    // Here the size counts characters without the terminator, and a short text is padded with
    // spaces up to it.
    EXPECT_STREQ(str_copy_expand(field, "ab", 4), "ab  ");
    EXPECT_STREQ(strcpycat(field, "12345", "6789"), "1234567");

    EXPECT_STREQ(strdup_n_cat(str_dup("a"), {"b", "c"}).get(), "abc");
    EXPECT_EQ(wcs_dup(nullptr), nullptr);
}

TEST(TextEdit, SpacesAndCharacters)
{
    const std::tuple<char *(*)(char *), std::string, const char *> cases[] = {
        {trim, " \xA0x y\xA0 ", "\xA0x y"},          {trim, "  ", ""},
        {remove_all_spaces, "a \t\xB7z", "az"},      {remove_duplicate_spaces, "a \tb  ", "a\tb "},
        {change_end_line_to_space, "a\r\nb", "a b"},
    };
    // The tuple is taken by copy because the functions write into the string.
    for (auto [change, text, expected] : cases)
        EXPECT_STREQ(change(text.data()), expected);

    char buffer[7] = "ab";
    EXPECT_STREQ(center_string(buffer, 5), "  ab ");
    EXPECT_TRUE(insert_char(buffer, '-', 3));
    // "  a-b " and its terminator already fill the seven bytes, so another character is refused.
    EXPECT_FALSE(insert_char(buffer, '-', 0));
    // The result points to where the character was removed, not to the start of the buffer.
    EXPECT_STREQ(del_chr(buffer, 'a'), "-b ");

    QString wide = "a  b   c  d";
    // Only the three spaces at 4 to 6 lie wholly in the range; the pair at 8 and 9 crosses its end
    // and survives.
    remove_multiple_spaces(wide, 4, 8);
    EXPECT_EQ(wide, "a  b c  d");
    remove_multiple_spaces(wide);
    EXPECT_EQ(wide, "a b c d");
}

TEST(TextEdit, Words)
{
    char text[] = "one  two three";
    EXPECT_EQ(find_next_word(text, 1), 5u);
    EXPECT_EQ(find_next_word(text, 10), 14u);
    // Removing "two " from 5 to 9 leaves "one  three"; deleting from 2 up to the next word then
    // gives "onthree".
    EXPECT_EQ(del_prev_word(text, 9), 5u);
    del_next_word(text, 2);
    EXPECT_STREQ(text, "onthree");
    EXPECT_EQ(cut_search_mask(u"a  \"b c\" d"), QStringList({"a", "b c", "d"}));
}

TEST(TextCompare, Orders)
{
    // Null sorts before the empty text, and two nulls are equal.
    EXPECT_EQ(str_cmp(nullptr, ""), -1);
    EXPECT_EQ(wcs_cmp(u"", nullptr), 1);
    EXPECT_EQ(str_icmp(nullptr, nullptr), 0);
    EXPECT_EQ(wcs_icmp(u"Żaba", u"żABA"), 0);
    EXPECT_TRUE(stri_start_with("\x86x", "\x8F"));
    EXPECT_FALSE(stri_start_with("", "a"));

    // Digit runs compare by value, with comma and point both accepted as decimal sign: 1,25 is
    // below 1.5, and 02 stands between 2 and 10.
    const char *const rising[] = {"A", "a1,25", "a1.5", "a2", "a02b", "a10", "az", "\xA5", "b"};
    for (std::size_t i = 1; i < std::size(rising); ++i) {
        EXPECT_LT(strcmp_pl_i_dig(rising[i - 1], rising[i]), 0) << rising[i];
        EXPECT_GT(strcmp_pl_i_dig(rising[i], rising[i - 1]), 0) << rising[i];
    }
    EXPECT_EQ(strcmp_pl_i_dig("abc7", "ABC007"), 0);
}

TEST(TextLines, WrapAtSpaces)
{
    char text[] = "aaa bbb\nccc";
    EXPECT_EQ(how_many_lines(text, 7, 0), 2);
    // A word wider than the line makes the count zero.
    EXPECT_EQ(how_many_lines(text, 2, 0), 0);
    // Without WRAP_HARD a line break counts as a space, so the eleven characters fit on one line.
    EXPECT_EQ(how_many_lines(text, 20, 0), 1);
    EXPECT_EQ(how_many_lines(text, 20, WRAP_HARD), 2);
    // The line before a word that is too long is still broken; wrapping stops at the word.
    EXPECT_THAT(cut_string("a\nb cc dd toolong e", 4), ElementsAre("a b", "cc", "dd", "toolong e"));
    EXPECT_THAT(cut_string("", 4), ElementsAre());

    int count = 0;
    int longest = 0;
    EXPECT_STREQ(line_no_length(&count, &longest, text).back(), "ccc");
    EXPECT_EQ(std::pair(count, longest), std::pair(2, 7));
}

TEST(TextLines, WrapAnywhere)
{
    // A space at a break is dropped, but a hyphen stays at the end of its line; a word without a
    // break is cut at the width.
    EXPECT_THAT(cut_chr_string("ab cd ef-ghi\n\nabcdefghij", 5, "-"),
                ElementsAre("ab cd", "ef-", "ghi", "", "abcde", "fghij"));
    EXPECT_THAT(cut_chr_string(u"ab cdef", 4, u" \n"), ElementsAre(u"ab", u"cdef"));
}

TEST(TextLines, Tokenizer)
{
    char text[] = "ab, abcdef";
    // The text, the width of 4 and the marked position 5 are remembered for the calls below.
    // Position 5 is the second character of "abcd", hence mark 1 there and -1 elsewhere. The
    // length includes a swallowed comma, and zero ends the loop.
    set_word_string(text, 4, ", ", 5);
    std::vector<std::string> tokens;
    for (int length = 1, mark = 0; length > 0;) {
        const std::string token = get_word_string(&length, &mark);
        tokens.push_back(token + ':' + std::to_string(length) + ':' + std::to_string(mark));
    }
    EXPECT_THAT(tokens, ElementsAre("ab:3:-1", " :1:-1", "abcd:4:1", "ef:3:-1", ":0:-1"));
}

TEST(Hashes, KeepTheirValues)
{
    EXPECT_EQ(calc_hash(" a\xB9"), 0x050C5D7Eu);
    EXPECT_EQ(calc_ihash(u"·A\t"), 0x050C5D7Eu);
    // The byte is sign-extended before it enters the hash, so 0xB9 fills the upper bits with ones.
    EXPECT_EQ(calc_add_hash(0, "\xB9"), 0xFFFFFFB9u);
    EXPECT_EQ(calc_hash64(static_cast<const char16_t *>(nullptr)), 0x811C9DC5u);
    EXPECT_EQ(calc_hash64(u"a"), 0x00811D69050C5D7Eu);
    EXPECT_EQ(calc_add_hash64(0, "\xB9"), 0xFFFFFFFFFFFFFFB9u);
    // Hashing in two steps must equal hashing the joined text, here with the capitals lowered as
    // well.
    EXPECT_EQ(calc_add_hash64(calc_hash64(u"ż "), u"b"), calc_hash64_lower(u"Ż B"));
    EXPECT_NE(calc_hash64("a b"), calc_hash64("ab"));
    EXPECT_EQ(calc_add_hash64(0, -0.0), 0x58FB2A48B1F65400u);
}

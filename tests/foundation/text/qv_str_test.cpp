/*
 * Checks a string class that creates its storage lazily: empty input, growth, conversion, editing
 * and comparison. Most calls return the string itself, so tests chain them and look at the final
 * view. Expected bytes above 0x7F are single-byte Polish letters, into which UTF-8 and UTF-16
 * input is converted.
 */
#include "foundation/text/qv_str.h"
#include "support/test.h"

#include <QObject>
#include <QVariant>

#include <cstring>

using namespace std::string_view_literals;

TEST(QvStr, EmptyTextsCreateNoStorageAndKeepWhatThereIs)
{
    constexpr const char *null = nullptr;
    QvStr text;
    text.set("").set(null).set_size("x", 1).add("").add('\0').add(qvstr_none);
    EXPECT_FALSE(text.has_storage());
    EXPECT_TRUE(text == null && text == "" && text.equals(null));

    text.set("old").set_substr("new", 0).cpyncat("", "").set_utf8(null, false);
    EXPECT_EQ(text.view(), "old");
    // Assigning qvstr_none empties the text but keeps the storage, which is why it no longer
    // equals null.
    text = qvstr_none;
    EXPECT_TRUE(text.has_storage());
    EXPECT_TRUE(text != null && text == qvstr_none);
}

TEST(QvStr, GrowsByEachOfItsRulesAndFromItself)
{
    QvStr text;
    EXPECT_EQ(text.add('a').add('b').capacity(), 3);
    EXPECT_EQ(text.add('c').capacity(), 9);
    // The sources lie in the buffer being extended, so growth must not lose them. Three characters
    // become six, then twelve; the last call adds "bc" and the terminator as a counted character.
    text.add(text).add(text.c_str()).add(text.c_str() + 10, 3);
    EXPECT_EQ(text.view(), "abcabcabcabcbc\0"sv);
    EXPECT_EQ(text.set(text.view().substr(9).data()).view(), "abcbc");

    QvStr filled;
    // The raw buffer gets four bytes without a terminator; set_buff_len makes them a proper text.
    std::memcpy(filled.alloc_buff_size(4), "wxyz", 4);
    filled.set_buff_len(4);
    text.move_into(filled);
    EXPECT_STREQ(text.c_str(), "wxyz");
    EXPECT_FALSE(filled.has_storage());
}

TEST(QvStr, ConvertsAndFormats)
{
    QvStr text;
    // The null pointer ends the list of ncat, so "c" is not added.
    EXPECT_EQ(text.set(1.5).add_sprintf("|%s|%03d", "\xB3", 7).ncat("a", "b", nullptr, "c").view(),
              "1.500000|\xB3|007ab");
    // The nearest double lies just below 1e200: 200 digits, a point and six decimals.
    EXPECT_EQ(text.set(1e200).length(), 207);
    EXPECT_EQ(text.set_utf8("ł\r\n日", true).add(u"ż").view(), "\xB3\r<br>?\xBF");

    QObject memo;
    memo.setProperty("plainText", "a\nb");
    EXPECT_EQ(text.set(memo).view(), "a\r\nb");
}

TEST(QvStr, Edits)
{
    QvStr text("  \ta\r\nb  ");
    text.trim();
    text.delete_all_r_n_char(text);
    EXPECT_EQ(text.view(), "\tab");
    text.delete_last_n_char(10);
    EXPECT_EQ(text.view(), "");
    text.set("   ").trim();
    EXPECT_EQ(text.view(), "");
}

TEST(QvStr, ComparesAlphabeticallyAndSearches)
{
    const QvStr text("\xE6ma.XML");
    // By byte value 0xE6 would follow 'D'; alphabetical order puts it first.
    EXPECT_LT(text.compare("Dom"), 0);
    EXPECT_FALSE(text.equals("\xC6MA.xml"));
    EXPECT_EQ(text.compare_i(QString("ĆMA.xml")), 0);
    EXPECT_TRUE(text.ends_with(".xml"));
    EXPECT_FALSE(text.ends_with("a longer suffix"));
    EXPECT_EQ(text.contains("a."), text.c_str() + 2);
    EXPECT_EQ(text.contains(""), nullptr);
}

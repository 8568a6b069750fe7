/*
 * Checks that the pool keeps one copy for equal texts, so they can be compared by pointer, and
 * that an equal hash alone does not merge two texts.
 */
#include "engine/objects/string_pool.h"

#include "foundation/text/hashes.h"
#include "support/test.h"

namespace {

TEST(StringPool, EqualTextsShareOneTerminatedCopy)
{
    QV::StringPool pool(16);
    // Takes four of five characters, so the copy needs a terminator of its own.
    const char16_t *wall = pool.alloc(u"walls", 4);
    const QString large(100, u'x');
    const char16_t *largeCopy = pool.alloc(large);
    for (int i = 0; i < 100; ++i)
        pool.alloc(QString::number(i));

    EXPECT_EQ(pool.alloc(QString("wall")), wall);
    EXPECT_EQ(QStringView(wall), u"wall");
    EXPECT_EQ(QStringView(largeCopy), large);
    EXPECT_EQ(pool.alloc(nullptr, 0), pool.alloc(u""));

    pool.clear();
    EXPECT_EQ(QStringView(pool.alloc(u"wall")), u"wall");
}

TEST(StringPool, TextsWithOneHashStayApart)
{
    const QStringView first = u"tsoyqfjw";
    const QStringView second = u"fWU\u030E\u00CA\u012BM\u00B5";
    // If the hash function changes, this pair no longer collides and a new one is needed.
    ASSERT_EQ(calc_hash64(first), calc_hash64(second));

    const char16_t *firstCopy = StringPool.alloc(first);
    EXPECT_EQ(QStringView(StringPool.alloc(second)), second);
    EXPECT_EQ(StringPool.alloc(first), firstCopy);
}

} // namespace

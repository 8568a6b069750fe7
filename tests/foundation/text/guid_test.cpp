/*
 * Checks that GUID text is accepted only in its complete braced form, is written back in capitals,
 * and that GUIDs sort field by field as unsigned numbers.
 */
#include "foundation/text/guid.h"

#include "support/test.h"

TEST(Guid, ReadsOnlyBracedTextAndWritesItInCapitals)
{
    const auto guid = qv::Guid::fromString(u"{0a1b2c3d-4E5F-6071-8293-a4b5c6d7e8f9}");
    ASSERT_TRUE(guid);
    EXPECT_EQ(*guid, (qv::Guid{0x0A1B2C3D, 0x4E5F, 0x6071, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}}));
    EXPECT_EQ(guid->toString(), "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    EXPECT_EQ(qv::Guid::fromString(u"{00000000-0000-0000-0000-000000000000}"), qv::Guid());

    for (const QString text : {"", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}x",
                               "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", "{0a1b2c3g-4e5f-6071-8293-a4b5c6d7e8f9}"})
        EXPECT_FALSE(qv::Guid::fromString(text)) << qPrintable(text);
}

TEST(Guid, IsOrderedByItsUnsignedFieldsWhateverItsVariant)
{
    // Read as signed, 0x80000000 would be negative and sort before 1; the first field decides, so
    // the nines are irrelevant.
    EXPECT_LT((qv::Guid{1, 9, 9, {0xE0}}), (qv::Guid{0x80000000, 0, 0, {0x80}}));
    EXPECT_LT((qv::Guid{1, 2, 3, {0x7F, 0xFF}}), (qv::Guid{1, 2, 3, {0x80}}));
}

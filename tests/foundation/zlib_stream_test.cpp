/*
 * Packs files into zlib streams and unpacks them again, by path and between open handles, and
 * compares the outcome with the original bytes. Success is 0; the failures seen here are -1 for a
 * file or handle that cannot be used, -2 for a bad level and -3 for input that is no complete,
 * correct stream.
 */
#include "foundation/archive/archive_progress.h"
#include "foundation/archive/zlib_stream.h"
#include "foundation/files/qvfl.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

using test::scratchPath;

TEST(ZlibStream, FilesOfEverySizeAroundAPiece)
{
    const QString plain = scratchPath("plain");
    const QString packed = scratchPath("packed");
    // Empty, one byte around 16384 on either side, and 64 times that size.
    for (const int size : {0, 16383, 16384, 16385, 1 << 20}) {
        const QByteArray content(size, 'x');
        test::writeFile(plain, content);
        ASSERT_EQ(zip(plain, packed, 6), 0);
        ASSERT_EQ(unzip(packed, scratchPath("back")), 0);
        EXPECT_EQ(test::readFile(scratchPath("back")), content);
    }
    test::writeFile(plain, "abc");
    ASSERT_EQ(zip(plain, packed, 6), 0);
    // The last four bytes are the Adler-32 sum: 1+97+98+99 = 295 = 0x127, and the running sums
    // 98+196+295 = 589 = 0x24d.
    EXPECT_EQ(test::readFile(packed), QByteArray::fromHex("789c 4b4c4a0600 024d0127"));
}

TEST(ZlibStream, Failures)
{
    const QString source = scratchPath("source");
    const QString target = scratchPath("target");
    EXPECT_EQ(zip(source, target, 6), -1);
    // Nothing, no zlib, cut short, a wrong checksum, in need of a dictionary.
    for (const char *hex : {"", "616263", "789c4b4c4a0600024d", "789c4b4c4a0600024d0128", "78bb024d01274b"}) {
        test::writeFile(source, QByteArray::fromHex(hex));
        EXPECT_EQ(unzip(source, target), -3) << hex;
    }
    // Any bytes can be packed, so the leftover source is fine and the level alone is at fault.
    EXPECT_EQ(zip(source, target, 42), -2);
    // Header and checksum take six bytes by themselves, so no stream fits into four.
    const test::FileSizeLimit limit(4);
    EXPECT_EQ(zip(source, target, 6), -1);
}

TEST(ZlibStream, BetweenHandlesWithProgress)
{
    struct Positions : Archive_Progress {
        bool update(unsigned position, bool) override
        {
            seen.push_back(position);
            return false;
        }
        bool update_steps(long) override { return false; }
        std::vector<unsigned> seen;
    } progress;
    constexpr unsigned piece = 128 * 1024;
    // The 21 pieces lead to a single report, after the twentieth.
    const QByteArray content(21 * piece, 'x');
    test::writeFile(scratchPath("plain"), content);
    const auto open = [](const char *name) { return qvfl_open(scratchPath(name), QVFL_RDWR | QVFL_CREAT); };
    const int plain = open("plain");
    const int packed = open("packed");
    const int back = open("back");

    EXPECT_EQ(zip_into_from(packed, -1, 3), -1);
    EXPECT_EQ(zip_into_from(packed, plain, 3, &progress), 0);
    EXPECT_THAT(progress.seen, testing::ElementsAre(20 * piece));
    // Packing leaves the position at the end of the stream; without the rewind, unpacking would
    // find no input.
    qvfl_lseek(packed, 0, SEEK_SET);
    EXPECT_EQ(unzip_into_from(back, packed), 0);
    for (const int handle : {plain, packed, back})
        qvfl_close(handle);
    EXPECT_EQ(test::readFile(scratchPath("back")), content);
}

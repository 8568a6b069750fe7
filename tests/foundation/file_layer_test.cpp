#include "foundation/files/file_access.h"
#include "foundation/files/qvfl.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QDir>

#include <cerrno>

using test::readFile;
using test::scratchPath;
using test::writeFile;

TEST(FileLayer, ReusesTheLowestHandleAndKnowsWhatIsOpen)
{
    const auto create = [](const char *name) { return qvfl_open(scratchPath(name), QVFL_CREAT | QVFL_RDWR); };
    const int first = create("a");
    const int second = create("b");
    const int third = create("c");
    EXPECT_TRUE(qvfl_close(second));
    EXPECT_FALSE(qvfl_close(second));
    EXPECT_FALSE(qvfl_is_opened(scratchPath("b")));
    EXPECT_EQ(create("d"), second);

    EXPECT_EQ(qvfl_get_handle(scratchPath("C")), third);
    writeFile(scratchPath("C"), "another file");
    EXPECT_EQ(qvfl_get_handle(scratchPath("C")), -1);
    for (const int handle : {first, second, third})
        qvfl_close(handle);
}

TEST(FileLayer, FollowsTheCreationFlags)
{
    const struct {
        int flags;
        bool opensMissing;
        std::int64_t existingLength; // -1: refused
    } cases[] = {{0x000, false, 3}, {0x100, true, 3},  {0x200, false, 0}, {0x300, true, 0},
                 {0x400, false, 3}, {0x500, true, -1}, {0x600, false, 0}, {0x700, true, -1}};
    const QString path = scratchPath("file");
    for (const auto &[flags, opensMissing, existingLength] : cases) {
        QFile::remove(path);
        EXPECT_EQ(qvfl_close(qvfl_open(path, flags | QVFL_RDWR)), opensMissing) << flags;
        writeFile(path, "abc");
        const int handle = qvfl_open(path, flags | QVFL_RDWR);
        EXPECT_EQ(handle < 0 ? -1 : qvfl_filelength(handle), existingLength) << flags;
        qvfl_close(handle);
    }
}

TEST(FileLayer, ReportsWhyAnOpenFailed)
{
    EXPECT_EQ(qvfl_open(scratchPath("missing"), QVFL_RDONLY), -1);
    EXPECT_EQ(errno, EMFILE);
    EXPECT_EQ(qvfl_sopen(scratchPath("missing"), QVFL_RDONLY, QVFL_DENYNO), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(qvfl_sopen(scratchPath(), QVFL_RDONLY, QVFL_DENYNO), -1);
    EXPECT_EQ(errno, EACCES);
}

TEST(FileLayer, AFileInUseIsNotTruncated)
{
    const QString path = scratchPath("file");
    writeFile(path, "abc");
    const int reader = qvfl_sopen(path, QVFL_RDONLY, QVFL_DENYWR);
    EXPECT_TRUE(qvfl_close(qvfl_sopen(path, QVFL_RDONLY, QVFL_DENYNO)));
    EXPECT_EQ(qvfl_open(path, QVFL_CREAT | QVFL_TRUNC | QVFL_WRONLY), -1);
    EXPECT_EQ(readFile(path), "abc");
    qvfl_close(reader);
}

TEST(FileLayer, TransfersAtPositions)
{
    const int handle = qvfl_open(scratchPath("file"), QVFL_CREAT | QVFL_RDWR);
    char bytes[8] = {};
    EXPECT_EQ(qvfl_lwrite(handle, 2, "abcd", 4), 4);
    EXPECT_EQ(qvfl_chsize(handle, 5), 0);
    EXPECT_EQ(qvfl_tell(handle), 5);
    EXPECT_EQ(qvfl_read(handle, bytes, 8), 0);
    EXPECT_EQ(qvfl_lread(handle, 3, bytes, 8), 2);
    EXPECT_STREQ(bytes, "bc");
    EXPECT_EQ(qvfl_lwrite(handle, -1, "x", 1), -1);
    {
        const test::FileSizeLimit fullDisk(6);
        EXPECT_EQ(qvfl_write(handle, "abcd", 4), -1);
    }
    qvfl_close(handle);

    EXPECT_EQ(qvfl_lread(-1, 0, bytes, 8), 0);
    EXPECT_EQ(qvfl_tell(-1), 0xFFFFFFFF);
}

TEST(FileLayer, KeepsACreationTime)
{
    const int handle = qvfl_open(scratchPath("file"), QVFL_CREAT | QVFL_RDWR);
    const platform::DateTime born = qvfl_get_creation_time(handle);
    qvfl_set_creation_time(handle, 45122.5);
    const platform::DateTime set = qvfl_get_creation_time(handle);
    qvfl_close(handle);
    if (born == 0 || set == born)
        GTEST_SKIP() << "this file system keeps no birth times or no extended attributes";
    EXPECT_NEAR(born, platform::toDateTime(QDateTime::currentDateTimeUtc()), 0.01);
    EXPECT_EQ(set, 45122.5);
}

TEST(FileAccess, ProbingAndCreatingHarmNoFile)
{
    const QString hidden = scratchPath(".hidden");
    writeFile(hidden, "kept");
    EXPECT_TRUE(has_write_access(hidden));
    EXPECT_TRUE(create_file(hidden));
    EXPECT_EQ(readFile(hidden), "kept");

    EXPECT_TRUE(has_write_access(scratchPath("new")));
    EXPECT_FALSE(QFile::exists(scratchPath("new")));
    EXPECT_TRUE(create_file(scratchPath("new")));
    EXPECT_FALSE(has_write_access(scratchPath("no/folder")));
    EXPECT_FALSE(create_file(scratchPath("no/folder")));
}

TEST(FileAccess, DeletesOnlyWhatWasAskedFor)
{
    for (const char *name : {"tree/a.tmp", "tree/b.txt", "tree/sub.tmp/c.tmp", "outside/d"})
        writeFile(scratchPath(name), "");
    ASSERT_TRUE(QFile::link(scratchPath("outside"), scratchPath("tree/link")));

    EXPECT_TRUE(remove_dir_files(scratchPath("tree"), "*.tmp"));
    EXPECT_THAT(QDir(scratchPath("tree")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                testing::ElementsAre("b.txt", "link", "sub.tmp"));

    EXPECT_TRUE(remove_directory_with_files(scratchPath("tree")));
    EXPECT_FALSE(remove_directory_with_files(scratchPath("tree")));
    EXPECT_TRUE(QFile::exists(scratchPath("outside/d")));
}

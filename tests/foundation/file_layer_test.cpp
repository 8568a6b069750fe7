#include "foundation/files/file_access.h"
#include "foundation/files/qvfl.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

namespace {

struct Open {
    int access;
    int share;
};

/// Every access with every share mode: read, write, both; then denying nothing, reading, writing, both.
constexpr auto everyOpen = [] {
    std::array<Open, 12> opens{};
    for (int i = 0; i < 12; ++i)
        opens[i] = {std::array{QVFL_RDONLY, QVFL_WRONLY, QVFL_RDWR}[i / 4],
                    std::array{QVFL_DENYNO, QVFL_DENYRD, QVFL_DENYWR, QVFL_DENYRW}[i % 4]};
    return opens;
}();

int openAs(const QString &path, Open open)
{
    return qvfl_sopen(path, open.access, open.share);
}

/// An open of the file that holds a lock taken with the command (F_SETLK or F_OFD_SETLK); -1 when it cannot.
int lockedOpen(const QString &path, int command, short type, off_t start, off_t length)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    if (descriptor >= 0 && fcntl(descriptor, command, &lock) == 0)
        return descriptor;
    if (descriptor >= 0)
        ::close(descriptor);
    return -1;
}

/// What this program's opens of a file meet: whether a read, a write and a read-write open that denies writing each
/// open alone, and whether, while the last is held, share modes refuse a write.
struct Opens {
    bool alone, shareModesOn;
    bool operator==(const Opens &) const = default;
};

Opens opensOf(const QString &path)
{
    const bool reads = qvfl_close(qvfl_sopen(path, QVFL_RDONLY, QVFL_DENYNO));
    const bool writes = qvfl_close(qvfl_sopen(path, QVFL_WRONLY, QVFL_DENYNO));
    const int reader = qvfl_sopen(path, QVFL_RDWR, QVFL_DENYWR);
    const int writer = qvfl_sopen(path, QVFL_WRONLY, QVFL_DENYNO);
    qvfl_close(writer);
    return {reads && writes && qvfl_close(reader), reader >= 0 && writer < 0};
}

} // namespace

TEST(FileLayer, SharesAFileAsItsOpensAllow)
{
    // By row the open that came first, by column the second, both in the order of everyOpen: + where both may be open.
    const char *const allowed[] = {
        "+-+- +-+- +-+-", // read
        "---- +-+- ----", // read, denying reading
        "+-+- ---- ----", // read, denying writing
        "---- ---- ----", // read, denying both
        "++-- ++-- ++--", // write
        "---- ++-- ----", // write, denying reading
        "++-- ---- ----", // write, denying writing
        "---- ---- ----", // write, denying both
        "+--- +--- +---", // read and write
        "---- +--- ----", // read and write, denying reading
        "+--- ---- ----", // read and write, denying writing
        "---- ---- ----", // read and write, denying both
    };
    const QString path = scratchPath("file");
    writeFile(path, "abc");
    for (int first = 0; first < 12; ++first) {
        for (int second = 0; second < 12; ++second) {
            const int held = openAs(path, everyOpen[first]);
            ASSERT_GE(held, 0);
            const int other = openAs(path, everyOpen[second]);
            EXPECT_EQ(other >= 0, allowed[first][second + second / 4] == '+')
                << "first " << first << ", second " << second;
            if (other < 0) {
                EXPECT_EQ(errno, ENOENT);
            }
            qvfl_close(other);
            qvfl_close(held);
        }
    }
    EXPECT_EQ(QFileInfo(path).size(), 3);
}

TEST(FileLayer, SharesAFileWithOtherProcesses)
{
    const QString path = scratchPath("file");
    writeFile(path, "abc");
    const int reader = qvfl_sopen(path, QVFL_RDONLY, QVFL_DENYWR);
    ASSERT_GE(reader, 0);
    const auto inAnotherProcess = [&] {
        ::close(qvfl_dsc[reader].descriptor); // the parent's open alone holds the share
        const bool reads = qvfl_sopen(path, QVFL_RDONLY, QVFL_DENYNO) >= 0;
        const bool writes = qvfl_sopen(path, QVFL_RDWR, QVFL_DENYNO) >= 0;
        std::_Exit(reads && !writes ? 0 : 1);
    };
    EXPECT_EXIT(inAnotherProcess(), testing::ExitedWithCode(0), "");
    qvfl_close(reader);
    EXPECT_EXIT(std::_Exit(qvfl_sopen(path, QVFL_RDWR, QVFL_DENYNO) >= 0 ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(FileLayer, AnotherProgramsRecordLockRefusesNoOpen)
{
    const QString path = scratchPath("file");
    writeFile(path, "abc");
    struct Case {
        short type;
        off_t start, length;
    };
    // Over the whole file, as databases take one, from a byte to the end, or over some bytes alone; the opens are
    // another process's.
    for (const auto &[type, start, length] : {Case{F_RDLCK, 0, 0}, {F_WRLCK, 0, 0}, {F_WRLCK, 2, 0}, {F_WRLCK, 0, 3}}) {
        const int descriptor = lockedOpen(path, F_SETLK, type, start, length);
        ASSERT_GE(descriptor, 0);
        // A lock that reaches the end covers the marks, and the shares are off; otherwise they still refuse.
        const Opens expected{true, length != 0};
        EXPECT_EXIT(std::_Exit(opensOf(path) == expected ? 0 : 1), testing::ExitedWithCode(0), "")
            << type << ' ' << start << ' ' << length;
        ::close(descriptor);
    }
}

TEST(FileLayer, AnotherProgramsFlockLeavesTheSharesAndItsOpenFileDescriptionLockRefusesEveryOpen)
{
    const QString path = scratchPath("file");
    writeFile(path, "abc");
    const int flocked = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(flocked, LOCK_EX | LOCK_NB), 0);
    EXPECT_EXIT(std::_Exit(opensOf(path) == Opens{true, true} ? 0 : 1), testing::ExitedWithCode(0), "");
    ::close(flocked);

    // One of length 0 cannot be told from the claims of this program's own opens; one over some bytes changes nothing.
    for (const auto &[type, length] : {std::pair<short, off_t>{F_RDLCK, 0}, {F_WRLCK, 0}, {F_RDLCK, 3}}) {
        const int descriptor = lockedOpen(path, F_OFD_SETLK, type, 0, length);
        ASSERT_GE(descriptor, 0);
        const Opens expected = length == 0 ? Opens{false, false} : Opens{true, true};
        EXPECT_EXIT(std::_Exit(opensOf(path) == expected ? 0 : 1), testing::ExitedWithCode(0), "")
            << type << ' ' << length;
        ::close(descriptor);
    }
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

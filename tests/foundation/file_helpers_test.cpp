/*
 * Checks opening files beside the program and copying through handles, with the failure codes.
 */
#include "foundation/files/command_line.h"
#include "foundation/files/file_helpers.h"
#include "foundation/files/find_file.h"
#include "foundation/files/qvfl.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <unistd.h>

using test::scratchPath;

TEST(FileHelpers, OpenBesideTheProgram)
{
    // The program's path decides the folder: the /elsewhere part is ignored and the file is
    // created in the scratch folder. init_win_args puts the real arguments back.
    win_argv = {scratchPath("program")};
    EXPECT_EQ(path_open("data", QVFL_RDONLY), -1);
    const int descriptor = path_sopen("/elsewhere/data", QVFL_RDWR | QVFL_CREAT, QVFL_DENYRW);
    init_win_args();
    EXPECT_FALSE(file_enable_exclusive_open(scratchPath("data")));

    char text[4] = "";
    // Writing at 2 leaves a gap before abc, so a read of 3 bytes at 3 finds two.
    EXPECT_EQ(std_lwrite(descriptor, 2, "abc", 3), 3);
    EXPECT_EQ(std_lread(descriptor, 3, text, 3), 2);
    EXPECT_STREQ(text, "bc");
    ::close(descriptor);
    EXPECT_TRUE(file_enable_exclusive_open(scratchPath("data")));
}

TEST(FileHelpers, CopyingReportsEveryFailure)
{
    const QByteArray content(70'000, 'x');
    const QString copy = scratchPath("copy");
    test::writeFile(scratchPath("source"), content);
    // The longer old target must be cut, or "tail" would remain.
    test::writeFile(copy, content + "tail");

    const int source = qvfl_sopen(scratchPath("source"), QVFL_RDONLY, QVFL_DENYNO);
    // The copy starts at the beginning whatever the source's position.
    qvfl_lseek(source, 5, SEEK_SET);
    EXPECT_EQ(qvfl_copy_file_n_h(copy, source), 0);
    EXPECT_EQ(test::readFile(copy), content);
    EXPECT_EQ(qvfl_copy_file_n_h(scratchPath("missing/copy"), source), 3);

    const int unreadable = qvfl_sopen(scratchPath("source"), QVFL_WRONLY, QVFL_DENYNO);
    EXPECT_EQ(qvfl_copy_file_n_h(copy, unreadable), 1);
    // Writing past 1000 bytes now fails, which gives the same code as a failed read.
    const test::FileSizeLimit limit(1000);
    EXPECT_EQ(qvfl_copy_file_n_h(copy, source), 1);
    qvfl_close(unreadable);
    qvfl_close(source);
}

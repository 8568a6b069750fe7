/*
 * Checks command line splitting, the form of system texts and the integer comparator. The parsed
 * arguments are global, so the test that replaces them ends by calling init_win_args() without a
 * text.
 */
#include "foundation/errors/system_error.h"
#include "foundation/files/command_line.h"
#include "foundation/files/system_info.h"
#include "foundation/text/text_compare.h"
#include "support/test.h"

#include <QFileInfo>

#include <cerrno>
#include <climits>

TEST(CommandLine, StartsAsTheProcessesOwn)
{
    ASSERT_GE(win_argc, 1);
    EXPECT_EQ(win_argv.front(), QFileInfo("/proc/self/exe").symLinkTarget());
}

TEST(CommandLine, QuotesAndSwitches)
{
    init_win_args(uR"("/my apps/run"  /Xabc -y -Z"a b"c "" )");
    EXPECT_EQ(win_argv, QStringList({"/my apps/run", "/Xabc", "-y", "-Za bc", ""}));
    EXPECT_EQ(win_argc, 5);
    // Switches are matched by exact letter case, and a switch without a value gives an empty text,
    // while an absent one gives nullopt.
    EXPECT_EQ(get_prog_arg(u'X'), "abc");
    EXPECT_EQ(get_prog_arg(u'y'), "");
    EXPECT_EQ(get_prog_arg(u'x'), std::nullopt);
    EXPECT_EQ(get_prog_arg(u'm'), std::nullopt);
    EXPECT_EQ(make_full_file_name("/other/data.ini"), "/my apps/data.ini");

    init_win_args(u"");
    EXPECT_EQ(win_argc, 0);
    EXPECT_EQ(get_prog_arg(u'X'), std::nullopt);
    init_win_args();
}

TEST(System, TextsHaveTheirForms)
{
    errno = ENOENT;
    EXPECT_EQ(get_last_error_message(true), "2: No such file or directory");
    EXPECT_EQ(get_windows_error_message(99999, true), "");
    EXPECT_THAT(get_first_drive_id().toStdString(), testing::MatchesRegex("[0-9a-f]{8}"));
    EXPECT_THAT(get_mac_address_string().toStdString(), testing::MatchesRegex("([0-9a-f]{16})?"));
}

TEST(Comparators, DistantIntegersDoNotOverflow)
{
    const int low = INT_MIN;
    const int high = 1;
    // Comparing by subtraction would overflow: INT_MIN - 1 does not fit an int and would typically
    // wrap to a positive number.
    EXPECT_LT(cmp_int_int(&low, &high), 0);
    EXPECT_GT(cmp_int_int(&high, &low), 0);
}

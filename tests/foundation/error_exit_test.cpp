/*
 * Checks when errors end the process and what the log prints. A hook replaces the message box,
 * answers with a fixed button and records the text shown.
 */
#include "foundation/errors/error_exit.h"
#include "foundation/errors/log.h"
#include "support/test.h"

namespace {

QString lastShown;

template <SystemMessageAnswer answer>
SystemMessageAnswer press(const QString &text, const QString &caption, SystemMessageKind)
{
    lastShown = caption + u'|' + text;
    return answer;
}

} // namespace

TEST(ErrorExit, EndsTheProcessOnlyWhenTheUserAgrees)
{
    set_message_box_hook(press<SystemMessageAnswer::Ok>);
    // The exit happens in a child process, so the test itself runs on.
    EXPECT_EXIT(error_exit(u"broken"), testing::ExitedWithCode(22), "");
    EXPECT_EXIT(dispaly_out_of_memory_and_exit(), testing::ExitedWithCode(1), "");
    EXPECT_FALSE(qvtxlib_vprint_error_exit(u"broken", {}));
    // The text is shown as it stands; its %d is not treated as a format.
    dispaly_error("100%d");
    EXPECT_EQ(lastShown, "Błąd|100%d");

    set_message_box_hook(press<SystemMessageAnswer::Cancel>);
    // Cancel lets the call return, so the message can be examined.
    qv_assertfail_comments("a < b", "unit.cpp", 7, "why");
    EXPECT_EQ(lastShown, "Error Exit|\nAssertion failed: a < b\nfile unit.cpp, line 7\nwhy\n");

    set_message_box_hook(nullptr);
    EXPECT_TRUE(qvtxlib_vprint_error_exit(u"nobody to ask", {}));
}

TEST(Log, PrintsAdmittedLevelsWithTheTime)
{
    testing::internal::CaptureStdout();
    log_level_print(1, "console off");
    log_level_set(1, true, true);
    log_level_print(2, "unimportant");
    log_level_print(1, "one %d\n%s", 1, "two");
    log_level_set(1, true, false);
    // Later lines are indented by ten characters, the width of the time and its two spaces.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("[ 12][0-9]:[0-9]{2}:[0-9]{2}  one 1\n {10}two\n"));
}

/*
 * Checks the built plugin library from outside, by running other programs on it and comparing what
 * they print.
 */
#include "support/paths.h"
#include "support/test.h"

#include <QProcess>

namespace {

QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failure the output so far is still returned.
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

TEST(Module, ExportsExactlyTheTenEntryPoints)
{
    const QString symbols = outputOf("nm", {"-D", "--defined-only", "-j", test::binaryPath("plugins/pentrova.so")});
    // The match is exact in both directions, so an additional export fails the test just like a
    // missing one.
    EXPECT_THAT(symbols.split(u'\n', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre("get_api_verion", "get_plugin_info", "on_plugin_load", "on_plugin_unload",
                                              "on_gui_colors_change", "on_drag_enter", "on_drag_over", "on_drop",
                                              "on_model_load_v2", "on_model_save_v2"));
}

TEST(Module, RunsAndUnloadsInAHostThatExportsNothing)
{
    EXPECT_EQ(outputOf(test::binaryPath("tests/bare_host"), {test::binaryPath("plugins/pentrova.so")}),
              "Pentrova 5.50\nanswers 0000\nunloaded\nselect missing\n");
}

} // namespace

/*
 * Runs a table of number pictures through FormatFloat and compares the text.
 */
#include "platform/core/format_float.h"
#include "platform/core/format_settings.h"
#include "support/test.h"

namespace {

TEST(FormatFloat, FollowsThePicture)
{
    // Comma for decimals and space for thousands; the settings are global, so they are set before
    // the first case.
    platform::formatSettings() = {u',', u' '};
    // Halves round away from zero by their decimal digits: 1.005 gives "1,01" although the stored
    // double is slightly smaller. The section is chosen after rounding, so 0.01 with one decimal
    // uses the one for zero, and an empty negative section falls back to the first with a minus.
    const std::tuple<const char *, double, const char *> cases[] = {
        {"0.########", 0, "0"},
        {"0.########", -1234.5, "-1234,5"},
        {"0.########", 0.1 + 0.2, "0,3"},
        {"0.########", -1e-12, "0"},
        {"0.########", 1e20, "100000000000000000000"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 0.005, "0,01"},
        {"0", -2.5, "-3"},
        {"#,##0.00", 999999.999, "1 000 000,00"},
        {"#.##", 0.05, ",05"},
        {".0#", 12, "12,0"},
        {"000-00", 1234, "012-34"},
        {"0 'no. #;'\" m\"", 7, "7 no. #; m"},
        {"0.0;(0.0);none", -3, "(3,0)"},
        {"0.0;(0.0);none", 0.01, "none"},
        {"0.0;;none", -3, "-3,0"},
        {"0.00E+00", 9999, "1,00E+04"},
        {"00.#e-0", 0.00123, "12,3e-4"},
        {"0.0E+0", 0, "0,0E+0"},
        {"", 0.25, "0,25"},
    };
    for (const auto &[picture, value, text] : cases)
        EXPECT_EQ(platform::FormatFloat(QString(picture), value), text) << picture << " of " << value;
}

} // namespace

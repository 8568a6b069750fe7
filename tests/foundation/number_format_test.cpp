/*
 * Checks conversions between numbers, dates and text in both directions, from rounding and
 * grouping to parsing, hex and Roman numerals. Several tests walk a table of inputs and expected
 * texts, and shown() copies a result into a QString with its group marks made visible. The number
 * tests share a fixture that pins the global separators while a test runs and then puts the
 * earlier ones back.
 */
#include "foundation/files/qv_short_date.h"
#include "foundation/text/date_format.h"
#include "foundation/text/number_format.h"
#include "foundation/text/number_text.h"
#include "foundation/text/rounding.h"
#include "foundation/text/text_convert.h"
#include "platform/core/error.h"
#include "platform/core/format_settings.h"
#include "support/test.h"

#include <climits>
#include <cmath>

namespace {

class NumberFormat : public testing::Test {
protected:
    void SetUp() override { platform::formatSettings() = {u',', u'.'}; }
    void TearDown() override { platform::formatSettings() = m_previous; }

private:
    // Read while the fixture is constructed, before SetUp overwrites the settings, so it holds the
    // values to go back to.
    platform::FormatSettings m_previous = platform::formatSettings();
};

/// With group marks as underscores.
QString shown(const char *text)
{
    return QString::fromLatin1(text).replace(GROUP_MARK, u'_');
}

QString shown(const char16_t *text)
{
    return QString::fromUtf16(text).replace(GROUP_MARK, u'_');
}

} // namespace

TEST_F(NumberFormat, RoundsHalvesAwayFromZero)
{
    // The double nearest to 1.005 lies slightly below it, so simply multiplying by 100 and
    // rounding would give 1.00.
    EXPECT_DOUBLE_EQ(round_cena(1.005), 1.01);
    EXPECT_EQ(round_double(-2.5, 0), -3);
    // A double as the second argument is a step, not a count of decimals: 7.4 / 5 is 1.48, which
    // rounds to one step of 5.
    EXPECT_EQ(round_double(7.4, 5.0), 5);
    EXPECT_FALSE(std::signbit(round_double(-1e-9, 6)));
    // Scaling by 10^6 would pass the largest double, about 1.8e308, and end in infinity, so the
    // value has to come back as it is.
    EXPECT_EQ(round_double(-1e305, 6), -1e305);
    EXPECT_TRUE(std::isnan(round_double(std::nan(""), 2)));
    const std::pair<double, int> upwards[] = {{2.1, 3}, {-0.5, -1}, {0, 0}, {2.00000000001, 2}, {1e30, INT_MAX}};
    for (const auto &[value, expected] : upwards)
        EXPECT_EQ(round_up_to_int(value), expected);
}

TEST_F(NumberFormat, DisplayTexts)
{
    const std::uint64_t id = 0xAB00000001;
    // An exact 0 gives an empty text, while -0.001 rounds to a visible zero that has lost its
    // minus.
    const std::pair<QString, const char *> cases[] = {
        {shown(format_wartosc(0, 2)), ""},
        {shown(format_wartosc(-0.001, 2)), "0,00"},
        {shown(format_wartosc(-123456.895, 2)), "-123_456,90"},
        {shown(format_wartosc(2e18, 0)), "2,000000000000000000e+18"},
        {shown(format_wartosc_zero(-0.001, 2, true, false)), "0.00"},
        {shown(format_wartosc_zero(1234.5, 1, false, true)), "1234,5"},
        {shown(format_wartosc_ex(1.5, 3, 2)), "1,50"},
        {shown(format_wartosc_ex(1200, 0, 0)), "1_200"},
        {shown(format_wartosc_exw(1200, 6, 0)), "1_200"},
        {shown(format_wartosc_exw(0.000001, 6, 0)), "0,000001"},
        {shown(format_cena(0.0005)), ""},
        {shown(format_cena(1234.5)), "1_234,50"},
        {shown(format_ilosc(1e-7)), ""},
        {shown(format_ilosc(1000.25)), "1_000,25"},
        {shown(format_krotnosc(1, 2)), ""},
        {shown(format_krotnosc(2, 2)), "2,00"},
        {shown(format_int_with_delimiter(UINT_MAX)), "4_294_967_295"},
        {shown(int_to_wstr(INT_MIN)), "-2147483648"},
        {shown(int64_to_hex_str(&id)), "AB00000001"},
        {shown(double_to_str(0.1 + 0.2, true)), "0,3"},
        {shown(cena_to_str(1234.5)), "1234.50"},
        {get_excel_number_format(SRV_RND_0), "# ### ### ##0"},
        {get_excel_number_format(SRV_RND_type(9)), "# ### ### ##0.000"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(text, expected);

    // These switches are globals that the fixture does not restore, so they are cleared at the
    // end. EXPECT lets the test run on after a failure, where ASSERT would return before the
    // reset.
    show_zero_cena = show_zero_ilosc = true;
    EXPECT_STREQ(format_cena(0.0005), "0,00");
    EXPECT_STREQ(format_ilosc(0, 1), "0,0");
    show_zero_cena = show_zero_ilosc = false;
}

TEST_F(NumberFormat, EveryMagnitudeFitsItsSlotAndKeepsItsValue)
{
    for (int exponent = 0; exponent <= 308; ++exponent) {
        const double value = -std::pow(10.0, exponent);
        for (const QString &text : {QString::fromUtf16(format_wartosc_exw(value, 6, 0)),
                                    QString::fromLatin1(format_ilosc(value)), QString(value_to_str(value))}) {
            ASSERT_LE(text.size(), 100);
            ASSERT_DOUBLE_EQ(double_from_str(text), value) << qPrintable(text);
        }
    }
}

TEST_F(NumberFormat, TwentyResultsAreValidAtOnce)
{
    const char *first = int_to_str(0);
    for (int i = 1; i < 20; ++i)
        int_to_str(i);
    EXPECT_STREQ(first, "0");
    // Compares addresses, not texts: the first twenty calls used twenty different slots, and the
    // twenty-first takes the first slot again. A caller must copy a result it wants to keep
    // longer.
    EXPECT_EQ(int_to_str(20), first);
}

TEST_F(NumberFormat, Grouping)
{
    const std::tuple<std::string, int, const char *> cases[] = {
        {"1234567,5", 0, "1_234_567.5"},         {"-123", 0, "-123"}, {"1234.5", 7, "1_234.5"}, {"1234.5", 6, "1234.5"},
        {"12345678901234", 0, "12345678901234"}, // no room
    };
    for (auto [text, limit, expected] : cases) {
        // Gives the text a fixed room of 16 characters: 14 digits would need 4 marks, 18 in all,
        // so that case stays ungrouped.
        text.resize(16);
        EXPECT_EQ(shown(put_commas(text, limit)), expected);
    }

    char edited[16] = "123\xA0"
                      "4567.5";
    // The cursor stands behind five digits, "123_45". After regrouping, the same five digits are
    // "1_234_5", which puts it at 7.
    int cursor = 6;
    EXPECT_EQ(edit_commas(edited, &cursor), 7);
    EXPECT_EQ(shown(edited), "1_234_567.5");
}

TEST_F(NumberFormat, Reading)
{
    EXPECT_EQ(double_from_str(u" +1.234\u00A0567,5 m"), 1234567.5);
    EXPECT_EQ(double_from_str(u"m"), 0);
    EXPECT_EQ(find_value_round("12.3456789"), 6);
    EXPECT_EQ(find_value_round(u"1.234,56 m"), 2);
    EXPECT_EQ(find_value_round("12,"), 0);
    EXPECT_EQ(hex_str_to_int64("FFffFFffFFffFFfe"), ~std::uint64_t{1});

    unsigned char bytes[2];
    char digits[5];
    EXPECT_EQ(hex_to_str(bytes, "0aF1c"), 2u);
    EXPECT_STREQ(str_to_hex(digits, bytes, 2), "0AF1");

    const std::pair<const char *, int> numerals[] = {{"MCMXCIV", 1994}, {"CDXLIX", 449}, {"IIII", 4},
                                                     {"IM", -1},        {"x", -1},       {"", 0}};
    for (const auto &[numeral, value] : numerals)
        EXPECT_EQ(roman2arabic(numeral), value) << numeral;
    // Letters count without a zero: 26 is still Z, 53 is 2 * 26 + 1 and so BA, and 702 is the last
    // number with two letters.
    for (const auto &[number, letters] : {std::pair{0, ""}, {26, "Z"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}})
        EXPECT_EQ(number_to_letters(number), letters);
}

TEST_F(NumberFormat, WholeTextsAsNumbers)
{
    double value = 7;
    for (const char *text : {"1.5", "1,5 m", "1e999", ""})
        EXPECT_FALSE(str_to_double(text, &value)) << text;
    // A refused text leaves the variable alone, whereas str_to_double_ex sets it to 0 on failure.
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(str_to_double_ex("x", &value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(str_to_double_ex("1.5", &value));
    EXPECT_EQ(value, 1.5);
}

TEST(DateFormat, Texts)
{
    EXPECT_STREQ(format_date(45122.75), "2023-07-15");
    EXPECT_STREQ(format_date(999, 1, 2), " 999-01-02");
    EXPECT_STREQ(format_date(Qv_Short_Date{0x2EF7}), "2023-07-15");
    EXPECT_EQ(format_date(Qv_Short_Date()), nullptr);
    EXPECT_STREQ(format_to_yyyy_mm_dd("230715"), "2023-07-15");
    EXPECT_STREQ(prepare_date(2023, 7, 15), "230715");
    // Bad dates are refused in three ways: NaN gives an empty text, a zero month gives null, and a
    // day that the month lacks throws.
    EXPECT_STREQ(prepare_date(std::nan("")), "");
    EXPECT_EQ(prepare_date(2023, 0, 15), nullptr);
    EXPECT_THROW(prepare_date(2023, 2, 30), platform::Error);
}

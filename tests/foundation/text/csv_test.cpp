/*
 * Checks how lines are cut into fields, read as numbers and joined into records, and how Base64
 * pads and stops. Single lines go straight into a Csv_Buffer. Whole contents go through a scratch
 * file that recordsOf reads with a strict Csv_File until get_line fails. Both routes end in
 * fieldsOf, so complete field lists are compared.
 */
#include "foundation/files/qv_buff.h"
#include "foundation/text/base64.h"
#include "foundation/text/csv_file.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

namespace {

using Fields = std::vector<std::string>;
using Records = std::vector<Fields>;

Fields fieldsOf(const Csv_Buffer &csv)
{
    Fields fields;
    // Col answers null past the last field, and the number of fields collected so far is the next
    // column index.
    while (const char *field = csv.Col(fields.size()))
        fields.emplace_back(field);
    return fields;
}

Records recordsOf(const QByteArray &content, bool endWithSeparator = false)
{
    const QString path = test::scratchPath("data.csv");
    test::writeFile(path, content);
    Csv_File csv(';', true);
    csv.records_end_with_separator = endWithSeparator;
    EXPECT_TRUE(csv.open_file(path));
    Records records;
    while (csv.get_line())
        records.push_back(fieldsOf(csv));
    return records;
}

} // namespace

TEST(Csv, CutsLines)
{
    // A separator ends a field instead of starting one, so "a;;b;" has three fields and ";" has
    // one empty field. Only strict rows unwrap quotes.
    const struct {
        bool strict;
        const char *line;
        Fields fields;
    } cases[] = {
        {true, "", {}},
        {true, ";", {""}},
        {true, "a;;b;", {"a", "", "b"}},
        {true, R"(a;"b;c";d)", {"a", "b;c", "d"}},
        {true, R"(a\;b;c\d)", {"a;b", R"(c\d)"}},
        {true, R"("say ""hi"" twice";")", {R"(say "hi" twice)", R"(")"}},
        {true, R"("a"b;c";d)", {R"(a"b;c)", "d"}},
        {false, R"("a"b;c)", {R"("a"b)", "c"}},
        {true, "Timi\xBAoara;x", {"Timi\xBAoara", "x"}},
    };
    for (const auto &[strict, line, fields] : cases) {
        Csv_Buffer csv(';', strict);
        csv.copy_into_buffer(line);
        EXPECT_EQ(fieldsOf(csv), fields) << line;
    }
}

TEST(Csv, ReadsNumbersAndCutsOverlongText)
{
    Csv_Buffer csv(';', false);
    csv.copy_into_buffer(" 12x;2,5;none");
    EXPECT_EQ(csv.get_int(0, -1), 12);
    EXPECT_EQ(csv.get_double(1, -1), 2.5);
    EXPECT_EQ(csv.get_int(2, -1), -1);
    EXPECT_EQ(csv.get_double(3, -1), -1);

    // Text beyond the buffer is cut, not refused.
    csv.copy_into_buffer(std::string(70000, 'x').c_str());
    EXPECT_EQ(fieldsOf(csv).at(0).size(), 64512);
}

TEST(Csv, JoinsTheLinesOfARecord)
{
    EXPECT_EQ(recordsOf("\"a\r\nb\";c\r\n\nd;\"e\"\n\"f\\\"g\";\"h\""),
              (Records{{"a\r\nb", "c"}, {}, {"d", "e"}, {"f\"g", "h"}}));
    // With the flag set, only a line ending in the separator closes a record: "b" and "c" join
    // without the break, and "unfinished" is dropped.
    EXPECT_EQ(recordsOf("a;b\r\nc;\nunfinished", true), (Records{{"a", "bc"}}));
    EXPECT_EQ(recordsOf("a\n\"never closed\nb\n"), (Records{{"a"}}));
    // A record that outgrows the buffer ends the reading, so "b" is not delivered either.
    EXPECT_EQ(recordsOf("\"too long\n" + QByteArray(70000, 'x') + "\"\nb\n"), Records{});
}

TEST(Base64, PadsAndStopsAtForeignCharacters)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto &[bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes)->view(), text);
        EXPECT_EQ(base64_decode(text)->view(), bytes);
    }
    // "YWJj" yields three bytes; the lone "Y" before the break holds too few bits for another.
    EXPECT_EQ(base64_decode("YWJjY\nWJj")->view(), "abc");
}

/*
 * Checks what a value predicate answers for single values, without building a model of objects.
 * Most tests hand a table of cases to check(), which makes a new predicate for each case and asks
 * it about a property-set row; the others ask matchTextValue() or matchValue() directly. Texts of
 * the host and the decimal separator change how a value is read, so a test sets them before it
 * makes its predicates. The last test keeps one predicate and changes it step by step, to show
 * that nothing of the earlier value or operation lingers.
 */
#include "engine/engine_test.h"
#include "engine/objects/value.h"
#include "engine/rules.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"

#include <cmath>

using namespace predicate;
using enum Operation;

namespace {

// The value is what the predicate looks for and the property is what it is asked about. They are
// not interchangeable, since trimming and wildcards treat the two sides differently.
struct Case {
    Operation operation;
    const char *value;
    host::Property property;
    bool matches;
};

// The name stays empty because check() passes on just the type, the text and the number.
host::Property text(const char *value)
{
    return host::text("", value);
}

host::Property real(double value)
{
    return host::real("", value);
}

host::Property boolean(bool value)
{
    return host::boolean("", value);
}

class ValuePredicate : public test::EngineTest {
protected:
    static void check(std::initializer_list<Case> cases)
    {
        for (const auto &[operation, value, property, matches] : cases) {
            const viewer::PropertySetData row{
                .valueType = property.valueType, .text = platform::wide(property.text), .number = property.number};
            EXPECT_EQ(test::rule<SimpleProperty>(operation, value)->matchValue(row), matches)
                << "operation " << int(operation) << " \"" << value << "\" on \"" << qPrintable(property.text) << "\" "
                << property.number;
        }
    }
};

} // namespace

// The tested text is trimmed but the predicate's value is not: " ściana" with a tab equals ŚCIANA,
// while the value " abc" fails even on the text " abc". Equal takes * literally; Match and SameAs
// read wildcards, and SameAs must cover the whole text, so a*c accepts ABC and refuses ABCD. A
// regular expression must cover the whole text too. A broken one and one that runs away both
// answer false instead of throwing out of matchValue().
TEST_F(ValuePredicate, ComparesTextsTrimmedAndWithoutCase)
{
    // The brackets [ and { differ by the same single bit as an ASCII capital and its small letter,
    // so a[1] against a{1} catches a comparison that just masks that bit.
    check({
        {Equal, "ŚCIANA", text(" ściana\t"), true},
        {Equal, " abc", text(" abc"), false},
        {Equal, "a[1]", text("a{1}"), false},
        {Equal, "a*", text("abc"), false},
        {NotEqual, "ABC", text("abc"), false},
        {NotEqual, "ABC", text("abd"), true},
        {Match, "B", text("abc"), true},
        {Match, "b*", text("abc"), false},
        {Match, "@#", text("x Ś1"), true},
        {Match, "", text("abc"), false},
        {Match, "C:\\dir\\", text("in c:\\dir\\file"), true},
        {NotMatch, "b", text("abc"), false},
        {NotMatch, "a\\(b)", text("a\\(b)"), false},
        {NotMatch, "x", text("abc"), true},
        {StartsWith, "ab", text("abc"), true},
        {StartsWith, "ab", text("cab"), false},
        {EndsWith, "ab", text("cab"), true},
        {EndsWith, "ab", text("abc"), false},
        {SameAs, "a*c", text("ABC"), true},
        {SameAs, "a*c", text("ABCD"), false},
        {NotSameAs, "a*c", text("ABCD"), true},
        {RegularExpression, "a.c|x", text("ABC"), true},
        {RegularExpression, "a.c", text("xabc"), false},
        {RegularExpression, "x*", text(""), true},
        {RegularExpression, "ś.", text("Ś😀"), true},
        {RegularExpression, "[", text("["), false},
        {RegularExpression, "(a*)*b", text("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), false},
        {Greater, "a", text("b"), false},
    });
}

TEST_F(ValuePredicate, IgnoresCaseAlikeInEveryTextOperation)
{
    // The pairs include letters with more than two forms, such as the Greek sigma with its final
    // form, and letters outside the basic plane, which take two UTF-16 units.
    const std::pair<const char *, const char *> alike[] = {
        {"ΣΟΦΟΣ", "σοφος"}, {"σοφος", "ΣΟΦΟΣ"}, {"ςσ", "ΣΣ"}, {"ſ", "s"}, {"S", "ſ"}, {"İ", "i"},   {"i", "İ"},
        {"ı", "I"},         {"K", "k"},         {"ǅ", "ǆ"},   {"ẞ", "ß"}, {"𐐀", "𐐨"}, {"Ꭰ", "ꭰ"}, {"ŁÓDŹ", "łódź"},
    };
    // Case is compared one character to one character, so ß is not ss and the single character ǆ
    // is not the two letters dž. Accents still count.
    const std::pair<const char *, const char *> unlike[] = {{"ß", "ss"}, {"i", "ï"}, {"σ", "ο"}, {"ǆ", "dž"}};
    const auto matches = [](Operation operation, const char *value, const char *text) {
        return test::rule<SimpleProperty>(operation, value)->matchTextValue(QString(text));
    };
    for (const Operation operation : {Equal, Match, StartsWith, EndsWith, SameAs, RegularExpression}) {
        for (const auto &[value, text] : alike)
            EXPECT_TRUE(matches(operation, value, text)) << int(operation) << " " << value << " " << text;
        for (const auto &[value, text] : unlike)
            EXPECT_FALSE(matches(operation, value, text)) << int(operation) << " " << value << " " << text;
    }
    // The negated operations must use the same idea of case, or a text could be both equal and not
    // equal to a value.
    for (const Operation operation : {NotEqual, NotMatch, NotSameAs})
        EXPECT_FALSE(matches(operation, "ΣΟΦΟΣ", "σοφος")) << int(operation);
    EXPECT_TRUE(matches(RegularExpression, "[α-ω]+", "ΣΟΦΟΣ"));
    // The escape names the ordinary small sigma, U+03C3, and still finds the final one.
    EXPECT_TRUE(matches(RegularExpression, "\\x{3C3}", "ς"));
    EXPECT_TRUE(matches(Match, "σ*ς", "xΣoΣ"));
}

TEST_F(ValuePredicate, ComparesNumbersWithAStrictTolerance)
{
    platform::formatSettings().DecimalSeparator = u',';
    // Both the point and the chosen comma are read as decimal separators, and spaces may group
    // digits. Values such as --5, 1e1 and 2*3 are not read as numbers, so Greater 1e1 fails on 11.
    // An empty text is not zero: Lower 5 fails on it. The text operation StartsWith sees the real
    // number written with the comma, so 12,5 begins 12.56.
    check({
        {Equal, "2.5", real(2.499995), true},
        {Equal, "2,5", real(2.50002), false},
        {NotEqual, "2.5", real(2.50002), true},
        {NotEqual, "2.5", real(2.500001), false},
        {Equal, "0", real(0.00001), false},
        {NotEqual, "0", real(0.00001), false},
        {NotEqual, "0", real(NAN), false},
        {Greater, "10", real(10), false},
        {GreaterEqual, "10", host::integer("", 10), true},
        {Lower, "10", real(10), false},
        {LowerEqual, "1 000", real(1000), true},
        {Greater, "9", text("12"), true},
        {Equal, "7", text("007.0"), true},
        {Greater, "10", text("twelve"), false},
        {NotEqual, "10", text("twelve"), true},
        {Greater, "-5", real(3), true},
        {Lower, "0", text("-3"), true},
        {Greater, "--5", real(9), false},
        {Greater, "1e1", real(11), false},
        {Equal, "2*3", real(6), false},
        {Equal, "0", text(""), false},
        {Lower, "5", text(""), false},
        {Equal, "", real(0), false},
        {StartsWith, "12,5", real(12.56), true},
    });
}

// The English words, 1 and the host's own word are understood for a boolean, while the number 1 is
// not a yes. The host's word for No is empty here, and an empty value must still not be read as
// No: it fails on the text 0 and equals just the empty text.
TEST_F(ValuePredicate, ComparesYesAndNoByTruthInAnyLanguage)
{
    host.texts.set("text.Yes", "Tak");
    host.texts.set("text.No", "");
    check({
        {Equal, "YES", boolean(true), true},
        {Equal, "true", boolean(false), false},
        {NotEqual, "false", boolean(true), true},
        {Equal, "no", boolean(false), true},
        {Match, "yes", boolean(true), false},
        {Equal, "1", boolean(true), true},
        {Equal, "yes", real(1), false},
        {Equal, "Tak", boolean(true), true},
        {Equal, "Tak", boolean(false), false},
        {Equal, "Tak", text("tak"), true},
        {NotEqual, "Tak", text("Tak"), false},
        {NotEqual, "Tak", boolean(true), false},
        {Equal, "", text("0"), false},
        {Equal, "", text(""), true},
    });
}

TEST_F(ValuePredicate, OnlyAnyMatchesAMissingValue)
{
    EXPECT_TRUE(test::rule<SimpleProperty>(Any)->matchValue(objects::Value()));
    // A missing value differs from x, but there is nothing to compare, so even a negated operation
    // fails.
    EXPECT_FALSE(test::rule<SimpleProperty>(NotEqual, "x")->matchValue(objects::Value()));
}

TEST_F(ValuePredicate, FollowsEveryChangeOfValueAndOperation)
{
    host.texts.set("text.Yes", "Tak");
    Name name;
    EXPECT_TRUE(name.matchTextValue(u"")) << "a new predicate has its pattern";
    name.setValue("b");
    EXPECT_TRUE(name.matchTextValue(u"abc"));
    name.setOperation(StartsWith);
    // The value b is kept when the operation changes: abc contains it but doesn't start with it.
    EXPECT_FALSE(name.matchTextValue(u"abc"));
    test::configure(name, Equal, "Tak");
    // As the host's word for Yes, Tak also equals the text 1. The next value is no such word, so
    // this reading must go with it.
    EXPECT_TRUE(name.matchTextValue(u"1"));
    name.setValue("other");
    EXPECT_FALSE(name.matchTextValue(u"1"));
}

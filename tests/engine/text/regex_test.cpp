/*
 * Checks search texts with wildcards and regular expressions, and how a costly one is stopped. A
 * failed text throws runtime_error; an expression that fails too often is given up, after which
 * isValid() is false and its use throws invalid_argument. The tests tell three situations apart: a
 * runaway expression, which must go soon; a fair one that meets a costly text, which must go on;
 * and a search text, which isn't given up at all. What an expression may still spend depends on
 * the texts it was asked before, so tests create a new one wherever that history matters.
 */
#include "engine/text/regex.h"

#include "engine/text/text_utils.h"
#include "support/test.h"

#include <QStringList>

#include <random>

namespace utils {
namespace {

// The three flags are case sensitivity, whole words and regular expression syntax, in that order.
std::unique_ptr<Regex> wildcards(const QString &text, RegexOperation operation = RegexOperation::WholeText)
{
    return createRegex(text, false, false, false, operation);
}

// Although the operation is Contains, matches() on a regular expression must cover the whole text;
// search() is the call that looks inside it.
std::unique_ptr<Regex> expression(const QString &text)
{
    return createRegex(text, false, false, true, RegexOperation::Contains);
}

TEST(Regex, SearchTexts)
{
    struct Case {
        QString search, matched, missed;
    };
    // A space stands for exactly one space, which may be a no-break one. A backslash before * or ?
    // makes it literal and disappears, but before # or @ it stays, so \#\@ finds just that text. A
    // doubled backslash stays double, except before a wildcard: in a\\* it is one backslash
    // followed by anything, as in a\bc.
    const Case cases[] = {
        {"", "", "a"},
        {"wall", "WALL", "walls"},
        {"ściana", "ŚCIANA", "sciana"},
        {"a?c", "a𝒳c", "ac"},
        {"a*c", "Ab\nbC", "abcd"},
        {"#@@@", "1Żś墙", "11ab"},
        {"a b", "a\u00A0b", "a  b"},
        {"1+1.(a|b)", "1+1.(a|b)", "11xa"},
        {R"(x\*\?)", "x*?", "xy?"},
        {R"(\#\@)", R"(\#\@)", R"(\1\a)"},
        {R"(a\(b)\[)", R"(a\(b)\[)", "a(b)["},
        {R"(a\.b)", R"(a\.b)", R"(a\xb)"},
        {R"(a\\)", R"(a\\)", R"(a\)"},
        {R"(\\srv\x)", R"(\\srv\x)", R"(\srv\x)"},
        {R"(a\\*)", R"(a\bc)", "a*"},
        {text_utils::getTextForSearch(R"(C:\dir\)"), R"(in c:\dir\file)", R"(C:\dir*)"},
        {text_utils::getTextForSearch(R"(\\)"), R"(a\\b)", R"(a\b)"},
    };
    for (const auto &[search, matched, missed] : cases) {
        // Each row is run twice, as a search text and as a regular expression made from its
        // pattern(), and both must agree.
        for (const auto &regex : std::array{wildcards(search), expression(wildcards(search)->pattern())}) {
            EXPECT_TRUE(regex->matches(matched)) << qPrintable(search);
            EXPECT_FALSE(regex->matches(missed)) << qPrintable(search);
        }
    }
    EXPECT_FALSE(createRegex("wall", true, false, false, RegexOperation::WholeText)->matches(u"Wall"));
}

TEST(Regex, OperationsAnchorTheSearchText)
{
    const auto matched = [](RegexOperation operation, bool wholeWord) {
        QStringList texts{"ab", "ab c", "c ab", "c ab c", "cabc"};
        const auto regex = createRegex("ab", false, wholeWord, false, operation);
        texts.removeIf([&](const QString &text) { return !regex->matches(text); });
        return texts.join(u'|');
    };
    EXPECT_EQ(matched(RegexOperation::WholeText, false), "ab");
    EXPECT_EQ(matched(RegexOperation::StartsWith, false), "ab|ab c");
    EXPECT_EQ(matched(RegexOperation::EndsWith, false), "ab|c ab");
    EXPECT_EQ(matched(RegexOperation::Contains, false), "ab|ab c|c ab|c ab c|cabc");
    // As a whole word, ab is no longer found in cabc.
    EXPECT_EQ(matched(RegexOperation::Contains, true), "ab|ab c|c ab|c ab c");
}

// Compares two ways of matching on random input: the search text itself and the regular expression
// it reports as its pattern. Since the latter has to cover the whole text, the pattern must itself
// carry what StartsWith, EndsWith or Contains allow around the match.
TEST(Regex, ASearchTextMatchesExactlyWhatItsExpressionDoes)
{
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto textOf = [&](const QStringList &alphabet, unsigned maxLength) {
        QString text;
        for (auto length = random() % (maxLength + 1); length > 0; --length)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    // Repeated entries come up more often, which makes matches and runs of stars likelier.
    const QStringList searchAlphabet{"a", "a", "Ś", "İ", "*", "*", "?", "#", "@", " ", "\\", ".", "𐐀"};
    const QStringList textAlphabet{"a", "A", "a", "ś", "i", "1", "٣", "²", " ", "\n", "\u2003", "\\", "*", "𐐨"};

    int matches = 0;
    for (int round = 0; round < 400; ++round) {
        const QString search = textOf(searchAlphabet, 4);
        const auto regex = wildcards(search, RegexOperation(round % 4));
        const auto reference = expression(regex->pattern());
        for (int i = 0; i < 50; ++i) {
            const QString text = textOf(textAlphabet, 6);
            ASSERT_EQ(regex->matches(text), reference->matches(text)) << qPrintable(regex->pattern() + " on " + text);
            matches += regex->matches(text);
        }
    }
    // There are 400 × 50 = 20,000 comparisons. Agreement on misses alone would prove little, so
    // more than a tenth of them must be matches.
    EXPECT_GT(matches, 2000);
}

TEST(Regex, ARegularExpressionIsTakenAsItIsAndFailsOnlyWhenUsed)
{
    EXPECT_TRUE(expression("a.ć")->matches(u"ABĆ"));
    EXPECT_FALSE(expression("a.c")->matches(u"xabc"));
    EXPECT_TRUE(expression("a.c")->search(u"xabc"));
    EXPECT_TRUE(expression("")->matches({}));

    // An unclosed class, a very deep nesting and half a surrogate pair can all be created without
    // an exception; the error comes when the expression is used.
    for (const QString &text : {QString("["), QString(R"(a[\)"), QString(100'000, u'('), QString(QChar(0xD800))}) {
        const auto regex = expression(text);
        EXPECT_FALSE(regex->isValid());
        EXPECT_THROW(regex->matches(u"["), std::exception);
    }
}

// Each group can match nothing in several ways, so 2000 in a row are costly even on an empty text,
// where the b at the end can't be found.
QString runaway()
{
    return QString("(a*)*").repeated(2000) + "b";
}

/// At least `length` characters of the words, in an order that does not repeat soon.
QString prose(qsizetype length, const QStringList &words)
{
    QString text;
    // The square in the index shuffles the words: with the eleven plain ones the text begins "the
    // wall door roof stair". Whole words are added, so the result may be a little longer than
    // asked.
    for (qsizetype turn = 0; text.size() < length; ++turn)
        text += words[(turn * turn + turn / 3) % words.size()] + u' ';
    return text;
}

// Neither smoke nor escape is among these words, and no word has an x, so the expressions below
// that need them search the whole text in vain.
const QStringList plainWords{"the", "wall", "by", "a", "door", "faces", "stair", "of", "fire", "and", "roof"};

/// Whether a runaway expression, asked the texts in turn, is given up after a few of them, having failed on each.
void expectGivenUpAfterAFewTexts(const QString &pattern, const QStringList &texts)
{
    const auto regex = expression(pattern);
    ASSERT_TRUE(regex->isValid());
    qsizetype asked = 0;
    // The loop ends when the expression is given up or the texts run out. The check after it tells
    // the two apart.
    for (; asked < texts.size() && regex->isValid(); ++asked)
        EXPECT_THROW(regex->matches(texts[asked]), std::runtime_error) << qPrintable(pattern.left(20));
    EXPECT_FALSE(regex->isValid()) << qPrintable(pattern.left(20));
    EXPECT_LE(asked, 4) << qPrintable(pattern.left(20));
    EXPECT_THROW(regex->search(u"b"), std::invalid_argument);
}

TEST(Regex, ARunawayExpressionIsGivenUpAfterAFewTexts)
{
    // Each turn of the outer group may pass 3000 empty groups before it takes one a, so the cost
    // lies in steps that use up no text.
    const QString empties = "(?:" + QString("(?:)").repeated(3000) + "a|a)*c";
    // For (a|aa)*c, thirty a's can be split into ones and twos in 1,346,269 ways, and none of them
    // is followed by a c.
    for (const auto &[pattern, text] : {std::pair{runaway(), QString("Wall")},
                                        {runaway(), QString()},
                                        {empties, QString(30, u'a')},
                                        {"(a|aa)*c", QString(30, u'a')},
                                        {"(.*)(.*)(.*)(.*)(.*)x", QString(200, u'a')}})
        expectGivenUpAfterAFewTexts(pattern, QStringList(10, text));
}

TEST(Regex, ARunawayExpressionThatFillsTheEnginesMemoryIsGivenUpToo)
{
    // Texts like the descriptions of a model, each a little different.
    QStringList descriptions;
    // The remainder leaves out none, one or two of the last words, so three different texts take
    // turns.
    for (qsizetype words = 0; words < 10; ++words)
        descriptions += prose(1000, plainWords.sliced(0, plainWords.size() - words % 3));
    expectGivenUpAfterAFewTexts(R"((\s*\w+\s*)*!)", descriptions);
    expectGivenUpAfterAFewTexts(R"((\w+\s?)*x)", descriptions);
    // Here the length alone makes the expression costly: 30,000 equal characters and no x.
    expectGivenUpAfterAFewTexts("(.*)*x", QStringList(10, QString(30'000, u'a')));
}

TEST(Regex, AFairExpressionFailsOnlyOnATextTooCostlyForIt)
{
    // The costly text doesn't match, but the expression has to try very many splits to find that
    // out. The other texts are short and must get their right answer whatever came before.
    struct Case {
        QString pattern, costly;
        QStringList matched;
        QString missed;
    };
    const Case cases[] = {
        {R"(.*\d+.*mm)", QString("12 ").repeated(700) + "x", {"12 mm", "7mm"}, "12 m"},
        {".*(a|b).*c", prose(4000, {"a", "b", "ab", "ba"}), {"abc", "b c"}, "ab"},
        {".*a.*b.*c.*", QString("ab").repeated(500), {"abc", "xaybzc"}, "cba"},
        {".*(wall|door).*(smoke|escape).*", prose(20'000, plainWords), {"door to the smoke lobby"}, "wall"},
        {".*fire.*escape.*", prose(40'000, plainWords), {"fire escape"}, "escape fire"},
    };
    // About 20,000 characters, which no row's expression matches.
    QStringList ordinaryNames;
    // The number is padded to five digits, so a name has ten characters, such as "Slab 00012".
    for (int i = 0; i < 2000; ++i)
        ordinaryNames += QString("Slab %1").arg(i, 5, 10, QChar(u'0'));
    const auto expectOthersAnswered = [](const Regex &regex, const Case &row) {
        for (const QString &text : row.matched)
            EXPECT_TRUE(regex.matches(text)) << qPrintable(row.pattern + " on " + text);
        EXPECT_FALSE(regex.matches(row.missed)) << qPrintable(row.pattern);
    };
    // Each order of texts starts with a new expression, so the failures of one don't count against
    // the next.
    for (const Case &row : cases) {
        // The costly text first, last, and a few times close together.
        const auto first = expression(row.pattern);
        EXPECT_THROW(first->matches(row.costly), std::runtime_error) << qPrintable(row.pattern);
        expectOthersAnswered(*first, row);

        const auto last = expression(row.pattern);
        expectOthersAnswered(*last, row);
        EXPECT_THROW(last->matches(row.costly), std::runtime_error) << qPrintable(row.pattern);
        expectOthersAnswered(*last, row);

        const auto again = expression(row.pattern);
        // Three failures close together are still tolerated, with nothing but one short text after
        // each.
        for (int time = 0; time < 3; ++time) {
            EXPECT_THROW(again->matches(row.costly), std::runtime_error) << qPrintable(row.pattern);
            EXPECT_FALSE(again->matches(row.missed)) << qPrintable(row.pattern);
        }
        expectOthersAnswered(*again, row);
        EXPECT_TRUE(again->isValid()) << qPrintable(row.pattern);

        // Many times, far apart: what the ordinary texts between leave over makes up for each failure.
        const auto apart = expression(row.pattern);
        // Six failures are more than a runaway expression is allowed. This one survives them
        // because 2000 cheap names follow each.
        for (int time = 0; time < 6; ++time) {
            EXPECT_THROW(apart->matches(row.costly), std::runtime_error) << qPrintable(row.pattern) << time;
            ASSERT_TRUE(apart->isValid()) << qPrintable(row.pattern) << time;
            for (const QString &name : ordinaryNames)
                ASSERT_FALSE(apart->matches(name)) << qPrintable(row.pattern + " on " + name) << time;
            expectOthersAnswered(*apart, row);
        }
        EXPECT_TRUE(apart->isValid()) << qPrintable(row.pattern);
    }
}

// repeatWhileExpressionsAreGivenUp() may run its function more than once, and what an expression
// spent in one pass must not change the answers of the next.
TEST(Regex, PassesOverTheSameTextsAnswerTheSame)
{
    // Three texts too costly for the expression and a few ordinary ones, far too few to make up for them.
    const QString costly = QString("ab").repeated(500);
    const QStringList texts{costly, "abc", costly, "cab", costly, "xaybzc"};
    const auto fair = expression(".*a.*b.*c.*");
    for (int pass = 0; pass < 5; ++pass) {
        QString answers;
        repeatWhileExpressionsAreGivenUp([&] {
            // The answers are cleared inside the function, because a repeated run would otherwise
            // add its letters to those of the run before.
            answers.clear();
            for (const QString &text : texts) {
                try {
                    answers += fair->matches(text) ? u'y' : u'n';
                } catch (const std::runtime_error &) {
                    answers += u'-';
                } catch (const std::invalid_argument &) {
                    answers += u'x';
                }
            }
        });
        // The costly text fails three times in each pass, fifteen times in all, yet no x appears:
        // the expression is not given up. The n is for cab, which has no c after its b.
        EXPECT_EQ(answers, "-y-n-y") << pass;
    }

    // A pass nested in another is part of its run, and a runaway expression is given up in the first.
    const auto runaway = expression("(a|aa)*c");
    int failed = 0;
    repeatWhileExpressionsAreGivenUp([&] {
        for (int text = 0; text < 10; ++text)
            repeatWhileExpressionsAreGivenUp([&] {
                try {
                    runaway->matches(QString(30, u'a'));
                } catch (const std::runtime_error &) {
                    ++failed;
                } catch (const std::invalid_argument &) {
                }
            });
    });
    // Four texts fail before the expression is given up; later calls throw invalid_argument, which
    // isn't counted. If each nested pass started afresh, all ten texts would be counted.
    EXPECT_EQ(failed, 4);
    EXPECT_FALSE(runaway->isValid());
}

// Read as a search text, the brackets are literal and the stars are wildcards, so the text needs
// 2000 pairs of brackets and a b.
TEST(Regex, ASearchTextFailsOnlyOnTheTextsItRunsAwayOn)
{
    const auto filter = wildcards(runaway());
    const QString matched = QString("(a)").repeated(2000) + "b";
    // Sixty a's hold no opening bracket, so this ends with a plain no instead of a failure.
    EXPECT_FALSE(filter->search(QString(60, u'a')));
    // More failures than give a regular expression up.
    for (int time = 0; time < 6; ++time)
        EXPECT_THROW(filter->search(QString("(a)").repeated(50)), std::runtime_error) << time;
    EXPECT_TRUE(filter->search(matched));
    // The highlighted text starts with the marker U+0163, and the whole text is one match.
    EXPECT_EQ(getHighlightedText(matched, *filter), u'\u0163' + ("<sl>" + matched + "</sl>"));
}

// Each text has thirty commas and no x, so the two groups try many splits before they fail. The
// cost is moderate, and 20,000 such texts in a row must not add up to giving the expression up.
TEST(Regex, AnOrdinaryExpressionKeepsWorkingOverAWholeModel)
{
    const auto regex = expression("(.*),(.*),x");
    for (int i = 0; i < 20'000; ++i)
        ASSERT_FALSE(regex->matches(QString(30, u',') + QString::number(i))) << i;
    EXPECT_TRUE(regex->matches(QString(500, u',') + "x"));
    EXPECT_FALSE(regex->search(QString(500, u',')));
    // The groups take as much as they can, so one match runs through to the last x instead of
    // stopping at the first.
    EXPECT_EQ(regex->findAll(QString(500, u',') + "x,,x").size(), 1);
    EXPECT_TRUE(regex->isValid());
}

TEST(Regex, WhatOneTextMaySpendDoesNotGrowWithTheTextsBefore)
{
    // Costs a fresh expression more than its budget; texts that it matched cheaply before leave it no more.
    const QString costly(250, u'a');
    const auto fresh = expression("(.*)(.*)(.*)x");
    EXPECT_THROW(fresh->matches(costly), std::runtime_error);
    const auto used = expression("(.*)(.*)(.*)x");
    // If unspent allowance piled up without limit, these 20,000 cheap texts would let the costly
    // one run to its end.
    for (int i = 0; i < 20'000; ++i)
        ASSERT_FALSE(used->matches(u"ab"));
    EXPECT_THROW(used->matches(costly), std::runtime_error);
}

// These texts would match, but the repeated group has to be remembered for tens of thousands of
// characters. The failure is therefore about length, and it must not count as a sign of a runaway
// expression.
TEST(Regex, ATextBeyondTheEnginesMemoryFailsAloneAndTheExpressionGoesOn)
{
    const QString words = QString("ab ").repeated(20'000);
    for (const auto &[pattern, text] : {std::pair{QString("(.)*"), QString(50'000, u'x')},
                                        {"(a|b)*", QString(50'000, u'a')},
                                        {R"((\w|\s)*)", words},
                                        {R"((\w+ ?)+)", words}}) {
        const auto regex = expression(pattern);
        EXPECT_TRUE(regex->matches(u"ab")) << qPrintable(pattern);
        EXPECT_THROW(regex->matches(text), std::runtime_error) << qPrintable(pattern);
        EXPECT_TRUE(regex->isValid()) << qPrintable(pattern);
        EXPECT_TRUE(regex->matches(u"ba")) << qPrintable(pattern);
        // 10,000 characters still fit, so the failure above doesn't lower what later texts may
        // use.
        EXPECT_TRUE(regex->matches(QString(10'000, u'b'))) << qPrintable(pattern);
    }
}

TEST(Regex, ReplacesAndHighlights)
{
    // The doubled backslash in the replacement gives one backslash and $0 is the match, so each
    // found character is escaped. Case counts here: the capital B is left alone.
    EXPECT_EQ(replaceWithRegex("ż.b+B", "[.+b]", R"(\\$0)"), R"(ż\.\b\+B)");
    // An invalid expression leaves the text unchanged.
    EXPECT_EQ(replaceWithRegex("a[", "[", "x"), "a[");

    const auto wall = wildcards("wall");
    EXPECT_EQ(getHighlightedText("𐐨 Wall and a wall", *wall), "ţ𐐨 <sl>Wall</sl> and a <sl>wall</sl>");
    // Without a match the text comes back as it was, without the marker at the front.
    EXPECT_EQ(getHighlightedText("slab", *wall), "slab");
    // The ? takes both halves of the surrogate pair, so a tag can't fall between them.
    EXPECT_EQ(getHighlightedText("a𐐨b c𐐨b", *wildcards("?b")), "ţa<sl>𐐨b</sl> c<sl>𐐨b</sl>");
}

} // namespace
} // namespace utils

/*
 * Feeds expressions to the interpreter as text and checks the value, error or warning that comes
 * back. A text is a run of statements parted by semicolons, and the last one gives the value.
 * Names are looked up among assigned locals, then through a resolver callback, then in an external
 * list. Locals outlive a call, while errors and warnings belong to the latest text.
 */
#include "engine/interpret/interpreter.h"

#include "foundation/errors/message_box_hook.h"
#include "support/test.h"

#include <QStringList>

#include <clocale>
#include <cmath>

namespace interpret {
namespace {

TEST(Interpreter, Evaluates)
{
    // Powers group from the right, 2^(3^2) = 512. A minus belongs to a literal before the power,
    // (-2)^2 = 4, but not to a bracket, -(2^2) = -4. "50 % 200" is 50 / 100 * 200 = 100, and
    // angles are in degrees.
    const std::pair<QString, double> cases[] = {
        {"", 0},           {" \t", 0},       {"2+3*4", 14},    {"(2+3)*4", 20},         {"10-4-3", 3},
        {"24/4/2", 3},     {"2^3^2", 512},   {"-2^2", 4},      {"-(2)^2", -4},          {"2*-3", -6},
        {"50 % 200", 100}, {"50%*200", 100}, {"200*50%", 100}, {"1 000,5", 1000.5},     {"1\u00A0000", 1000},
        {",5", 0.5},       {"1e3", 1000},    {"25E-1", 2.5},   {"1e-999", 0},           {"1e999", HUGE_VAL},
        {"x=5; x*2", 10},  {"x=5", 0},       {"5;", 0},        {"ść=2; ść^3", 8},       {"{note} 3", 3},
        {"3 {open", 3},    {"sin(90)", 1},   {"-cos(0)", -1},  {"tan(45)+ctan(45)", 2}, {"sqrt(16)", 4},
    };
    for (const auto &[text, expected] : cases) {
        // An odd start value shows that empty text really stores 0.
        double value = -99;
        EXPECT_TRUE(expression_silent(text, value)) << qPrintable(text);
        EXPECT_DOUBLE_EQ(value, expected) << qPrintable(text);
    }
}

TEST(Interpreter, ReportsTheLastError)
{
    // Evaluation goes on after a failure, so 7/0+y names y and not the division. The message
    // quotes 200 of the 300 digits, and a million nested brackets or powers must end in an error,
    // not in a used-up stack.
    const std::pair<QString, QString> cases[] = {
        {"1.5.2", "Błąd syntaktyczny"},
        {"1,000.5", "Błąd syntaktyczny"},
        {"1e", "Błąd syntaktyczny"},
        {"--1", "Błąd syntaktyczny"},
        {"50%", "Błąd syntaktyczny"},
        {"8/2%", "Błąd syntaktyczny"},
        {"1)", "Błąd syntaktyczny"},
        {"2 # 3", "Nieznany operator arytmetyczny: #"},
        {"5′6″", "Nieznany operator arytmetyczny: ′"},
        {"sin 3", "Niepoprawny zapis funkcji: sin()"},
        {"(1+2", "Brak nawiasu ')'"},
        {"7/0", "Dzielenie przez zero"},
        {"7/0+y", "Niezdefiniowana zmienna: y"},
        {"SIN", "Niezdefiniowana zmienna: SIN"},
        {"ctan(180)", "Błędny argument funkcji: ctan(180.000000)"},
        {QString(300, u'1'), "Niewłaściwy zapis liczby: " + QString(200, u'1')},
        {QString(1'000'000, u'('), "Nieznany błąd w wyrażeniu"},
        {QString("2^").repeated(1'000'000), "Nieznany błąd w wyrażeniu"},
    };
    Interpreter interpreter; // one for all: no failure may reach into the next text
    double value = 0;
    for (const auto &[text, message] : cases) {
        EXPECT_FALSE(interpreter.interpret(text, value)) << qPrintable(text.left(20));
        EXPECT_EQ(interpreter.get_error().message(), message);
    }

    // Read as decimal 12, not as octal, which would be 10, and with a warning that the next text
    // clears.
    EXPECT_TRUE(interpreter.interpret(u"012", value));
    EXPECT_EQ(value, 12);
    EXPECT_EQ(interpreter.get_warning().message(), "Prawdopodobnie błędny zapis liczby: 012");
    EXPECT_TRUE(interpreter.interpret(u"0.5", value));
    EXPECT_EQ(interpreter.get_warning().code, WarningCode::None);
}

TEST(Interpreter, LooksAtLocalsThenTheResolverThenExternals)
{
    Variables externals(Variables::Mode::Locked);
    externals.add("item[1]", 1);
    externals.add("b", 2);
    EXPECT_THROW(externals.add("b", 3), Error);

    const Resolver resolver = [](const QString &name, double &value, void *context) {
        // Written for unknown names too, so the sum below proves that the value is ignored on
        // NotFound: 10 from here + 2 from the externals = 12.
        value = *static_cast<double *>(context);
        return name == "item[1]" ? Resolution::Found : name == "off" ? Resolution::InactiveItem : Resolution::NotFound;
    };
    double resolved = 10;
    double value = 0;
    Interpreter interpreter(resolver, &resolved, &externals);
    const auto run = [&](QStringView text) { return interpreter.interpret(text, value) ? value : -1; };

    EXPECT_EQ(run(u"item[1] + b"), 12);
    run(u"item[1] = 100");
    EXPECT_EQ(interpreter.lastAssignedValue(), 100);
    EXPECT_EQ(run(u"item[1] + b"), 102);
    interpreter.clear_local_var_list();
    EXPECT_EQ(run(u"item[1]"), 10);
    EXPECT_EQ(run(u"off"), -1);
    EXPECT_EQ(interpreter.get_error().code, Result::InactiveItemReference);
}

TEST(Interpreter, TakesItsOwnCommentAndSeparatorCharacters)
{
    double value = 0;
    Interpreter brackets(nullptr, u"<>");
    brackets.set_separator('\'');
    EXPECT_TRUE(brackets.interpret(u"<{> 1'000", value));
    EXPECT_EQ(value, 1000);

    // With equal marks the enclosed text is evaluated, not skipped: 2 + 3 = 5.
    EXPECT_TRUE(Interpreter(nullptr, u"!!").interpret(u"!2!+3", value));
    EXPECT_EQ(value, 5);
}

TEST(Interpreter, OnlyTheLoudEntryShowsItsErrorAndNoneTouchesTheLocale)
{
    // Static, because the hook's lambda captures nothing.
    static QStringList shown;
    set_message_box_hook([](const QString &text, const QString &caption, SystemMessageKind) {
        shown << caption + ": " + text;
        return SystemMessageAnswer::Ok;
    });
    ASSERT_TRUE(std::setlocale(LC_ALL, "C.UTF-8"));

    double value = 0;
    EXPECT_FALSE(is_valid_expression(u"1+"));
    EXPECT_TRUE(expression(u"1+1", value));
    EXPECT_FALSE(expression(u"1/0", value));
    EXPECT_THAT(shown, testing::ElementsAre("Błąd: Dzielenie przez zero"));
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");
    set_message_box_hook(nullptr);
}

} // namespace
} // namespace interpret

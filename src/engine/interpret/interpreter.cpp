// The entry points and the grammar. A rule that fails answers 0, and the enclosing rules go on with that.
#include "engine/interpret/interpreter.h"

#include "foundation/errors/message_box_hook.h"
#include "platform/core/windows1250.h"

#include <QScopedValueRollback>

#include <cmath>
#include <numbers>
#include <utility>

namespace interpret {
namespace {

constexpr int MaxDepth = 200; // far below what the stack holds
constexpr double OnePercent = 0.01;
// In floating point the tangent of 180 degrees is about -1e-16, not 0, so the cotangent needs a
// threshold to notice its poles.
constexpr double SmallestTangent = 1e-12;

} // namespace

Interpreter::Interpreter(const Variables *variables, QStringView commentChars)
{
    init(nullptr, nullptr, variables, commentChars);
}

Interpreter::Interpreter(Resolver resolver, void *context, const Variables *variables, QStringView commentChars)
{
    init(resolver, context, variables, commentChars);
}

Interpreter::Interpreter(Resolver resolver, void *context, QStringView commentChars)
{
    init(resolver, context, nullptr, commentChars);
}

void Interpreter::init(Resolver resolver, void *context, const Variables *variables, QStringView commentChars)
{
    m_resolver = resolver;
    m_context = context;
    m_externals = variables;
    // Both an opening and a closing character are needed; a shorter text selects the default pair.
    const QStringView chars = commentChars.size() >= 2 ? commentChars : CommentChars;
    m_commentOpen = chars[0].unicode();
    m_commentClose = chars[1].unicode();
}

void Interpreter::set_separator(char separator)
{
    m_separator = platform::decodeWindows1250(separator);
}

// Evaluates the whole text and answers whether it did so without an error. Errors arrive in two
// ways, recorded by fail() or thrown, and both end in m_error. When the answer is false, the value
// means nothing: "1/0+3" records the division and still goes on to 3.
bool Interpreter::interpret(QStringView text, double &value)
{
    m_lastAssigned = 0;
    m_error = {};
    m_warning = {};
    m_text = text.toString();
    m_position = 0;
    try {
        value = program();
    } catch (const Error &error) {
        value = fail(error.code, error.text, error.number);
    }
    m_pending.reset(); // a failed text may leave one, which is not the next text's
    return m_error.code == Result::Ok;
}

void Interpreter::display_error() const
{
    show_system_message(m_error.message(), "Błąd", SystemMessageKind::Error);
}

// Answers 0 so that a rule can record its error and return in one statement. A later failure
// replaces an earlier one.
double Interpreter::fail(Result code, const QString &text, double number)
{
    m_error = {code, text, number};
    return 0;
}

double Interpreter::program()
{
    double value = 0;
    // Statements are separated by semicolons and the last one gives the result: "a=2; a*3" is 6.
    // An empty last statement counts too, so "5;" is 0.
    do {
        if (!next_token())
            return 0;
        value = statement();
    } while (m_token.kind == Token::Semicolon);

    // A token left over means that the grammar could not use it, as the second number in "2 3". An
    // error already recorded is more precise, so it is kept.
    if (m_token.kind != Token::End && m_error.code == Result::Ok)
        return fail(Result::SyntaxError);
    return value;
}

double Interpreter::statement()
{
    if (m_token.kind == Token::End)
        return 0;
    if (m_token.kind != Token::Identifier)
        return simpexpr();

    // Only the token after the identifier tells an assignment from an expression, so the
    // identifier is set aside while that token is read.
    const Token identifier = m_token;
    if (!next_token())
        return 0;
    if (m_token.kind != Token::Assign) {
        // No assignment: the identifier becomes the current token again and the one after it waits
        // for the next next_token(), so simpexpr() starts as if nothing had been read ahead.
        push_token(std::exchange(m_token, identifier));
        return simpexpr();
    }
    if (next_token()) {
        // The statement itself gives 0; the assigned value is kept in m_lastAssigned and under the
        // local name.
        m_lastAssigned = simpexpr();
        add_local_var(identifier.text, m_lastAssigned);
    }
    return 0;
}

double Interpreter::simpexpr()
{
    // Adding up in a loop groups from the left, so 10-3-2 is 5. Each rule leaves the first token
    // that it did not use in m_token.
    double sum = term();
    while (m_token.kind == Token::Plus || m_token.kind == Token::Minus) {
        const bool subtract = m_token.kind == Token::Minus;
        if (!next_token())
            return 0;
        sum += subtract ? -term() : term();
    }
    return sum;
}

double Interpreter::term()
{
    double product = factor();
    if (m_token.kind == Token::Percent) {
        product *= OnePercent;
        if (!next_token())
            return 0;
        // For "50% 200" the product is 0.5 by now. A multiplication sign takes the place of 200,
        // which is pushed back, and the loop below works out 0.5 * 200 = 100.
        if (m_token.kind != Token::Times) // "50% 200" is 50% of 200
            push_token(std::exchange(m_token, {Token::Times}));
    }

    while (m_token.kind == Token::Times || m_token.kind == Token::Divide) {
        const bool divide = m_token.kind == Token::Divide;
        if (!next_token())
            return 0;
        const double right = factor();
        // Tested before dividing, so that a zero divisor becomes an error and not an infinity.
        if (divide && right == 0)
            return fail(Result::DivisionByZero);
        product = divide ? product / right : product * right;
        // In "200*50%" the product is 10000 at this point, and the percent sign brings it to 100.
        if (!divide && m_token.kind == Token::Percent) {
            product *= OnePercent;
            if (!next_token())
                return 0;
        }
    }
    return product;
}

double Interpreter::factor()
{
    // Every recursion of the grammar passes through here.
    const QScopedValueRollback depth(m_depth, m_depth + 1);
    // Thrown, because after fail() the enclosing rules would carry on. The exception leaves all
    // levels at once for interpret(), and the rollback guards restore m_depth on the way.
    if (m_depth > MaxDepth)
        throw Error{Result::UnknownError};

    const double base = primary();
    if (m_token.kind != Token::Power)
        return base;
    // The exponent is a factor itself, so powers group from the right: 2^3^2 is 2^9 = 512.
    return next_token() ? std::pow(base, factor()) : 0;
}

double Interpreter::primary()
{
    if (m_token.kind != Token::Open)
        return operand();
    if (!next_token())
        return 0;
    // A parenthesis starts again at the lowest precedence, and the closing one must be the token
    // at which simpexpr() stopped.
    const double value = simpexpr();
    if (m_token.kind != Token::Close)
        return fail(Result::MissingParenthesis);
    return next_token() ? value : 0;
}

double Interpreter::operand()
{
    if (m_token.kind == Token::Plus || m_token.kind == Token::Minus)
        return signedOperand();
    if (m_token.isFunction())
        return functionCall();
    if (m_token.kind != Token::Number && m_token.kind != Token::Identifier)
        return fail(Result::SyntaxError);
    const double value = m_token.kind == Token::Number ? m_token.number : variable(m_token.text);
    return next_token() ? value : 0;
}

// The sign binds tighter than "^" unless a parenthesis follows it: -2^2 is 4, and -(2)^2 is -4.
double Interpreter::signedOperand()
{
    const bool negate = m_token.kind == Token::Minus;
    if (!next_token())
        return 0;
    // Two signs in a row, as in "--2", are refused.
    if (m_token.kind == Token::Plus || m_token.kind == Token::Minus)
        return fail(Result::SyntaxError);
    // For -2^2, operand() takes just the 2, and the calling factor() then squares -2. For -(2)^2,
    // factor() takes the power along, and 4 is negated.
    const double value = m_token.kind == Token::Open ? factor() : operand();
    // Zero is left as it is, because negating it would give a negative zero.
    return negate && value != 0 ? -value : value;
}

double Interpreter::functionCall()
{
    // A copy, since next_token() overwrites m_token while the name and kind are still needed.
    const Token function = m_token;
    if (!next_token())
        return 0;
    if (m_token.kind != Token::Open)
        return fail(Result::MalformedFunction, function.text);
    if (!next_token())
        return 0;
    const double argument = simpexpr();
    if (m_token.kind != Token::Close)
        return fail(Result::MissingParenthesis);
    const double value = applyFunction(function, argument);
    return next_token() ? value : 0;
}

double Interpreter::applyFunction(const Token &function, double argument)
{
    // Converts to radians: with an angle factor of 1, an argument of 90 becomes pi/2. The square
    // root uses the argument unscaled.
    const double angle = argument * m_angleFactor * std::numbers::pi / 180;
    switch (function.kind) {
    case Token::Sqrt:
        return std::sqrt(argument);
    case Token::Sin:
        return std::sin(angle);
    case Token::Cos:
        return std::cos(angle);
    case Token::Tan:
        return std::tan(angle);
    // A kind not named above is computed as the cotangent.
    default:
        const double tangent = std::tan(angle);
        return std::abs(tangent) < SmallestTangent ? fail(Result::BadArgument, function.text, argument) : 1 / tangent;
    }
}

double Interpreter::variable(const QString &name)
{
    double value = 0;
    // Local variables come first and so hide equal names from the resolver and the external
    // variables.
    if (m_locals.get_value(name, value))
        return value;

    // A missing resolver counts as NotFound. The four failures named below end the search, so the
    // external variables are not asked even if they have the name.
    switch (m_resolver ? m_resolver(name, value, m_context) : Resolution::NotFound) {
    case Resolution::Found:
        return value;
    case Resolution::Locked:
        return fail(Result::LockedVariable, name);
    case Resolution::BadItem:
        return fail(Result::BadItemReference, name);
    case Resolution::InactiveItem:
        return fail(Result::InactiveItemReference, name);
    case Resolution::MissingBracket:
        return fail(Result::MissingBracket, name);
    default:
        return m_externals && m_externals->get_value(name, value) ? value : fail(Result::UndefinedVariable, name);
    }
}

bool expression(QStringView text, double &value)
{
    // A new interpreter for each call, so variables assigned in one text are unknown to the next.
    Interpreter interpreter;
    const bool succeeded = interpreter.interpret(text, value);
    if (!succeeded)
        interpreter.display_error();
    return succeeded;
}

bool expression_silent(QStringView text, double &value)
{
    return Interpreter().interpret(text, value);
}

// The text is really evaluated, so one that parses but cannot be computed, such as "1/0" or an
// undefined name, is not valid.
bool is_valid_expression(QStringView text)
{
    double value = 0;
    return expression_silent(text, value);
}

} // namespace interpret

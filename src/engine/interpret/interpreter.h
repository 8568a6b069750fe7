// A small arithmetic language: "x = 1 000,5; 2 * sin(30) + x * 10% {a comment}". Angles are in degrees.
#pragma once

#include "engine/interpret/error.h"
#include "engine/interpret/token.h"
#include "engine/interpret/variables.h"

#include <optional>
#include <string>

namespace interpret {

/// The characters that open and close a comment, unless an interpreter is given its own.
inline constexpr QStringView CommentChars = u"{}";

enum class Resolution : std::int32_t {
    Found = 0,
    NotFound = 1,
    Locked = 2,
    BadItem = 3,
    InactiveItem = 4,
    MissingBracket = 5,
};

/// Asked for a name that is no local variable, before the external variables are.
using Resolver = Resolution (*)(const QString &name, double &value, void *context);

class Interpreter {
public:
    /// The external variables and the context are not owned.
    explicit Interpreter(const Variables *variables = nullptr, QStringView commentChars = {});
    Interpreter(Resolver resolver, void *context, const Variables *variables, QStringView commentChars = {});
    Interpreter(Resolver resolver, void *context, QStringView commentChars = {});

    /// The value is that of the last statement. False after any error; the last one is kept.
    bool interpret(QStringView text, double &value);

    const Error &get_error() const { return m_error; }
    const Warning &get_warning() const { return m_warning; }
    void display_error() const;
    double lastAssignedValue() const { return m_lastAssigned; }

    /// A character that is passed over inside numbers, as blanks are.
    void set_separator(char separator);
    /// Local variables, assigned ones included, last from one text to the next.
    void add_local_var(const QString &name, double value) { m_locals.add(name, value); }
    void clear_local_var_list() { m_locals.clear(); }

    /// Makes the token the next one read.
    void push_token(Token token) { m_pending = std::move(token); }
    /// Evaluates a sum of terms, from the current token on.
    double simpexpr();

private:
    void init(Resolver resolver, void *context, const Variables *variables, QStringView commentChars);
    /// Answers 0, the value of whatever failed.
    double fail(Result code, const QString &text = {}, double number = 0);

    // Tokens. After a failure the current token is End.
    bool next_token();
    char16_t peek(qsizetype ahead = 0) const;
    void skipBlanksAndComments();
    void readIdentifier();
    bool readNumber();
    bool readMantissa(std::string &literal);
    bool readExponent(std::string &literal);
    bool readOperator();

    // The grammar, one function for each rule.
    double program();
    double statement();
    double term();
    double factor();
    double primary();
    double operand();
    double signedOperand();
    double functionCall();
    double applyFunction(const Token &function, double argument);
    double variable(const QString &name);

    Token m_token;
    QString m_text;
    qsizetype m_position = 0;
    double m_angleFactor = 1;
    char16_t m_separator = u' ';
    std::optional<Token> m_pending;
    Error m_error;
    Warning m_warning;
    Variables m_locals;
    const Variables *m_externals = nullptr;
    Resolver m_resolver = nullptr;
    void *m_context = nullptr;
    double m_lastAssigned = 0;
    char16_t m_commentOpen = 0;
    char16_t m_commentClose = 0;
    int m_depth = 0;
};

/// Evaluates a text without variables; a failure is shown in a message box.
bool expression(QStringView text, double &value);
bool expression_silent(QStringView text, double &value);
bool is_valid_expression(QStringView text);

} // namespace interpret

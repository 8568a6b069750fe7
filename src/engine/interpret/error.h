// What can go wrong in an expression, and the messages for it.
#pragma once

#include <QString>

#include <cstdint>

namespace interpret {

enum class Result : std::int32_t {
    Ok,
    SyntaxError,
    UnknownOperator,
    UnknownFunction,
    MalformedFunction,
    MissingParenthesis,
    UndefinedVariable,
    DivisionByZero,
    BadArgument,
    UnknownError,
    RedefinedVariable,
    LockedVariable,
    MalformedNumber,
    BadItemReference,
    InactiveItemReference,
    MissingBracket,
};

enum class WarningCode : std::int32_t { None, LeadingZero };

struct Error {
    QString message() const;

    Result code = Result::Ok;
    QString text;
    double number = 0;
};

struct Warning {
    QString message() const;

    WarningCode code = WarningCode::None;
    QString text;
};

/// How a math library reports a bad argument.
struct MathError {
    const char *name = nullptr;
    double arg1 = 0;
};

/// A math-library error handler: throws Error with the code BadArgument.
[[noreturn]] int _matherr(const MathError *error);

} // namespace interpret

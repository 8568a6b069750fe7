/*
 * Describes one piece of an expression by its kind, with a text for names and operators and a
 * value for numbers.
 */
#pragma once

#include <QString>

#include <cstdint>

namespace interpret {

struct Token {
    // The order matters: the tokenizer casts positions in its lists of functions and operators to
    // kinds, and isFunction() needs the functions first.
    enum Kind : std::int32_t {
        Sqrt,
        Sin,
        Cos,
        Tan,
        Ctan,
        Identifier,
        Number,
        Plus,
        Minus,
        Times,
        Divide,
        Power,
        Percent,
        Assign,
        Open,
        Close,
        Semicolon,
        End,
    };

    /// The kind of a function's name, else Identifier.
    static Kind keyword_to_type(QStringView identifier);

    bool isFunction() const { return kind <= Ctan; }

    Kind kind = End;
    QString text;
    double number = 0;
};

} // namespace interpret

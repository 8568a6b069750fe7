// Small tests and conversions of the texts that users type into predicates.
#pragma once

#include <QString>

#include <limits>

namespace text_utils {

inline constexpr double NotANumber = std::numeric_limits<double>::max();

/// The value of a plain unsigned number such as "1 000,5", or NotANumber. Signs, exponents and arithmetic are refused.
double tryParseNumber(QStringView text);

bool containsAnyLetter(QStringView text);
/// Any of + - * / % ^ { } ( ).
bool containsMathOperator(QStringView text);

/// Positions count from 1.
bool isNextCharacterDigit(QStringView text, qsizetype position);
bool isPreviousCharacterDigit(QStringView text, qsizetype position);

/// Doubles a text that is a lone backslash.
QString getTextWithBackslash(const QString &text);
/// Puts the text between two wildcard stars, unless it is empty or has such a star at either end already.
QString getTextWithStars(const QString &text);
/// The search text of the operations Match and NotMatch.
QString getTextForSearch(const QString &text);

} // namespace text_utils

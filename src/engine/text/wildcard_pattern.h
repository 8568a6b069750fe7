#pragma once

#include "engine/text/regex.h"

namespace utils {

/// A parsed search text. It matches whole texts itself, many times faster than the equivalent regular expression
/// and with no limit on the number of stars.
class WildcardPattern {
public:
    WildcardPattern(QStringView text, bool caseSensitive, bool wholeWord, RegexOperation operation);

    bool caseSensitive() const { return m_caseSensitive; }
    /// The equivalent regular expression.
    QString toExpression() const;

    /// Word boundaries are left to the expression.
    bool canMatch() const { return !m_wholeWord; }
    bool matches(QStringView text) const;

private:
    enum class Kind { Literal, AnyCharacter, AnyRun, Digit, Letter, Space };
    struct Element {
        Kind kind;
        char32_t character = 0;
        char32_t key = 0; ///< the character as it is compared
    };

    void parse(QStringView text);
    void addLiteral(char32_t character);
    char32_t keyOf(char32_t character) const;
    qsizetype skipToCandidate(const Element &element, QStringView text, qsizetype position) const;
    bool accepts(const Element &element, char32_t character) const;

    bool m_caseSensitive;
    bool m_wholeWord;
    RegexOperation m_operation;
    std::vector<Element> m_elements;
};

} // namespace utils

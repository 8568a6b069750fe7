// The tokenizer.
#include "engine/interpret/interpreter.h"

#include "foundation/text/code_pages.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace interpret {
namespace {

// Limits what readMantissa() gathers. readNumber() refuses a literal that reaches it, so the
// longest one accepted has 199 characters.
constexpr std::size_t MaxLiteralLength = 200;

bool hasClass(char16_t c, unsigned bits)
{
    // The range test comes first because c indexes the table.
    return c <= 0xFF && (w1250_ctype[c] & bits) != 0;
}

bool isBlank(char16_t c)
{
    return hasClass(c, CTYPE_SPACE);
}

bool isDigit(char16_t c)
{
    return hasClass(c, CTYPE_DIGIT);
}

bool isLetter(char16_t c)
{
    return c > 0xFF ? QChar::isLetter(c) : hasClass(c, CTYPE_UPPER | CTYPE_LOWER);
}

bool isDecimalPoint(char16_t c)
{
    return c == u'.' || c == u',';
}

/// A lone point gives 0.
double valueOf(const std::string &literal)
{
    double value = 0;
    // When the number is out of range, from_chars leaves the value alone, so the result is chosen
    // here. A minus can only belong to the exponent: 1e400 gives HUGE_VAL, 1e-400 gives 0.
    if (std::from_chars(literal.data(), literal.data() + literal.size(), value).ec == std::errc::result_out_of_range)
        return literal.find('-') == std::string::npos ? HUGE_VAL : 0;
    return value;
}

} // namespace

Token::Kind Token::keyword_to_type(QStringView identifier)
{
    static constexpr QStringView functions[] = {u"sqrt", u"sin", u"cos", u"tan", u"ctan"};
    static_assert(std::size(functions) == Identifier);
    // The index found is the kind: "cos" is at 2, which is Cos. A miss gives 5, the array's
    // length, and the assertion keeps that equal to Identifier.
    return static_cast<Kind>(std::ranges::find(functions, identifier) - std::begin(functions));
}

bool Interpreter::next_token()
{
    if (m_pending) {
        m_token = std::move(*m_pending);
        m_pending.reset();
        return true;
    }

    // The fresh token is of kind End, which is what remains at the end of the text. Its empty text
    // is what readIdentifier() appends to.
    m_token = {};
    skipBlanksAndComments();
    if (m_position == m_text.size())
        return true;
    if (isLetter(peek())) {
        readIdentifier();
        return true;
    }
    return isDigit(peek()) || isDecimalPoint(peek()) ? readNumber() : readOperator();
}

char16_t Interpreter::peek(qsizetype ahead) const
{
    return m_position + ahead < m_text.size() ? m_text.at(m_position + ahead).unicode() : u'\0';
}

void Interpreter::skipBlanksAndComments()
{
    while (m_position < m_text.size()) {
        if (isBlank(peek())) {
            ++m_position;
        } else if (peek() == m_commentOpen) {
            // From the opening character itself, which so ends the comment when both are the same.
            const qsizetype close = m_text.indexOf(m_commentClose, m_position);
            // A comment that is not closed takes the rest of the text.
            m_position = close < 0 ? m_text.size() : close + 1;
        } else {
            break;
        }
    }
}

void Interpreter::readIdentifier()
{
    const auto belongs = [](char16_t c) { return isLetter(c) || isDigit(c) || QStringView(u":[]_").contains(c); };
    // A closing bracket ends the name: a[1]b is read as a[1] and then b.
    while (belongs(peek()) && !m_token.text.endsWith(u']'))
        m_token.text += m_text.at(m_position++);
    m_token.kind = Token::keyword_to_type(m_token.text);
}

bool Interpreter::readNumber()
{
    std::string literal;
    // Fails on a second decimal point, as in 1.2.3, and on an e without digits, as in 2e.
    if (!readMantissa(literal) || !readExponent(literal)) {
        fail(Result::SyntaxError);
        return false;
    }
    if (literal.size() >= MaxLiteralLength) {
        fail(Result::MalformedNumber, QString::fromStdString(literal.substr(0, MaxLiteralLength)));
        return false;
    }
    // 007 warns and still counts as 7; 0 and 0.5 do not warn.
    if (literal.size() > 1 && literal[0] == '0' && isDigit(literal[1]))
        m_warning = {WarningCode::LeadingZero, QString::fromStdString(literal)};
    m_token = {Token::Number, {}, valueOf(literal)};
    return true;
}

bool Interpreter::readMantissa(std::string &literal)
{
    for (; m_position < m_text.size() && literal.size() < MaxLiteralLength; ++m_position) {
        const char16_t c = peek();
        // Dropped before the test for a point, so 1 000,5 becomes 1000.5, and with a comma as
        // separator 1,000.5 does too.
        if (isBlank(c) || c == m_separator)
            continue;
        if (isDigit(c))
            literal += static_cast<char>(c);
        else if (!isDecimalPoint(c))
            break;
        else if (literal.find('.') == std::string::npos)
            literal += '.';
        else
            return false;
    }
    return true;
}

bool Interpreter::readExponent(std::string &literal)
{
    if (peek() != u'e' && peek() != u'E')
        return true;
    // Passes the e and a sign if there is one; a digit must follow at once. In 2e-3 it is two
    // places after the e.
    const qsizetype firstDigit = m_position + (peek(1) == u'+' || peek(1) == u'-' ? 2 : 1);
    if (!isDigit(peek(firstDigit - m_position)))
        return false;
    for (; m_position < firstDigit || isDigit(peek()); ++m_position)
        literal += static_cast<char>(peek());
    return true;
}

bool Interpreter::readOperator()
{
    constexpr QStringView operators = u"+-*/^%=();"; // in the order of their kinds
    const QChar c = m_text.at(m_position++);
    const qsizetype index = operators.indexOf(c);
    if (index < 0) {
        fail(Result::UnknownOperator, c);
        return false;
    }
    // The index is added to the first operator kind: ^ is at 4, and Plus + 4 is Power.
    m_token = {static_cast<Token::Kind>(Token::Plus + index), c};
    return true;
}

} // namespace interpret

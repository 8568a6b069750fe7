/*
 * Reads single values of the IFC text form by recursive descent over one view of the text. value()
 * tells from the next mark or word what stands there, and readItems() calls it back for each item
 * in a pair of brackets. The state they share is m_offset, which only moves forward. Tokens are
 * views into the text and not copies, so the text must outlive the values read from it.
 */
#include "host/ifc/step_parser.h"

namespace host::ifc {
namespace {

constexpr int maximumDepth = 64;
constexpr auto npos = std::string_view::npos;

// With '!' as a letter, value() takes a word that starts with it for a type's name and not for a
// number.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '!';
}

bool isWordCharacter(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

} // namespace

StepParser::StepParser(std::string_view text, std::size_t offset)
    : m_text(text)
    , m_offset(offset)
{
}

void StepParser::fail(const char *reason) const
{
    throw SyntaxError{m_offset, m_offset < m_text.size() ? reason : "the file ends too early"};
}

std::size_t StepParser::offset()
{
    while (m_offset < m_text.size()) {
        if (m_text[m_offset] == ' ' || m_text[m_offset] == '\t') {
            ++m_offset;
        } else if (m_text[m_offset] == '/' && m_text.substr(m_offset).starts_with("/*")) {
            const std::size_t end = m_text.find("*/", m_offset + 2);
            if (end == npos)
                fail("a comment is never closed");
            m_offset = end + 2;
        } else {
            break;
        }
    }
    return m_offset;
}

bool StepParser::accept(char mark)
{
    if (offset() == m_text.size() || m_text[m_offset] != mark)
        return false;
    ++m_offset;
    return true;
}

void StepParser::expect(char mark, const char *reason)
{
    if (!accept(mark))
        fail(reason);
}

std::string_view StepParser::word()
{
    const std::size_t start = offset();
    while (m_offset < m_text.size() && isWordCharacter(m_text[m_offset]))
        ++m_offset;
    return m_text.substr(start, m_offset - start);
}

std::string_view StepParser::upTo(char mark)
{
    // Taken without offset(), which would skip blanks and comment marks that belong to the text.
    const std::size_t start = m_offset;
    const std::size_t end = m_text.find(mark, start);
    if (end == npos)
        fail("the file ends inside a value");
    m_offset = end + 1;
    return m_text.substr(start, end - start);
}

std::string_view StepParser::quotedText()
{
    const std::size_t start = m_offset;
    for (;;) {
        const std::string_view piece = upTo('\'');
        const char next = m_offset < m_text.size() ? m_text[m_offset] : ')';
        // A quote inside a text is doubled, though some writers leave the one after \S\ single.
        if (next == '\'')
            ++m_offset;
        else if (!piece.ends_with("\\S\\") || next == ',' || next == ')')
            return m_text.substr(start, m_offset - 1 - start);
    }
}

Value StepParser::value(bool keepItems, int depth)
{
    using Kind = Value::Kind;
    if (accept('#'))
        return checked({Kind::Reference, word()});
    if (accept('$') || accept('*'))
        return {};
    if (accept('\''))
        return checked({Kind::Text, quotedText()});
    if (accept('"'))
        return checked({Kind::Text, upTo('"')});

    Value result{Kind::List, word()};
    if (result.token.size() > 2 && result.token.starts_with('.') && result.token.ends_with('.'))
        return {Kind::Enumeration, result.token.substr(1, result.token.size() - 2)};
    if (!result.token.empty()) {
        if (!isLetter(result.token.front()))
            return checked({Kind::Number, result.token});
        result.kind = Kind::Typed;
    }
    readItems(result, keepItems, depth);
    return result;
}

Value StepParser::checked(Value value) const
{
    if (const char *fault = value.fault()) {
        // The token points into m_text, so the difference is its position. m_offset has already
        // moved past it.
        const auto offset = static_cast<std::size_t>(value.token.data() - m_text.data());
        throw SyntaxError{offset, offset < m_text.size() ? fault : "the file ends too early"};
    }
    return value;
}

void StepParser::readItems(Value &list, bool keepItems, int depth)
{
    expect('(', "a value is expected");
    // The outermost list has depth 0, so 64 levels pass and the 65th fails. This bounds the
    // recursion.
    if (depth == maximumDepth)
        fail("lists are nested too deeply");
    if (accept(')'))
        return;
    do {
        Value item = value(keepItems, depth + 1);
        if (keepItems)
            list.items.push_back(std::move(item));
    } while (accept(','));
    expect(')', "a comma or a closing bracket is expected");
}

} // namespace host::ifc

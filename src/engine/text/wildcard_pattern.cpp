/*
 * Turns a search text once into a list of elements, then matches whole texts against that list in
 * a forward walk that backs up only to the latest run. The constructor parses; everything after it
 * only reads the elements. The same list can be written out as a regular expression, which
 * whole-word searches need because the walk ignores word boundaries. Pattern and text are both
 * read by code point and compared through keyOf(), so that case is treated alike on both sides.
 */
#include "engine/text/wildcard_pattern.h"

#include "engine/text/letter_case.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace utils {
namespace {

// Reads one code point and moves the position past it, by two units for a surrogate pair. The
// position must be below the text's size.
char32_t takeCharacter(QStringView text, qsizetype &position)
{
    char32_t character = 0;
    U16_NEXT(text.utf16(), position, text.size(), character);
    return character;
}

bool isOpenAtStart(RegexOperation operation)
{
    return operation == RegexOperation::Contains || operation == RegexOperation::EndsWith;
}

bool isOpenAtEnd(RegexOperation operation)
{
    return operation == RegexOperation::Contains || operation == RegexOperation::StartsWith;
}

} // namespace

WildcardPattern::WildcardPattern(QStringView text, bool caseSensitive, bool wholeWord, RegexOperation operation)
    : m_caseSensitive(caseSensitive)
    , m_wholeWord(wholeWord)
    , m_operation(operation)
{
    parse(text);
}

void WildcardPattern::parse(QStringView text)
{
    for (qsizetype position = 0; position < text.size();) {
        switch (const char32_t character = takeCharacter(text, position)) {
        case U'?':
            m_elements.push_back({Kind::AnyCharacter});
            break;
        case U'*':
            m_elements.push_back({Kind::AnyRun});
            break;
        case U'#':
            m_elements.push_back({Kind::Digit});
            break;
        case U'@':
            m_elements.push_back({Kind::Letter});
            break;
        case U' ':
        case U'\t':
        case U'\u00A0':
            m_elements.push_back({Kind::Space});
            break;
        case U'\\': {
            // Before "?" or "*" the backslash is dropped and the wildcard becomes a literal.
            // Before "#" or "@" both characters are kept as literals. Anywhere else the backslash
            // stands for itself.
            const QStringView rest = text.sliced(position);
            const bool escapesWildcard = rest.startsWith(u'?') || rest.startsWith(u'*');
            if (!escapesWildcard)
                addLiteral(U'\\');
            if (escapesWildcard || rest.startsWith(u'#') || rest.startsWith(u'@'))
                addLiteral(takeCharacter(text, position));
            else if (rest.startsWith(u"\\*"))
                ++position; // the one way to write a backslash before a wildcard star
            break;
        }
        default:
            addLiteral(character);
        }
    }
}

void WildcardPattern::addLiteral(char32_t character)
{
    m_elements.push_back({Kind::Literal, character, keyOf(character)});
}

QString WildcardPattern::toExpression() const
{
    constexpr std::u32string_view special = U"[]^$.|+()-{}\\?*";
    QString expression;
    for (const Element &element : m_elements) {
        switch (element.kind) {
        case Kind::Literal:
            if (special.find(element.character) != special.npos)
                expression += u'\\';
            expression += QStringView(QChar::fromUcs4(element.character));
            break;
        case Kind::AnyCharacter:
            expression += ".";
            break;
        case Kind::AnyRun:
            expression += ".*?";
            break;
        case Kind::Digit:
            expression += "\\d";
            break;
        case Kind::Letter:
            expression += "[[:alpha:]]"; // in Boost \p{L} means lower-case
            break;
        case Kind::Space:
            expression += "\\s";
            break;
        }
    }
    // Added before the open ends below, so that the boundaries enclose the searched words and not
    // the whole text.
    if (m_wholeWord)
        expression = "\\b" + expression + "\\b";

    switch (m_operation) {
    case RegexOperation::Contains:
        return ".*?" + expression + ".*?";
    case RegexOperation::StartsWith:
        return "^" + expression + ".*?";
    case RegexOperation::EndsWith:
        return ".*?" + expression + "$";
    default:
        return expression;
    }
}

char32_t WildcardPattern::keyOf(char32_t character) const
{
    return m_caseSensitive ? character : caseKey(character);
}

// The classes are those of the expression engine.
bool WildcardPattern::accepts(const Element &element, char32_t character) const
{
    if (element.kind == Kind::Literal)
        return keyOf(character) == element.key;
    if (element.kind == Kind::Digit)
        return u_isdigit(character);
    if (element.kind == Kind::Letter)
        return u_isalpha(character);
    if (element.kind == Kind::Space)
        return u_isspace(character);
    return true;
}

// Most of a search is spent here, passing over plain letters that cannot be the element.
qsizetype WildcardPattern::skipToCandidate(const Element &element, QStringView text, qsizetype position) const
{
    // Only a literal can be ruled out this cheaply. The loop stops at the first unit from 0x80 up,
    // so it steps over whole characters only, and leaves the rest to accepts().
    if (element.kind == Kind::Literal) {
        while (position < text.size() && text[position].unicode() < 0x80 &&
               keyOf(text[position].unicode()) != element.key)
            ++position;
    }
    return position;
}

bool WildcardPattern::matches(QStringView text) const
{
    // After a mismatch only the latest run needs to grow: whatever an earlier one could take, it can take as well.
    bool inRun = isOpenAtStart(m_operation);
    // The element to resume at after a mismatch; runEnd is how far the latest run has taken the
    // text. An open start acts like a star before the first element.
    auto afterRun = m_elements.begin();
    qsizetype runEnd = 0;

    auto element = m_elements.begin();
    for (qsizetype position = 0; position < text.size();) {
        const bool used = element == m_elements.end();
        if (used && (isOpenAtEnd(m_operation) || (inRun && afterRun == element)))
            return true;
        if (!used && element->kind == Kind::AnyRun) {
            inRun = true;
            afterRun = ++element;
            runEnd = position;
        } else if (!used && accepts(*element, takeCharacter(text, position))) {
            ++element;
        } else if (inRun) {
            // The run takes one more character and the elements after it start afresh. With "ab"
            // for EndsWith on "abab", the first "ab" leaves text over, so the run grows to
            // position 2 and the second "ab" fits. afterRun is not the end here, since that case
            // has returned true above.
            takeCharacter(text, runEnd);
            position = runEnd = skipToCandidate(*afterRun, text, runEnd);
            element = afterRun;
        } else {
            return false;
        }
    }
    // The text is used up, so the remaining elements must be able to stand for nothing: "a*"
    // matches "a", but "a?" does not.
    return std::all_of(element, m_elements.end(), [](const Element &rest) { return rest.kind == Kind::AnyRun; });
}

} // namespace utils

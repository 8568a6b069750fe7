#include "engine/text/text_utils.h"

#include "engine/interpret/interpreter.h"

#include <algorithm>

namespace text_utils {

double tryParseNumber(QStringView text)
{
    if (containsAnyLetter(text) || containsMathOperator(text))
        return NotANumber;
    // The interpreter would read "" and "." as 0, and "10;20" as two statements.
    if (std::ranges::none_of(text, [](QChar c) { return c.isDigit(); }) || text.contains(u';'))
        return NotANumber;
    double value = 0;
    return interpret::expression_silent(text, value) ? value : NotANumber;
}

bool containsAnyLetter(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

bool containsMathOperator(QStringView text)
{
    constexpr std::u16string_view operators = u"+-*/%^{}()";
    return std::ranges::any_of(text, [&](QChar c) { return operators.find(c.unicode()) != operators.npos; });
}

bool isNextCharacterDigit(QStringView text, qsizetype position)
{
    return position >= 1 && position < text.size() && text[position].isDigit();
}

bool isPreviousCharacterDigit(QStringView text, qsizetype position)
{
    return position >= 2 && position <= text.size() && text[position - 2].isDigit();
}

QString getTextWithBackslash(const QString &text)
{
    return text == u'\\' ? text + text : text;
}

QString getTextWithStars(const QString &text)
{
    if (text.isEmpty() || text.startsWith(u'*') || (text.endsWith(u'*') && !text.endsWith(u"\\*")))
        return text;
    // A final backslash is doubled, or it would make the added star a literal one.
    return u'*' + text + (text.endsWith(u'\\') ? "\\*" : "*");
}

QString getTextForSearch(const QString &text)
{
    // The lone backslash needs no step of its own: it is a final backslash too.
    return getTextWithStars(text);
}

} // namespace text_utils

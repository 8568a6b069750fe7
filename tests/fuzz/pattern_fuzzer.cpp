// A byte of options, a search text or regular expression, a line feed, and the texts to search, one a line, in UTF-8.
#include "engine/text/regex.h"
#include "fuzz/fuzz.h"

#include <bitset>
#include <optional>

namespace {

/// Highlighting looks for each match in the rest of the text with a text's budget, so that what it may spend grows
/// with the square of the text. The library highlights names; longer texts are only matched and searched.
constexpr qsizetype HighlightedLength = 1000;

} // namespace

void fuzz::run(std::string_view input)
{
    if (input.empty())
        return;
    const std::bitset<5> options(input.front());
    const QStringList lines = QString::fromUtf8(input.substr(1)).split(u'\n');
    const bool caseSensitive = options[2];
    const bool isRegex = options[4];
    const auto regex = utils::createRegex(lines.front(), caseSensitive, options[3], isRegex,
                                          utils::RegexOperation(options.to_ulong() % 4));
    if (!regex->isValid()) {
        require(isRegex, "every search text is valid");
        return;
    }
    // A search text matches as its expression does; both are made once, as a rule's is, for many texts.
    std::optional<utils::Regex> expression;
    if (!isRegex)
        expression.emplace(regex->pattern(), caseSensitive);

    bool givenUp = false;
    for (const QString &text : lines.sliced(1)) {
        try {
            const bool matched = regex->matches(text);
            require(!givenUp, "a given-up expression matches nothing");
            try {
                if (expression && expression->isValid())
                    require(matched == expression->matches(text), "a search text matches as its expression does");
            } catch (const std::runtime_error &) {
                // The expression may fail on a text that the search text's own matcher answers.
            }
            regex->search(text);
            if (text.size() <= HighlightedLength)
                utils::getHighlightedText(text, *regex);
        } catch (const std::invalid_argument &) {
            // An expression is given up by a text that it fails on, so it is refused from the next text on.
            require(givenUp, "only a given-up expression is refused");
        } catch (const std::runtime_error &) {
            // The text failed alone, or the expression proved too costly and is given up.
        }
        if (!regex->isValid()) {
            require(isRegex, "a search text is never given up");
            givenUp = true;
        }
    }
}

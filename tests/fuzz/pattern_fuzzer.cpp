// A byte of options, a search text or regular expression, a line feed, and the text to search, in UTF-8.
#include "engine/text/regex.h"
#include "fuzz/fuzz.h"

#include <bitset>

void fuzz::run(std::string_view input)
{
    if (input.empty())
        return;
    const std::bitset<5> options(input.front());
    const QString lines = QString::fromUtf8(input.substr(1));
    const QString text = lines.section(u'\n', 1);
    const bool caseSensitive = options[2];
    const bool isRegex = options[4];
    const auto regex = utils::createRegex(lines.section(u'\n', 0, 0), caseSensitive, options[3], isRegex,
                                          utils::RegexOperation(options.to_ulong() % 4));
    if (!regex->isValid()) {
        require(isRegex, "every search text is valid");
        return;
    }
    try {
        const bool matched = regex->matches(text);
        if (!isRegex)
            require(matched == utils::Regex(regex->pattern(), caseSensitive).matches(text), "both matchers agree");
        regex->search(text);
        utils::getHighlightedText(text, *regex);
    } catch (const std::exception &) { // NOLINT(bugprone-empty-catch): an expression may be too costly
    }
}

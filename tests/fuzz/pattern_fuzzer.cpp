// A byte of options, a search text or regular expression, a line feed, and the texts to search, one a line, in UTF-8.
#include "engine/text/regex.h"
#include "fuzz/fuzz.h"

#include <bitset>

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
    // Like a rule over the objects of a model: one expression for many texts.
    for (const QString &text : lines.sliced(1)) {
        try {
            const bool matched = regex->matches(text);
            if (!isRegex)
                require(matched == utils::Regex(regex->pattern(), caseSensitive).matches(text), "both matchers agree");
            regex->search(text);
            utils::getHighlightedText(text, *regex);
        } catch (const std::exception &) {
            // An expression that proves too costly is given up for good.
            require(!isRegex || !regex->isValid(), "a failing expression is invalid");
        }
    }
}

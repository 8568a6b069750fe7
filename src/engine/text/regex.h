// Search patterns: texts with wildcards and regular expressions, compiled once and matched many times.
#pragma once

#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace utils {

/// Where in a text a search text has to stand for Regex::matches().
enum class RegexOperation : std::uint32_t { Contains = 0, StartsWith = 1, EndsWith = 2, WholeText = 3 };

class WildcardPattern;

/// Matching throws std::invalid_argument for an invalid expression, and std::runtime_error for a text that is too
/// costly for it: each text has a budget of steps that grows with its length, and the memory that the engine allows
/// one match. Such a text fails alone. A regular expression that fails on text after text, or spends far beyond the
/// steps of its texts' characters, is given up: it is invalid from then on, so that it matches no text rather than
/// some. A search text is never given up; once it has spent its reserve it has only the steps of each character.
class Regex {
public:
    struct Match {
        qsizetype position;
        qsizetype length;
    };

    /// An expression in Perl syntax.
    Regex(QString pattern, bool caseSensitive);
    explicit Regex(WildcardPattern wildcards);
    ~Regex();

    /// The expression in Perl syntax.
    const QString &pattern() const { return m_pattern; }
    bool isValid() const;

    /// Whether the whole text matches.
    bool matches(QStringView text) const;
    /// Whether some part of the text matches.
    bool search(QStringView text) const;
    /// The successive matches that do not overlap.
    std::vector<Match> findAll(QStringView text) const;
    /// Replaces every match; in the replacement "$0" is the match and a doubled backslash is one backslash.
    QString replaceAll(QStringView text, QStringView replacement) const;

private:
    struct Compiled;
    Compiled &compiled() const;

    QString m_pattern;
    bool m_caseSensitive;
    bool m_searchText = false;
    std::unique_ptr<const WildcardPattern> m_wildcards; ///< answers matches() without the expression engine
    mutable std::unique_ptr<Compiled> m_compiled;       ///< made on first use
};

/// Runs the pass, and again for as long as a regular expression is given up during it, so that the last run keeps
/// nothing that such an expression found before it was given up. For every pass that matches expressions over many
/// texts or objects.
void repeatWhileExpressionsAreGivenUp(const std::function<void()> &pass);

/// Room for what `owner` remembers during the run of a pass under way: empty when the run starts, and dropped when it
/// ends, so that nothing outlasts a given-up expression or an edit between passes. Null outside every pass.
std::any *runMemoSlot(const void *owner);

/// What `owner` remembers during the run of a pass under way, made on first use; null outside every pass. The owner
/// must outlive the run.
template <class Memo>
Memo *runMemo(const void *owner)
{
    std::any *slot = runMemoSlot(owner);
    if (slot && !slot->has_value())
        slot->emplace<Memo>();
    return slot ? std::any_cast<Memo>(slot) : nullptr;
}

/// Never null, and never throws for an invalid expression. Unless isRegex is set the text is a search text: "?" is any
/// character, "*" any run, "#" a digit, "@" a letter, a blank any white space; "\?" and "\*" are literal.
std::unique_ptr<Regex> createRegex(const QString &text, bool caseSensitive, bool wholeWord, bool isRegex,
                                   RegexOperation operation);

/// An invalid pattern leaves the text as it is.
QString replaceWithRegex(const QString &text, const QString &pattern, const QString &replacement);

/// The text as tagged text for a grid cell, every match between <sl> and </sl>; unchanged when nothing matches.
QString getHighlightedText(const QString &text, const Regex &regex);

} // namespace utils

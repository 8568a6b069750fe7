#include "engine/text/regex.h"

#include "engine/text/wildcard_pattern.h"

#include <QList>

#include <boost/regex/icu.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace utils {
namespace {

constexpr char16_t TaggedTextMarker = u'\u0163';

const char16_t *beginOf(QStringView text)
{
    return text.isNull() ? u"" : text.utf16();
}

const char16_t *endOf(QStringView text)
{
    return beginOf(text) + text.size();
}

/// Boost fits its limit on backtracking to the text only with random access. Straight on UTF-16, a runaway expression
/// would take a hundred million steps for each text.
class CodePoints {
public:
    explicit CodePoints(QStringView text)
        : m_points(text.toUcs4())
    {
    }

    const UChar32 *begin() const { return reinterpret_cast<const UChar32 *>(m_points.constData()); }
    const UChar32 *end() const { return begin() + m_points.size(); }

private:
    QList<uint> m_points;
};

qsizetype utf16Length(const UChar32 *first, const UChar32 *last)
{
    return last - first + std::count_if(first, last, [](UChar32 point) { return QChar::requiresSurrogates(point); });
}

} // namespace

struct Regex::Compiled {
    Compiled(QStringView pattern, bool caseSensitive)
    {
        if (!pattern.isValidUtf16())
            return;
        // Boost looks one character past an expression that is cut short, such as "[\", so it gets a terminated one.
        const std::u32string terminated = pattern.toString().toStdU32String();
        try {
            const auto flags = boost::regex::perl | (caseSensitive ? 0 : boost::regex::icase);
            expression.emplace(reinterpret_cast<const UChar32 *>(terminated.c_str()), terminated.size(), flags);
        } catch (const std::exception &) {
            expression.reset();
        }
    }

    const boost::u32regex &get() const
    {
        if (!expression)
            throw std::invalid_argument("Invalid regular expression");
        return *expression;
    }

    std::optional<boost::u32regex> expression;
};

Regex::Regex(QString pattern, bool caseSensitive)
    : m_pattern(std::move(pattern))
    , m_caseSensitive(caseSensitive)
{
}

Regex::Regex(WildcardPattern wildcards)
    : Regex(wildcards.toExpression(), wildcards.caseSensitive())
{
    if (wildcards.canMatch())
        m_wildcards = std::make_unique<WildcardPattern>(std::move(wildcards));
}

Regex::~Regex() = default;

const Regex::Compiled &Regex::compiled() const
{
    if (!m_compiled)
        m_compiled = std::make_unique<Compiled>(m_pattern, m_caseSensitive);
    return *m_compiled;
}

bool Regex::isValid() const
{
    return m_wildcards || compiled().expression;
}

bool Regex::matches(QStringView text) const
{
    if (m_wildcards)
        return m_wildcards->matches(text);
    const CodePoints codePoints(text);
    return boost::u32regex_match(codePoints.begin(), codePoints.end(), compiled().get());
}

bool Regex::search(QStringView text) const
{
    const CodePoints codePoints(text);
    return boost::u32regex_search(codePoints.begin(), codePoints.end(), compiled().get());
}

std::vector<Regex::Match> Regex::findAll(QStringView text) const
{
    const CodePoints codePoints(text);
    std::vector<Match> matches;
    using Iterator = boost::u32regex_iterator<const UChar32 *>;
    for (Iterator match(codePoints.begin(), codePoints.end(), compiled().get()); match != Iterator(); ++match) {
        const auto &whole = (*match)[0];
        matches.push_back({utf16Length(codePoints.begin(), whole.first), utf16Length(whole.first, whole.second)});
    }
    return matches;
}

QString Regex::replaceAll(QStringView text, QStringView replacement) const
{
    std::u16string result;
    const std::u16string format(beginOf(replacement), endOf(replacement));
    boost::u32regex_replace(std::back_inserter(result), beginOf(text), endOf(text), compiled().get(), format);
    return QString::fromStdU16String(result);
}

std::unique_ptr<Regex> createRegex(const QString &text, bool caseSensitive, bool wholeWord, bool isRegex,
                                   RegexOperation operation)
{
    if (isRegex)
        return std::make_unique<Regex>(text, caseSensitive);
    return std::make_unique<Regex>(WildcardPattern(text, caseSensitive, wholeWord, operation));
}

QString replaceWithRegex(const QString &text, const QString &pattern, const QString &replacement)
{
    const Regex regex(pattern, true);
    return regex.isValid() ? regex.replaceAll(text, replacement) : text;
}

QString getHighlightedText(const QString &text, const Regex &regex)
{
    const std::vector<Regex::Match> matches = regex.findAll(text);
    if (matches.empty())
        return text;

    QString marked = text;
    for (auto match = matches.rbegin(); match != matches.rend(); ++match)
        marked.insert(match->position + match->length, "</sl>").insert(match->position, "<sl>");
    return marked.prepend(TaggedTextMarker);
}

} // namespace utils

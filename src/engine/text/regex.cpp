#include "engine/text/regex.h"

#include "engine/text/letter_case.h"
#include "engine/text/wildcard_pattern.h"

#include <QList>
#include <QScopeGuard>

#include <boost/regex/icu.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace utils {
namespace {

constexpr char16_t TaggedTextMarker = u'\u0163';

/// Ignores case by caseKey(), as every other comparison does; Boost's own traits only lower-case.
class CaseTraits : public boost::icu_regex_traits {
public:
    char_type translate(char_type c) const { return c; }
    char_type translate_nocase(char_type c) const { return char_type(caseKey(char32_t(c))); }
    char_type translate(char_type c, bool icase) const { return icase ? translate_nocase(c) : c; }
};

using Position = const UChar32 *;
using Results = boost::match_results<Position>;
using Expression = boost::basic_regex<UChar32, CaseTraits>;
using Matcher = boost::BOOST_REGEX_DETAIL_NS::perl_matcher<Position, Results::allocator_type, CaseTraits>;

/// The steps that the match under way may take, and the matcher's count of those it took.
struct Steps {
    std::ptrdiff_t limit;
    const std::ptrdiff_t *taken = nullptr;
};

thread_local Steps *running = nullptr;
thread_local std::uint64_t givenUp = 0;
/// The outermost run of a pass under way, numbered from 1; 0 outside every pass.
thread_local std::uint64_t passRun = 0;
thread_local std::uint64_t passRuns = 0;
/// What the owners remember during the innermost run of a pass, which owns it.
thread_local std::unordered_map<const void *, std::any> *runMemos = nullptr;

} // namespace
} // namespace utils

// Boost allows a match steps by the square of the text's or the expression's length, up to a hundred million: a
// runaway expression then takes seconds for each object of a model. The expression's own budget is the limit here.
template <>
void boost::BOOST_REGEX_DETAIL_NS::perl_matcher<utils::Position, utils::Results::allocator_type, utils::CaseTraits>::
    estimate_max_state_count(std::random_access_iterator_tag *)
{
    // Only Regex::Compiled::run() makes matchers of these traits.
    max_state_count = utils::running ? utils::running->limit : 0;
    if (utils::running)
        utils::running->taken = &state_count;
}

namespace utils {
namespace {

/// One text may take this many steps, and so many more for each of its characters, whatever came before: an
/// ordinary expression takes a few steps a character, and one whose cost grows faster fails on a text long enough.
constexpr std::ptrdiff_t stepsPerText = 1'000'000;
constexpr std::ptrdiff_t stepsPerCharacter = 100;
/// What an expression may spend beyond the steps of its texts' characters, in one run of a pass, and outside passes
/// between two of them. A failed text draws a whole text's budget, memory failures included, and what each text leaves
/// over of its characters' steps flows back. So a fair expression may fail on three long texts close together, and on
/// one for every ten thousand or so characters of the texts it answers, while one that fails on text after text is
/// given up on the fourth. Each run starts afresh, so that passes over the same model answer the same. A search text's
/// reserve is one text's: it is never given up, and once it has spent the reserve it has only the steps of each
/// character.
constexpr std::ptrdiff_t reserveOfAnExpression = 3 * stepsPerText;
constexpr std::ptrdiff_t reserveOfASearchText = stepsPerText;

/// Boost matches straight on UTF-16 only through iterators that decode, which would make each step slower.
class CodePoints {
public:
    explicit CodePoints(QStringView text)
        : m_points(text.toUcs4())
    {
    }

    Position begin() const { return reinterpret_cast<Position>(m_points.constData()); }
    Position end() const { return begin() + m_points.size(); }

private:
    QList<uint> m_points;
};

qsizetype utf16Length(Position first, Position last)
{
    return last - first + std::count_if(first, last, [](UChar32 point) { return QChar::requiresSurrogates(point); });
}

} // namespace

struct Regex::Compiled {
    Compiled(QStringView pattern, bool caseSensitive, bool searchText)
        : searchText(searchText)
    {
        if (!pattern.isValidUtf16())
            return;
        // Boost looks one character past an expression that is cut short, such as "[\", so it gets a terminated one.
        const std::u32string terminated = pattern.toString().toStdU32String();
        try {
            const auto flags = boost::regex::perl | (caseSensitive ? 0 : boost::regex::icase);
            expression.emplace(reinterpret_cast<Position>(terminated.c_str()), terminated.size(), flags);
        } catch (const std::exception &) {
            expression.reset();
        }
    }

    /// Whether the expression matches the whole range, or with `search` some part of it. Past the text's budget, or
    /// past the memory that Boost allows a match, it throws; so does an expression that this leaves without reserve,
    /// which is given up.
    bool run(Position first, Position last, Position base, Results &found, boost::match_flag_type flags, bool search)
    {
        if (!expression)
            throw std::invalid_argument("Invalid regular expression");
        if (reserveRun != passRun) {
            reserveRun = passRun;
            reserve = reserveCapacity();
        }
        const std::ptrdiff_t ownSteps = stepsPerCharacter * (last - first + 1);
        Steps steps{(searchText ? reserve : stepsPerText) + ownSteps};
        const auto restore = qScopeGuard([outer = std::exchange(running, &steps)] { running = outer; });
        Matcher matcher(first, last, found, *expression, flags, base);
        std::optional<bool> matched;
        const char *failure = nullptr;
        try {
            matched = search ? matcher.find() : matcher.match();
        } catch (const std::exception &) {
            // Boost's memory for one match, which a fair expression reaches on a long enough text.
            failure = *steps.taken <= steps.limit ? "The text is too long for the regular expression"
                                                  : "The regular expression is too costly for the text";
        }
        // A failure costs the whole budget, memory failures too: a runaway expression may fill it on every text.
        const std::ptrdiff_t spent = matched ? *steps.taken : steps.limit;
        reserve = std::min(reserve + ownSteps - spent, reserveCapacity());
        if (reserve < 0 && !searchText) {
            expression.reset();
            ++givenUp;
            throw std::runtime_error("The regular expression is too costly");
        }
        if (!matched)
            throw std::runtime_error(failure);
        return *matched;
    }

    /// Calls visit(found) for each of the successive matches that do not overlap, as boost::regex_iterator steps.
    template <class Visit>
    void forEachMatch(const CodePoints &codePoints, Visit visit)
    {
        Results found;
        auto flags = boost::match_default;
        for (Position start = codePoints.begin(); run(start, codePoints.end(), codePoints.begin(), found, flags, true);
             start = found[0].second) {
            visit(found);
            flags = found.length(0) == 0 ? boost::regex_constants::match_not_initial_null : boost::match_default;
        }
    }

    std::ptrdiff_t reserveCapacity() const { return searchText ? reserveOfASearchText : reserveOfAnExpression; }

    const bool searchText; ///< fails only on the text it runs out on
    std::optional<Expression> expression;
    std::ptrdiff_t reserve = reserveCapacity();
    std::uint64_t reserveRun = passRun; ///< the run of a pass that the reserve is for
};

void repeatWhileExpressionsAreGivenUp(const std::function<void()> &pass)
{
    // Each expression is given up at most once, so this ends.
    std::uint64_t before = 0;
    do {
        before = givenUp;
        std::unordered_map<const void *, std::any> memos;
        const auto outer = std::exchange(runMemos, &memos);
        // A pass nested in another is part of its run.
        const auto outerRun = std::exchange(passRun, passRun ? passRun : ++passRuns);
        const auto restore = qScopeGuard([&] {
            runMemos = outer;
            passRun = outerRun;
        });
        pass();
    } while (givenUp != before);
}

std::any *runMemoSlot(const void *owner)
{
    return runMemos ? &(*runMemos)[owner] : nullptr;
}

Regex::Regex(QString pattern, bool caseSensitive)
    : m_pattern(std::move(pattern))
    , m_caseSensitive(caseSensitive)
{
}

Regex::Regex(WildcardPattern wildcards)
    : Regex(wildcards.toExpression(), wildcards.caseSensitive())
{
    m_searchText = true;
    if (wildcards.canMatch())
        m_wildcards = std::make_unique<WildcardPattern>(std::move(wildcards));
}

Regex::~Regex() = default;

Regex::Compiled &Regex::compiled() const
{
    if (!m_compiled)
        m_compiled = std::make_unique<Compiled>(m_pattern, m_caseSensitive, m_searchText);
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
    Results found;
    return compiled().run(codePoints.begin(), codePoints.end(), codePoints.begin(), found, boost::match_any, false);
}

bool Regex::search(QStringView text) const
{
    const CodePoints codePoints(text);
    Results found;
    return compiled().run(codePoints.begin(), codePoints.end(), codePoints.begin(), found, boost::match_any, true);
}

std::vector<Regex::Match> Regex::findAll(QStringView text) const
{
    const CodePoints codePoints(text);
    std::vector<Match> matches;
    // Positions are counted on from the last match, so that a text of many matches takes one pass.
    Position counted = codePoints.begin();
    qsizetype position = 0;
    compiled().forEachMatch(codePoints, [&](const Results &found) {
        position += utf16Length(counted, found[0].first);
        counted = found[0].first;
        matches.push_back({position, utf16Length(found[0].first, found[0].second)});
    });
    return matches;
}

QString Regex::replaceAll(QStringView text, QStringView replacement) const
{
    const CodePoints codePoints(text);
    const CodePoints format(replacement);
    const std::vector<UChar32> formatPoints(format.begin(), format.end());
    std::vector<UChar32> result;
    Position copied = codePoints.begin();
    Compiled &expression = compiled();
    expression.forEachMatch(codePoints, [&](const Results &found) {
        result.insert(result.end(), copied, found[0].first);
        found.format(std::back_inserter(result), formatPoints, boost::format_default, *expression.expression);
        copied = found[0].second;
    });
    result.insert(result.end(), copied, codePoints.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(result.data()), qsizetype(result.size()));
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

    const QStringView open = u"<sl>";
    const QStringView close = u"</sl>";
    QString marked;
    marked.reserve(1 + text.size() + qsizetype(matches.size()) * (open.size() + close.size()));
    marked += TaggedTextMarker;
    qsizetype copied = 0;
    for (const Regex::Match &match : matches) {
        marked.append(QStringView(text).sliced(copied, match.position - copied))
            .append(open)
            .append(QStringView(text).sliced(match.position, match.length))
            .append(close);
        copied = match.position + match.length;
    }
    return marked.append(QStringView(text).sliced(copied));
}

} // namespace utils

/*
 * Compares a piece of an object's data with the typed value under one operation. setValue() and
 * setOperation() prepare the number, the truth and the regex, and the match methods only read
 * these, so the setters have to run whenever either side changes. matchValue() picks the
 * comparison by the type of the data and goes on to matchNumberValue(), matchBoolValue() or
 * matchTextValue(); callers that have only a text enter at the last. The language's words for yes
 * and no are the one thing looked up during a match, and that result is kept until the language
 * changes.
 */
#include "engine/predicate/predicate_with_value.h"

#include "engine/objects/value.h"
#include "engine/predicate/conversion.h"
#include "engine/text/letter_case.h"
#include "engine/text/regex.h"
#include "engine/text/text_source.h"
#include "engine/text/text_utils.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"
#include "platform/core/xml_element.h"

#include <cmath>

namespace predicate {
namespace {

using utils::equalIgnoringCase;

// Equal and NotEqual allow for rounding: 2.300004 equals 2.3, as they differ by 0.000004.
constexpr double tolerance = 1e-5;

/// tryParseNumber() refuses every sign, but levels and offsets are often negative.
std::optional<double> parseSignedNumber(QStringView text)
{
    text = platform::trim(text);
    // The sign is looked for after trimming, so " -3.5" gives -3.5. Only one minus is taken off:
    // "--5" leaves "-5", which is refused.
    const bool negative = text.startsWith(u'-');
    const double magnitude = text_utils::tryParseNumber(negative ? text.sliced(1) : text);
    // The test by == relies on NotANumber being an ordinary marker value, since a floating-point
    // NaN is unequal even to itself.
    if (magnitude == text_utils::NotANumber)
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

} // namespace

PredicateWithValue::PredicateWithValue(Operation operation)
    : m_operation(operation)
{
    // setOperation() returns early for an unchanged operation, so the first regex has to be made
    // here to keep m_regex from ever being null.
    recreateRegex();
}

// Defined here because the header only declares Regex, and the unique_ptr needs the whole class to
// delete it.
PredicateWithValue::~PredicateWithValue() = default;

PredicateWithValue *PredicateWithValue::cast(Predicate *predicate)
{
    return dynamic_cast<PredicateWithValue *>(predicate);
}

const PredicateWithValue *PredicateWithValue::cast(const Predicate *predicate)
{
    return dynamic_cast<const PredicateWithValue *>(predicate);
}

PredicateWithValue::BoolValue PredicateWithValue::tryParseBool(QStringView text)
{
    // The text is not trimmed, and only the digits and the English words count here. Words of the
    // user's language are left to substitute().
    if (text == u"1" || equalIgnoringCase(text, u"true") || equalIgnoringCase(text, u"yes"))
        return BoolValue::Yes;
    if (text == u"0" || equalIgnoringCase(text, u"false") || equalIgnoringCase(text, u"no"))
        return BoolValue::No;
    return BoolValue::NotBool;
}

void PredicateWithValue::copyFrom(const PredicateWithValue &other)
{
    Predicate::copyFrom(other);
    // Going through the setters rebuilds the number, the truth and the regex, which cannot be
    // copied itself.
    setOperation(other.m_operation);
    setValue(other.m_value);
}

void PredicateWithValue::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_number = parseSignedNumber(value);
    m_boolValue = tryParseBool(value);
    // Revision 0 stands for "not looked up", so the next substitute() tests the new value. This
    // relies on no real revision being 0.
    m_substituteRevision = 0;
    recreateRegex();
}

void PredicateWithValue::setOperation(Operation operation)
{
    if (operation == m_operation)
        return;
    m_operation = operation;
    recreateRegex();
}

bool PredicateWithValue::hasNumericOperation() const
{
    // The range test needs the four orderings to stay together in the enum, from Greater to
    // LowerEqual.
    return m_operation == Operation::Equal || m_operation == Operation::NotEqual ||
           (m_operation >= Operation::Greater && m_operation <= Operation::LowerEqual);
}

bool PredicateWithValue::matchValue(const objects::ValueView &value) const
{
    using ValueType = objects::Value::Type;

    // Answered before the type is looked at, so that even a value of a type not handled below
    // matches.
    if (m_operation == Operation::Any)
        return true;
    // StartsWith with "12" is not numeric although the value is a number, so 125 is compared as a
    // text.
    const bool numeric = m_number && hasNumericOperation();
    switch (value.type) {
    case ValueType::Text:
        // Against the value "2.5" the text "2.50" is equal as a number. A text such as "n/a" goes
        // on to the text comparison, where NotEqual answers true.
        if (const auto number = numeric ? parseSignedNumber(value.text) : std::nullopt)
            return matchNumberValue(*number);
        return matchTextValue(value.text);
    case ValueType::Real:
    case ValueType::Integer:
    case ValueType::Boolean:
        if (numeric)
            return matchNumberValue(value.number);
        // A value such as "1" under Equal was already compared as a number. "yes" comes here, and
        // a word of the user's language goes on as a text, where substitute() gives it its
        // meaning.
        if (value.type == ValueType::Boolean && m_boolValue != BoolValue::NotBool)
            return matchBoolValue(value.number != 0);
        return matchTextValue(platform::FloatToStr(value.number));
    default:
        return false;
    }
}

bool PredicateWithValue::matchTextValue(QStringView text) const
{
    text = platform::trim(text);
    switch (m_operation) {
    case Operation::Any:
        return true;
    case Operation::Equal:
        return equalsValue(text);
    case Operation::NotEqual:
        return !equalsValue(text);
    case Operation::Match:
    case Operation::StartsWith:
    case Operation::EndsWith:
    case Operation::SameAs:
    case Operation::RegularExpression:
        return tryMatchRegex(text);
    case Operation::NotMatch:
    case Operation::NotSameAs:
        // A pattern that fails counts as not matching, so the negated operations answer true for
        // it.
        return !tryMatchRegex(text);
    default:
        // The orderings end here: a text that was not compared as a number is neither greater nor
        // lower.
        return false;
    }
}

bool PredicateWithValue::matchNumberValue(double number) const
{
    // matchValue() comes here only when m_number is set.
    const double own = m_number.value_or(text_utils::NotANumber);
    switch (m_operation) {
    case Operation::Any:
        return true;
    case Operation::Equal:
        return std::abs(number - own) < tolerance;
    case Operation::NotEqual:
        return std::abs(number - own) > tolerance;
    case Operation::Greater:
        return number > own;
    case Operation::GreaterEqual:
        return number >= own;
    case Operation::Lower:
        return number < own;
    case Operation::LowerEqual:
        return number <= own;
    default:
        return false;
    }
}

bool PredicateWithValue::matchBoolValue(bool truth) const
{
    // NotBool would pass for no here, so matchValue() rules it out first. With the value "no" and
    // a true object `same` is false, and of the comparisons only NotEqual matches.
    const bool same = truth == (m_boolValue == BoolValue::Yes);
    return m_operation == Operation::Any || m_operation == (same ? Operation::Equal : Operation::NotEqual);
}

bool PredicateWithValue::equalsValue(QStringView text) const
{
    // The length test does more than spare the lookup: without it an empty text would equal the
    // empty substitute of every ordinary value.
    return equalIgnoringCase(text, m_value) || (text.size() == 1 && text == substitute());
}

QStringView PredicateWithValue::substitute() const
{
    if (m_substituteRevision != engine::textSourceRevision()) {
        m_substituteRevision = engine::textSourceRevision();
        // A word that the language lacks is empty.
        const auto isWord = [&](const char *key) { return !m_value.isEmpty() && m_value == engine::getText(key); };
        // The view points at literals, which live as long as the program, so it can be kept
        // between calls.
        m_substitute = isWord("text.No") ? u"0" : isWord("text.Yes") ? u"1" : u"";
    }
    return m_substitute;
}

bool PredicateWithValue::matchRegex(QStringView text) const
{
    return m_regex->matches(text);
}

bool PredicateWithValue::tryMatchRegex(QStringView text) const
{
    // Asking first spares an exception for each object of the model.
    if (m_operation == Operation::RegularExpression && !m_regex->isValid())
        return false;
    // A valid expression can still run out of steps on one text, which then counts as not
    // matching. Once an expression is given up it is no longer valid, and the test above stops it.
    try {
        return matchRegex(text);
    } catch (const std::exception &) {
        return false;
    }
}

utils::RegexOperation PredicateWithValue::getOperationForRegex() const
{
    switch (m_operation) {
    case Operation::StartsWith:
        return utils::RegexOperation::StartsWith;
    case Operation::EndsWith:
        return utils::RegexOperation::EndsWith;
    default:
        // Match and NotMatch land here too: for them recreateRegex() changes the text, not the
        // operation.
        return utils::RegexOperation::WholeText;
    }
}

void PredicateWithValue::recreateRegex()
{
    // Reads both the operation and the value, so the setters store theirs before calling this. An
    // expression is compiled only at its first use, so setting both in turn does not compile it
    // twice.
    const bool anywhere = m_operation == Operation::Match || m_operation == Operation::NotMatch;
    m_regex =
        utils::createRegex(anywhere ? text_utils::getTextForSearch(m_value) : m_value, /*caseSensitive=*/false,
                           /*wholeWord=*/false, m_operation == Operation::RegularExpression, getOperationForRegex());
}

void PredicateWithValue::read(const xml::Element &element)
{
    Predicate::read(element);
    if (const QString *operation = element.attribute(u"Operation"))
        setOperation(conversion::stringToOperation(*operation));
    // The value may be the element's own text or a "Value" child, as write() makes it; the own
    // text wins. With neither, the former value stays.
    if (!element.text().isEmpty())
        setValue(element.text());
    else if (const xml::Element *value = element.findChild(u"Value"))
        setValue(value->text());
}

void PredicateWithValue::write(xml::Element &element) const
{
    Predicate::write(element);
    element.setAttribute("Operation", conversion::operationToString(m_operation));
    // Written even when empty, so that read() finds the child and empties the value instead of
    // keeping a former one.
    element.addChild("Value").setText(m_value);
}

} // namespace predicate

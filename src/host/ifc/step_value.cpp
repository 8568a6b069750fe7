#include "host/ifc/step_file.h"

#include <QStringDecoder>

#include <charconv>

namespace host::ifc {
namespace {

bool skip(std::string_view &text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Takes codes of so many hexadecimal digits each, at most `limit` of them: UTF-16 units for four digits, code points
/// otherwise. What stands for no character, an unpaired surrogate among them, becomes U+FFFD.
void takeCodes(std::string_view &text, std::size_t digits, std::size_t limit, QString &result)
{
    char32_t leading = 0; // a leading surrogate, until the unit after it shows whether it is paired
    const auto append = [&result](char32_t code) {
        const bool valid = code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
        result += QStringView(QChar::fromUcs4(valid ? code : char32_t{QChar::ReplacementCharacter}));
    };
    for (; limit > 0 && text.size() >= digits; --limit) {
        std::uint32_t code = 0;
        if (std::from_chars(text.data(), text.data() + digits, code, 16).ptr != text.data() + digits)
            break;
        text.remove_prefix(digits);
        if (leading && QChar::isLowSurrogate(code)) {
            append(QChar::surrogateToUcs4(char16_t(leading), char16_t(code)));
            leading = 0;
            continue;
        }
        if (leading)
            append(leading);
        leading = digits == 4 && QChar::isHighSurrogate(code) ? code : 0;
        if (!leading)
            append(code);
    }
    if (leading)
        append(leading);
}

/// The standard allows only ASCII, but files hold UTF-8 and Latin-1 too.
QString decodeBytes(QByteArrayView bytes, const char *encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    if (decoder.isValid()) {
        QString text = decoder(bytes);
        if (!decoder.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

QString decodeText(std::string_view text)
{
    QString result;
    std::string page = "ISO-8859-1";
    while (!text.empty()) {
        if (const std::size_t plain = std::min(text.find_first_of("\\'"), text.size()); plain > 0) {
            result += decodeBytes(QByteArrayView(text.data(), qsizetype(plain)), "UTF-8");
            text.remove_prefix(plain);
        } else if (skip(text, "\\X\\")) {
            takeCodes(text, 2, 1, result);
        } else if (skip(text, "\\X2\\")) {
            takeCodes(text, 4, text.size(), result);
        } else if (skip(text, "\\X4\\")) {
            takeCodes(text, 8, text.size(), result);
        } else if (skip(text, "\\X0\\")) {
            continue;
        } else if (text.size() > 3 && skip(text, "\\S\\")) {
            const char byte = static_cast<char>(text.front() | 0x80);
            result += decodeBytes(QByteArrayView(&byte, 1), page.c_str());
            text.remove_prefix(text.starts_with("''") ? 2 : 1);
        } else if (text.size() > 3 && text.starts_with("\\P") && text[2] >= 'A' && text[2] <= 'I' && text[3] == '\\') {
            page.back() = static_cast<char>('1' + text[2] - 'A');
            text.remove_prefix(4);
        } else {
            // A quote or a backslash: doubled by the rules, though paths often have single backslashes.
            result += QLatin1Char(text.front());
            text.remove_prefix(text.size() > 1 && text[1] == text[0] ? 2 : 1);
        }
    }
    return result;
}

/// The standard's form of a number: a sign, digits, a point with more digits, an exponent. Digits may stand on either
/// side of the point; no name such as INF or NAN is a number.
bool isWellFormed(std::string_view token)
{
    std::size_t at = token.starts_with('+') || token.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9')
            ++at;
        return at - first;
    };
    std::size_t mantissa = digits();
    if (at < token.size() && token[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (at < token.size() && (token[at] == 'E' || token[at] == 'e')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == token.size();
}

template <class Number>
Number parse(std::string_view token)
{
    skip(token, "+");
    Number number = 0;
    std::from_chars(token.data(), token.data() + token.size(), number);
    return number;
}

/// Whether a number that from_chars found out of range is too large rather than too small. Its first significant
/// digit's power of ten tells, since such a number is far from 1 either way.
bool isTooLarge(std::string_view token)
{
    const std::size_t mark = std::min(token.find_first_of("Ee"), token.size());
    long long power = 0;
    if (mark < token.size()) {
        std::string_view exponent = token.substr(mark + 1);
        skip(exponent, "+");
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc())
            return !exponent.starts_with('-');
    }
    const std::string_view mantissa = token.substr(0, mark);
    const auto first = static_cast<long long>(mantissa.find_first_of("123456789"));
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    return power + (first < point ? point - first - 1 : point - first) >= 0;
}

} // namespace

const Value &Value::operator[](std::size_t index) const
{
    static const Value null;
    return index < items.size() ? items[index] : null;
}

InstanceId Value::reference() const
{
    return kind == Kind::Reference ? parse<InstanceId>(token) : 0;
}

std::vector<InstanceId> Value::references() const
{
    if (kind == Kind::Reference)
        return {reference()};
    std::vector<InstanceId> ids;
    for (const Value &item : items) {
        const std::vector<InstanceId> inner = item.references();
        ids.insert(ids.end(), inner.begin(), inner.end());
    }
    return ids;
}

double Value::number() const
{
    return kind == Kind::Number ? parse<double>(token) : 0;
}

QString Value::text() const
{
    return kind == Kind::Text ? decodeText(token) : QString();
}

const char *Value::fault() const
{
    // The digits of an instance's number, as in a reference; a tail would be dropped or read as another number.
    if (kind == Kind::Reference) {
        InstanceId id = 0;
        if (token.empty() || token.find_first_not_of("0123456789") != std::string_view::npos)
            return "an instance's number is malformed";
        if (std::from_chars(token.data(), token.data() + token.size(), id).ec != std::errc())
            return "an instance's number is too large";
    }
    if (kind == Kind::Number && !isWellFormed(token))
        return "a number is malformed";
    // A number needs an exponent or some three hundred digits to leave the range.
    if (kind == Kind::Number && (token.find_first_of("Ee") != std::string_view::npos || token.size() > 300)) {
        std::string_view digits = token;
        skip(digits, "+");
        double number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc::result_out_of_range && isTooLarge(digits))
            return "a number is too large";
    }
    // The host hands texts on zero-terminated, so a null character would end them early.
    if (kind == Kind::Text && token.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos &&
        decodeText(token).contains(QChar(0)))
        return "a text holds a null character";
    return nullptr;
}

} // namespace host::ifc

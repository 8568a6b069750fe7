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

/// Takes code points of so many hexadecimal digits each, at most `limit` of them.
void takeCodes(std::string_view &text, std::size_t digits, std::size_t limit, QString &result)
{
    for (; limit > 0 && text.size() >= digits; --limit) {
        std::uint32_t code = 0;
        if (std::from_chars(text.data(), text.data() + digits, code, 16).ptr != text.data() + digits)
            return;
        result += QStringView(QChar::fromUcs4(code <= QChar::LastValidCodePoint ? code : 0xFFFD));
        text.remove_prefix(digits);
    }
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

template <class Number>
Number parse(std::string_view token)
{
    skip(token, "+");
    Number number = 0;
    std::from_chars(token.data(), token.data() + token.size(), number);
    return number;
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

} // namespace host::ifc

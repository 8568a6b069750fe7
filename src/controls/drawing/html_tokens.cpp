/*
 * Cuts marked text into words and tags, one token per call, from the front of the view that the
 * caller passes. takeToken() skips white space, lets tagAt() look up a leading "<" in the tag
 * table, and takes a plain word when that finds no tag. Tokens are views into the caller's text,
 * so its buffer must outlive them.
 */
#include "controls/drawing/html_tokens.h"

#include <algorithm>
#include <array>

namespace html {
namespace {

struct Tag {
    QStringView name;
    Kind kind;
    std::optional<TColor> color;
};

// A name matches by its beginning, so "b" must come after "br".
constexpr std::array tags = std::to_array<Tag>({
    {u"mk", Kind::Highlight, gui::rgb(0, 192, 255)},
    {u"u", Kind::Underline},
    {u"sup", Kind::Superscript},
    {u"sub", Kind::Subscript},
    {u"strong", Kind::Bold},
    {u"sl", Kind::Highlight, gui::rgb(255, 15, 196)},
    {u"p", Kind::Paragraph},
    {u"i", Kind::Italic},
    {u"hl", Kind::Highlight, gui::rgb(56, 216, 120)},
    {u"font", Kind::Font},
    {u"em", Kind::Italic},
    {u"br", Kind::Break},
    {u"b", Kind::Bold},
});

bool isSpace(QChar character)
{
    return QStringView(u" \t\r\n\u00A0").contains(character);
}

bool isBracket(QChar character)
{
    return character == u'<' || character == u'>';
}

// Answers the text's size when nothing stops the scan, so the result can be used to slice either
// way.
template <class Stop>
qsizetype scan(QStringView text, qsizetype from, Stop stop)
{
    return std::find_if(text.begin() + from, text.end(), stop) - text.begin();
}

/// `attributes` is what follows the tag's name.
std::optional<TColor> fontColor(QStringView attributes)
{
    constexpr QStringView prefix = u" color=";
    if (!attributes.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    QStringView digits = attributes.sliced(prefix.size());
    if (digits.startsWith(u'"') || digits.startsWith(u'\''))
        digits = digits.sliced(1);
    if (digits.startsWith(u'#'))
        digits = digits.sliced(1);
    // A digit that is absent or not hexadecimal counts as 0, so a short colour is filled up with
    // zeros: "#8040" gives 128, 64, 0.
    const auto digit = [&](int at) { return digits.mid(at, 1).toInt(nullptr, 16); };
    const auto channel = [&](int at) { return digit(at) * 16 + digit(at + 1); };
    return gui::rgb(channel(0), channel(2), channel(4));
}

/// The text starts with "<". Empty when that is just a character.
std::optional<Token> tagAt(QStringView text)
{
    const bool closing = text.startsWith(u"</");
    const qsizetype nameStart = closing ? 2 : 1;
    const qsizetype nameEnd = scan(text, nameStart, [](QChar c) { return isSpace(c) || isBracket(c); });
    const QStringView name = text.sliced(nameStart, nameEnd - nameStart);
    // The first entry that the name begins with wins, so "bold" is taken as "b".
    const auto *tag =
        std::ranges::find_if(tags, [&](const Tag &known) { return name.startsWith(known.name, Qt::CaseInsensitive); });
    const auto closesAt = [&](qsizetype end) { return text.sliced(end).startsWith(u'>'); };
    const auto upTo = [&](qsizetype end) { return text.first(closesAt(end) ? end + 1 : end); };

    // Only an opening font tag may have attributes. It runs to the next bracket, spaces included;
    // a "<" there ends it without being consumed.
    if (tag != tags.end() && tag->kind == Kind::Font && !closing) {
        const qsizetype end = scan(text, nameEnd, isBracket);
        return Token{.kind = Kind::Font, .text = upTo(end), .color = fontColor(text.first(end).sliced(nameEnd))};
    }
    if (tag != tags.end() && closesAt(nameEnd))
        return Token{.kind = tag->kind, .text = upTo(nameEnd), .closing = closing, .color = tag->color};
    // An unmatched closing tag is still swallowed, up to the end of its name, rather than shown as
    // a word.
    if (closing)
        return Token{.kind = Kind::Ignored, .text = upTo(nameEnd), .closing = true};
    return std::nullopt;
}

} // namespace

std::optional<Token> takeToken(QStringView &text)
{
    const qsizetype spaces = scan(text, 0, [](QChar c) { return !isSpace(c); });
    text = text.sliced(spaces);
    // White space at the very end is consumed here and belongs to no token.
    if (text.isEmpty())
        return std::nullopt;

    std::optional<Token> token = text.front() == u'<' ? tagAt(text) : std::nullopt;
    // The scan starts at 1 so that a "<" that opens no tag is consumed as a word; from 0 the word
    // would be empty and the caller's loop would never advance. "x < 5" gives "x", "<" and "5".
    if (!token)
        token = Token{.text = text.first(scan(text, 1, [](QChar c) { return isSpace(c) || c == u'<'; }))};
    token->afterSpace = spaces > 0;
    text = text.sliced(token->text.size());
    return token;
}

} // namespace html

// Splits marked text into words and tags for DrawHTML().
#pragma once

#include "platform/gui/color.h"

#include <QStringView>

#include <optional>

namespace html {

enum class Kind {
    Word,
    Ignored, ///< a closing tag of unknown name
    Bold,
    Italic,
    Underline,
    Superscript,
    Subscript,
    Font,
    Highlight,
    Break,
    Paragraph,
};

struct Token {
    Kind kind = Kind::Word;
    QStringView text; ///< as it stands in the source
    bool closing = false;
    bool afterSpace = false;
    std::optional<TColor> color; ///< a font's text colour, a highlight's background
};

/// Removes the first token, and the white space before it, from the text. Empty at the end.
std::optional<Token> takeToken(QStringView &text);

} // namespace html

#include "controls/drawing/draw_html.h"

#include "controls/drawing/html_tokens.h"

#include <QFontInfo>
#include <QPainter>

#include <array>
#include <limits>

namespace {

using html::Kind;

/// Saves twelve colours; further ones are dropped, and popping too often repeats the bottom one.
class ColorStack {
public:
    explicit ColorStack(TColor bottom)
        : m_colors{bottom}
    {
    }

    void push(TColor color)
    {
        if (m_count < m_colors.size())
            m_colors[m_count++] = color;
    }
    TColor pop() { return m_colors[m_count > 0 ? --m_count : 0]; }

private:
    std::array<TColor, 12> m_colors;
    std::size_t m_count = 0;
};

class Typesetter {
public:
    Typesetter(const gui::Canvas &canvas, QPoint origin, int wrapWidth, TextFlags format)
        : m_canvas(canvas)
        , m_baseFont(canvas.font)
        , m_colors(canvas.textColor)
        , m_origin(origin)
        , m_wrapWidth(wrapWidth)
        , m_lineHeight(canvas.textHeight())
        , m_format((format & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_TABSTOP)) | DT_NOPREFIX)
    {
    }

    void run(QStringView text)
    {
        const QChar *start = text.data();
        bool afterBlock = false;
        while (const std::optional<html::Token> token = html::takeToken(text)) {
            m_spacePending |= token->afterSpace && !afterBlock;
            afterBlock = token->kind == Kind::Break || token->kind == Kind::Paragraph;
            if (afterBlock)
                applyBlock(*token, token->text.data() == start);
            else if (token->kind == Kind::Word)
                setWord(token->text.toString());
            else
                applyInline(*token);
        }
    }

    int lastLineOffset() const { return m_y; }
    QSize extent() const { return {m_widest, m_y + m_lineHeight}; }

private:
    void newLine(int advance)
    {
        m_x = 0;
        m_y += advance;
    }

    void applyBlock(const html::Token &tag, bool startsText)
    {
        m_spacePending = false;
        if (tag.closing || (m_format & DT_SINGLELINE))
            return;
        if (tag.kind == Kind::Break)
            newLine(m_lineHeight);
        else if (!startsText)
            newLine(m_lineHeight * 3 / 2);
    }

    void applyInline(const html::Token &tag)
    {
        const bool on = !tag.closing;
        switch (tag.kind) {
        case Kind::Bold:
            return restyle(m_style.bold, on);
        case Kind::Italic:
            return restyle(m_style.italic, on);
        case Kind::Underline:
            return restyle(m_style.underline, on);
        case Kind::Superscript:
            return restyle(m_style.superscript, on);
        case Kind::Subscript:
            return restyle(m_style.subscript, on);
        case Kind::Font:
            return recolor(on, tag.color.value_or(m_canvas.textColor));
        case Kind::Highlight:
            m_canvas.textBackground = on ? tag.color.value_or(clNone) : clNone;
            return recolor(on, clWhite);
        default:
            return;
        }
    }

    void restyle(bool &attribute, bool on)
    {
        attribute = on;
        QFont &font = m_canvas.font;
        font = m_baseFont;
        if (m_style == Style())
            return;
        font.setBold(m_style.bold);
        font.setItalic(m_style.italic);
        font.setUnderline(m_style.underline);
        if (m_style.superscript || m_style.subscript)
            font.setPixelSize(std::max(1, static_cast<int>(QFontInfo(m_baseFont).pixelSize() * 0.92)));
    }

    void recolor(bool open, TColor color)
    {
        if (open)
            m_colors.push(m_canvas.textColor);
        m_canvas.textColor = open ? color : m_colors.pop();
    }

    void setWord(const QString &word)
    {
        const int width = m_canvas.textWidth(word);
        const int space = std::exchange(m_spacePending, false) ? m_canvas.textWidth(" ") : 0;
        int lineWidth = std::max(m_wrapWidth, width);
        m_x += space;
        if (space > 0 && m_x + width > lineWidth) {
            if (m_format & DT_WORDBREAK)
                newLine(m_lineHeight);
            else
                lineWidth = m_x + width;
        }
        if (!(m_format & DT_CALCRECT)) {
            if (m_style.underline && space > 0 && m_x >= space)
                draw(" ", m_x - space, lineWidth);
            draw(word, m_x, lineWidth);
        }
        m_x += width;
        m_widest = std::max(m_widest, m_x);
    }

    void draw(const QString &text, int x, int lineWidth)
    {
        // A negative top stands for coordinates that grow upwards.
        const int top = m_origin.y() < 0 ? m_origin.y() - m_y - m_lineHeight : m_origin.y() + m_y;
        gui::Rect rect{m_origin.x() + x, top, m_origin.x() + lineWidth, top + m_lineHeight};
        TextFlags format = m_format;
        if (m_style.superscript)
            rect.top -= m_lineHeight / 4;
        if (m_style.subscript) {
            rect.bottom += m_lineHeight / 4;
            format |= DT_SINGLELINE | DT_BOTTOM;
        }
        m_canvas.drawText(text, rect, format);
    }

    struct Style {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool superscript = false;
        bool subscript = false;

        bool operator==(const Style &) const = default;
    };

    gui::Canvas m_canvas;
    QFont m_baseFont;
    Style m_style;
    ColorStack m_colors;
    QPoint m_origin;
    int m_wrapWidth;
    int m_lineHeight;
    TextFlags m_format;
    int m_x = 0;
    int m_y = 0;
    int m_widest = 0;
    bool m_spacePending = false;
};

int deviceWidth(const gui::Canvas &canvas)
{
    return canvas.painter() ? canvas.painter()->window().width() : std::numeric_limits<short>::max();
}

} // namespace

int DrawHTML(gui::Canvas &canvas, const char16_t *text, int count, gui::Rect *rect, TextFlags format)
{
    if (!text)
        return 0;
    const QPoint origin = rect ? QPoint(rect->left, rect->top) : canvas.position();
    Typesetter typesetter(canvas, origin, rect ? rect->width() : deviceWidth(canvas) - origin.x(), format);
    typesetter.run(count < 0 ? QStringView(text) : QStringView(text, count));
    if (!rect || !(format & DT_CALCRECT))
        return typesetter.lastLineOffset();

    const QSize extent = typesetter.extent();
    rect->right = rect->left + extent.width();
    rect->bottom = rect->top + (rect->top < 0 ? -extent.height() : extent.height());
    return rect->height() + 2;
}

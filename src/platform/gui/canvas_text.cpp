// The one routine that lays text out, for drawing and measuring alike, so that the two always agree.
#include "platform/gui/canvas.h"

#include <QPainter>
#include <QTextLayout>

#include <optional>
#include <vector>

namespace gui {
namespace {

struct Line {
    QString text;
    qsizetype accessKey = -1; ///< index of the underlined character
};

Line takeAccessKey(QString text)
{
    qsizetype accessKey = -1;
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        text.remove(at, 1);
        if (at < text.size() && text[at] != u'&')
            accessKey = at;
    }
    return {text, accessKey};
}

QString withoutTabs(QString text, TextFlags flags)
{
    for (qsizetype at = text.indexOf(u'\t'); at >= 0; at = text.indexOf(u'\t', at))
        text.replace(at, 1, QString(flags & DT_EXPANDTABS ? 8 - at % 8 : 1, u' '));
    return text;
}

QStringList paragraphsOf(QString text, TextFlags flags)
{
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    if (flags & DT_SINGLELINE)
        return {text.replace(u'\n', u' ')};
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

void appendWrapped(std::vector<Line> &lines, const Line &paragraph, const QFont &font, int width, TextFlags flags)
{
    QTextOption option;
    option.setWrapMode(flags & DT_EDITCONTROL ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    QTextLayout layout(paragraph.text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Measured widths are rounded; the half pixel lets a text fit the width that was measured for it.
        line.setLineWidth(std::max(width, 1) + 0.5);
        QString text = paragraph.text.sliced(line.textStart(), line.textLength());
        while (text.endsWith(u' '))
            text.chop(1);
        lines.push_back({text, paragraph.accessKey - line.textStart()});
    }
    layout.endLayout();
}

std::vector<Line> layOut(const Canvas &canvas, const QString &text, int width, TextFlags flags)
{
    const bool wraps = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
    std::vector<Line> lines;
    for (const QString &paragraph : paragraphsOf(text, flags)) {
        const QString plain = withoutTabs(paragraph, flags);
        const Line line = flags & DT_NOPREFIX ? Line{plain} : takeAccessKey(plain);
        if (wraps && !line.text.isEmpty() && canvas.textWidth(line.text) > width)
            appendWrapped(lines, line, canvas.font, width, flags);
        else
            lines.push_back(line);
    }
    if (flags & DT_END_ELLIPSIS) {
        for (Line &line : lines) {
            if (canvas.textWidth(line.text) > width)
                line.text = canvas.fontMetrics().elidedText(line.text, Qt::ElideRight, width);
        }
    }
    return lines;
}

int aligned(int start, int room, bool centred, bool atEnd)
{
    return start + (centred ? room / 2 : atEnd ? room : 0);
}

} // namespace

void Canvas::textOut(int x, int y, const QString &text)
{
    if (!m_painter)
        return;
    if (textBackground != clNone)
        fillRect(Rect::bounds(x, y, textWidth(text), textHeight()), textBackground);
    m_painter->setFont(font);
    m_painter->setPen(toQColor(textColor));
    m_painter->drawText(x, y + fontMetrics().ascent(), text);
}

int Canvas::drawText(const QString &text, Rect &rect, TextFlags flags)
{
    const std::vector<Line> lines = layOut(*this, text, rect.width(), flags);
    const int lineHeight = textHeight();
    const int height = static_cast<int>(lines.size()) * lineHeight;

    if (flags & DT_CALCRECT) {
        int width = 0;
        for (const Line &line : lines)
            width = std::max(width, textWidth(line.text));
        rect = Rect::bounds(rect.left, rect.top, width, height);
        return height;
    }

    std::optional<ClipScope> clip;
    if (!(flags & DT_NOCLIP))
        clip.emplace(*this, rect);
    int y = rect.top;
    if (flags & DT_SINGLELINE)
        y = aligned(y, rect.height() - height, flags & DT_VCENTER, flags & DT_BOTTOM);
    for (const Line &line : lines) {
        if (clip && y >= rect.bottom)
            break;
        int x = rect.left;
        if (flags & (DT_CENTER | DT_RIGHT))
            x = aligned(x, rect.width() - textWidth(line.text), flags & DT_CENTER, flags & DT_RIGHT);
        textOut(x, y, line.text);
        if (line.accessKey >= 0 && line.accessKey < line.text.size()) {
            const int baseline = y + fontMetrics().ascent();
            fillRect(Rect::bounds(x + textWidth(line.text.first(line.accessKey)), baseline + 1,
                                  textWidth(line.text[line.accessKey]), 1),
                     textColor);
        }
        y += lineHeight;
    }
    return height;
}

} // namespace gui

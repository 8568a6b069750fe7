/*
 * Draws text that is either plain or, after a leading mark, tagged. UTF_Text removes the mark once
 * and picks the painter on each call; DrawTextDC() adds margins, colours and vertical centring
 * around it.
 */
#include "controls/drawing/utf_text.h"

#include "controls/drawing/draw_html.h"
#include "platform/core/text.h"

// m_marked must stay declared before m_text, whose initialiser reads it.
UTF_Text::UTF_Text(const QString &text)
    : m_marked(text.startsWith(mark))
    , m_text(m_marked ? text.sliced(1) : text)
{
}

int UTF_Text::DrawTextW(gui::Canvas &canvas, gui::Rect &rect, TextFlags flags) const
{
    if (!m_marked)
        return canvas.drawText(m_text, rect, flags | DT_NOPREFIX);

    const auto drawIn = [&](gui::Rect &area, TextFlags format) {
        return DrawHTML(canvas, platform::wide(m_text), static_cast<int>(m_text.size()), &area, format & ~DT_CENTER);
    };
    // Marked text is centred by resizing the caller's rectangle to the width of the unwrapped
    // text: 40 pixels of text in 0 to 100 gives 30 to 70. Wider text makes it grow on both sides.
    if (flags & DT_CENTER) {
        gui::Rect measured{0, 0, 10000, 10000};
        drawIn(measured, flags | DT_CALCRECT);
        rect = rect.inflated((measured.width() - rect.width()) / 2, 0);
    }
    return drawIn(rect, flags);
}

int DrawTextDC(gui::Canvas &canvas, int margin, TColor color, const gui::Rect &rect, const QString &text,
               TextFlags flags)
{
    constexpr int padding = 2;
    const UTF_Text content(text);
    gui::Rect area = rect.inflated(-margin / 2, -padding);
    flags |= DT_EDITCONTROL;

    // DrawHTML() reads a negative top as an upward axis; here it only means a text that starts above the device.
    const auto measure = [&] {
        gui::Rect measured = area.translated(0, -area.top);
        return content.DrawTextW(canvas, measured, flags | DT_CALCRECT);
    };
    if (flags & DT_CALCRECT)
        return measure() + 2 * padding;
    // Half the spare height comes off the top and the bottom: 20 each for a text of 20 in a height
    // of 60.
    if ((flags & DT_VCENTER) && (flags & DT_WORDBREAK))
        area = area.inflated(0, -(area.height() - measure()) / 2);

    gui::Canvas inked = canvas;
    inked.textColor = color;
    inked.textBackground = clNone;
    if (!content.isMarked())
        return content.DrawTextW(inked, area, flags) + 2 * padding;

    // The origin moves down by as much as the area moves up, so the text stays in place while
    // DrawHTML() sees a top of 0. One without the other would displace it.
    const gui::OriginScope origin(inked, {0, area.top});
    area = area.translated(0, -area.top);
    // When drawing, DrawHTML() answers the offset of the last line, so that line's height is
    // added.
    return content.DrawTextW(inked, area, flags) + inked.textHeight() + 2 * padding;
}

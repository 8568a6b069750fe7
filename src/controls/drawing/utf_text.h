// The text of cells and captions, which is plain or marked.
#pragma once

#include "platform/gui/canvas.h"

class UTF_Text {
public:
    /// As the first character, says that the rest holds the tags of DrawHTML().
    static constexpr char16_t mark = u'\u0163';

    explicit UTF_Text(const QString &text);

    /// Without the mark.
    const QString &text() const { return m_text; }
    bool isMarked() const { return m_marked; }

    /// Answers as DrawHTML() or Canvas::drawText() does. An ampersand is shown as it is.
    int DrawTextW(gui::Canvas &canvas, gui::Rect &rect, TextFlags flags) const;

private:
    bool m_marked;
    QString m_text;
};

/// Draws or measures a plain or marked text, half the margin in from the sides and 2 pixels from top and bottom.
/// DT_VCENTER also centres wrapped text. Answers the text's height plus 4.
int DrawTextDC(gui::Canvas &canvas, int margin, TColor color, const gui::Rect &rect, const QString &text,
               TextFlags flags);

#pragma once

#include "plan/model/editor_value.h"
#include "platform/gui/color.h"
#include "platform/gui/rect.h"
#include "platform/gui/text_flags.h"

class QFont;

namespace QV {

class TColumn;
class TRow;

struct TFontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    QFont appliedTo(QFont font) const;
};

/// One cell of the grid, for the plan's owner to fill in.
struct TCell {
    enum DrawFlag : std::uint8_t {
        Text = 1, ///< also allows a hint when the text is clipped
        Background = 2,
        OwnerBackground = 4, ///< raises OnDrawBackground
        Borders = 8,
        Header = 32,
        Focused = 64,
        InSelectedRow = 128,
    };
    enum StateFlag : std::uint8_t { ReadOnly = 1 };

    TCell(TRow *cellRow, TColumn *cellColumn, TColor color = clWhite);
    /// Starts afresh as the cell of another column of the same row.
    void Init(TColumn *cellColumn, TColor color) { *this = TCell(row, cellColumn, color); }

    TEditorValue value;
    TColumn *column;
    TRow *row;
    gui::Rect rect;
    TColor textColor = clBlack;
    TColor background;
    TextFlags format = 0;
    TFontStyle fontStyle;
    std::uint8_t drawFlags = Text | Background | Borders;
    std::uint8_t state = 0;
};

} // namespace QV

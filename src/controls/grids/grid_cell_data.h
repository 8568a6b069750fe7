// The records through which a grid and its owner talk about cells.
#pragma once

#include "controls/grids/grid_styles.h"
#include "platform/gui/grid/grid_types.h"

class QV_standard_grid;

/// The bits of GridCellData::state.
namespace CellState {
inline constexpr std::uint32_t Selected = 0x1;
inline constexpr std::uint32_t Focused = 0x2;
inline constexpr std::uint32_t Fixed = 0x4;
inline constexpr std::uint32_t Unavailable = 0x8; ///< tinted, and opens no editor
inline constexpr std::uint32_t Editable = 0x10;
inline constexpr std::uint32_t Merged = 0x20; ///< spans the whole row
inline constexpr std::uint32_t Bold = 0x40;
inline constexpr std::uint32_t Error = 0x80;
inline constexpr std::uint32_t Highlighted = 0x100;
inline constexpr std::uint32_t Tree = 0x200; ///< lies in the tree column
inline constexpr std::uint32_t StrikeOut = 0x800;
inline constexpr std::uint32_t Checkbox = 0x1000;
inline constexpr std::uint32_t PlacingEditor = 0x2000; ///< only during OnCellTextRect
inline constexpr std::uint32_t Italic = 0x4000;
inline constexpr std::uint32_t Link = 0x8000;
inline constexpr std::uint32_t Email = 0x10000;
} // namespace CellState

/// The bits of GridCellData::drawFlags.
namespace CellPart {
inline constexpr std::uint32_t Text = 0x1;
inline constexpr std::uint32_t Background = 0x2;
inline constexpr std::uint32_t BottomLine = 0x8;
inline constexpr std::uint32_t RightLine = 0x20;
inline constexpr std::uint32_t All = 0x3F;
} // namespace CellPart

/// Selects a cell's text style. The three header types also get the header's gradient and raised frame.
enum GRID_CELL_TYPE : int {
    ctOrdinary,
    ctHeader,
    ctHeaderReversed,
    ctHeaderLike,
    ctTitle,
    ctChapterName,
    ctGroupName,
    ctElementName,
    ctEmptyList,
    ctBrowsedText,
    ctComment,
};

enum class GridCheckboxState : int { Unchecked, Checked, Mixed, NoBox };
enum class GridCheckboxButton : int { None, Space, Left, Right, Middle };

/// All that is known of one cell. The grid fills it, OnCellData changes it, and the cell is drawn and measured from it.
struct GridCellData {
    int col = 0;
    int colId = 0; ///< stays with a column that is moved
    int row = 0;
    QString text;
    QString subText; ///< drawn below the text
    gui::Rect rect;  ///< on the grid
    GRID_CELL_TYPE cellType = ctOrdinary;
    std::uint32_t state = 0;
    TextFlags textFlags = 0;
    std::uint32_t drawFlags = 0;
    bool forEditor = false; ///< the cell is asked for in order to edit it
    TColor textColor = clNone;
    TColor backColor = clNone;
    TColor borderColor = clNone;
    int fontSize = 0; ///< in points; 0 keeps the style's
    GridCheckboxState checkState = GridCheckboxState::Unchecked;
    bool checkEnabled = true;
    GridCheckboxButton checkButton = GridCheckboxButton::None;
    void *data = nullptr; ///< the row's item; in a tree grid an Smp_Node *
    TEXT_ELEM textElem;   ///< resolved by UpdateFontAndColors()
    TGridDrawState drawState;
    QV_standard_grid *grid = nullptr;

    void init(QV_standard_grid *owner, int cellCol, int cellRow, const gui::Rect &cellRect, TGridDrawState cellState);
    void initCellState();
    void initCellType();
    void initTextFormat() { textFlags = DT_WORDBREAK; }

    void AddStateFlag(std::uint32_t bits) { state |= bits; }
    void RemoveStateFlag(std::uint32_t bits) { state &= ~bits; }
    /// Any of the bits, where the other two tests ask for all.
    bool IsStateFlag(std::uint32_t bits) const { return (state & bits) != 0; }
    void AddTextFlag(TextFlags bits) { textFlags |= bits; }
    void RemoveTextFlag(TextFlags bits) { textFlags &= ~bits; }
    bool IsTextFlag(TextFlags bits) const { return (textFlags & bits) == bits; }
    void AddDrawFlag(std::uint32_t bits) { drawFlags |= bits; }
    void RemoveDrawFlag(std::uint32_t bits) { drawFlags &= ~bits; }
    bool IsDrawFlag(std::uint32_t bits) const { return (drawFlags & bits) == bits; }

    void EnableEditor() { state = (state & ~CellState::Unavailable) | CellState::Editable; }
    void DisableEditor() { state = (state & ~CellState::Editable) | CellState::Unavailable; }
    /// Has the grid raise OnCustomEditor for this cell, later.
    void InvokeCustomEditor() const;

    /// Makes the cell a centred message across the whole row.
    void SetEmptyText(const QString &message);
    /// With the flag, the cell looks selected whenever its row is the current one.
    void SetMergedCell(bool selectWithRow);
    /// Marks the cell as a link or an e-mail address if its text looks like one.
    void CheckIsTextLink();

    int getTextElemIndex() const;
    bool isHeaderLike() const { return cellType >= ctHeader && cellType <= ctHeaderLike; }
    void UpdateFontAndColors();
    void setCanvasFont(gui::Canvas &canvas) const;
    TColor GetTextColor() const;
    TColor GetBorderColor(TColor defaultColor) const { return borderColor == clNone ? defaultColor : borderColor; }
};

/// A move of the current cell that is about to happen.
struct GridSelectCell {
    enum Cause { Program, Mouse, Keyboard, Wheel };

    int oldRow = 0;
    int oldCol = 0;
    int oldColId = 0;
    int newRow = 0;
    int newCol = 0;
    int newColId = 0;
    bool allow = true;
    Cause cause = Program;
    void *data = nullptr; ///< the new row's item
};

/// The cell for which the application's own editor is wanted.
struct GridEditorCell {
    int row = 0;
    int col = 0;
    int colId = 0;
    QString text;
    void *data = nullptr;
};

/// Rows from first to last, both included; empty when last is less.
struct TRange {
    int first = 0;
    int last = 0;

    friend bool operator==(const TRange &, const TRange &) = default;
};

/// The index into a TEXT_ELEM table for a cell type.
int textStyleOf(int cellType);
/// A cell's text as it reads: a marked text without its mark and tags.
QString shownText(const QString &text);

bool PointInGridRect(int col, int row, const TGridRect &rect);
/// The image for a VISIBLE_3_type.
int set_visible_3_image_index(int value);

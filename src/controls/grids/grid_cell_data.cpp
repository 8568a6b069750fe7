/*
 * Fills a cell's record and works out how the cell looks. init() derives the flags and type from
 * the grid's draw state. Both may change afterwards, and UpdateFontAndColors() then turns them
 * into textElem. setCanvasFont() and GetTextColor() read textElem, so they must come after that
 * call. A record may have no grid, in which case the default styles apply.
 */
#include "controls/grids/grid_cell_data.h"

#include "controls/drawing/html_tokens.h"
#include "controls/drawing/utf_text.h"
#include "controls/grids/qv_standard_grid.h"
#include "platform/core/text.h"

namespace {

bool isEmailAddress(QStringView text)
{
    const qsizetype at = text.lastIndexOf(u'@');
    return at >= 1 && text.lastIndexOf(u'.') > at &&
           std::ranges::none_of(QStringView(u"[]{}:,+*"), [&](QChar banned) { return text.contains(banned); });
}

} // namespace

void GridCellData::init(QV_standard_grid *owner, int cellCol, int cellRow, const gui::Rect &cellRect,
                        TGridDrawState cellState)
{
    // Built aside: the rectangle may be this record's own.
    *this = {.col = cellCol,
             .colId = cellCol,
             .row = cellRow,
             .rect = cellRect,
             .drawFlags = CellPart::All,
             .drawState = cellState,
             .grid = owner};
    // These derive the flags and the type from the fields just assigned, so they cannot run
    // earlier.
    initCellState();
    initCellType();
    initTextFormat();
}

void GridCellData::initCellState()
{
    // With row selection, each selected cell of a focused grid counts as focused, not just the one
    // that has gdFocused.
    const bool inFocusedRow =
        drawState.testFlag(gdSelected) && grid && grid->hasOption(goRowSelect) && grid->hasFocus();
    // Tested first, so a fixed cell starts out neither selected nor focused.
    if (drawState.testFlag(gdFixed))
        state = CellState::Fixed;
    else if (drawState.testFlag(gdFocused) || inFocusedRow)
        state = CellState::Selected | CellState::Focused;
    else
        state = drawState.testFlag(gdSelected) ? CellState::Selected : 0;
}

void GridCellData::initCellType()
{
    // Fixed cells below row 0 stay ctOrdinary and get the header's colours through
    // CellState::Fixed instead.
    cellType = row == 0 && drawState.testFlag(gdFixed) ? ctHeader : ctOrdinary;
}

void GridCellData::InvokeCustomEditor() const
{
    if (grid)
        grid->InvokeCustomEditor(*this);
}

void GridCellData::SetEmptyText(const QString &message)
{
    rect.left = 0;
    rect.right = 0;
    for (int column = 0; grid && column < grid->ColCount(); ++column)
        rect.right += grid->ColWidths(column) + grid->GridLineWidth();
    // Mirrored to the right edge: columns 300 wide in a client width of 500 run from 200 to 500.
    if (grid && grid->isRightToLeft())
        rect = {grid->ClientWidth() - rect.right, rect.top, grid->ClientWidth(), rect.bottom};
    cellType = ctEmptyList;
    // Assigned rather than added, which drops the Selected and Focused that init() may have set.
    state = CellState::Merged | CellState::Unavailable;
    text = message;
    subText.clear();
    AddTextFlag(DT_CENTER);
}

void GridCellData::SetMergedCell(bool selectWithRow)
{
    // Only the flags change here; unlike SetEmptyText(), this leaves the rectangle as it is.
    AddStateFlag(CellState::Merged);
    if (selectWithRow && grid && row == grid->Row())
        AddStateFlag(CellState::Selected | (grid->hasFocus() ? CellState::Focused : 0));
}

void GridCellData::CheckIsTextLink()
{
    static constexpr std::array<QStringView, 4> schemes{u"http://", u"https://", u"file:", u"mailto:"};
    static constexpr std::array<QStringView, 3> extensions{u".pdf", u".jpg", u".png"};
    const QStringView trimmed = platform::trim(text);
    const bool hasScheme = std::ranges::any_of(schemes, [&](QStringView scheme) { return trimmed.startsWith(scheme); });
    if (!hasScheme && isEmailAddress(trimmed))
        AddStateFlag(CellState::Email);
    else if (hasScheme || std::ranges::any_of(extensions, [&](QStringView part) { return trimmed.contains(part); }))
        AddStateFlag(CellState::Link);
}

int GridCellData::getTextElemIndex() const
{
    return textStyleOf(cellType);
}

// Each step overrides the ones before it, so the order is the precedence: the type's style,
// Unavailable, Fixed, Selected, Focused, links, and last the cell's own colours. The font comes
// from the type's style alone.
void GridCellData::UpdateFontAndColors()
{
    const TEXT_ELEM *styles = grid ? grid->textElems() : QV_standard_grid::defaultTextElems();
    const auto takeColors = [&](int style) {
        textElem.textColor = styles[style].textColor;
        textElem.backColor = styles[style].backColor;
    };
    textElem = styles[getTextElemIndex()];
    if (IsStateFlag(CellState::Unavailable)) {
        textElem.backColor = styles[TextStyle::Unavailable].backColor;
        // Other types, such as a title, keep their text colour and take only the background.
        if (cellType == ctOrdinary)
            takeColors(TextStyle::Unavailable);
    }
    if (IsStateFlag(CellState::Fixed))
        takeColors(TextStyle::Header);
    if (IsStateFlag(CellState::Selected))
        takeColors(TextStyle::Selected);
    if (IsStateFlag(CellState::Focused))
        takeColors(TextStyle::Focused);
    if (IsStateFlag(CellState::Link | CellState::Email))
        textElem.textColor = clBlue;
    if (textColor != clNone)
        textElem.textColor = textColor;
    if (backColor != clNone)
        textElem.backColor = backColor;
}

void GridCellData::setCanvasFont(gui::Canvas &canvas) const
{
    // Without a grid the canvas keeps its font. The flags below only switch attributes on, so a
    // style that is bold stays bold without CellState::Bold.
    if (grid)
        canvas.font = grid->getQvFont(textElem.font).font;
    if (IsStateFlag(CellState::Bold))
        canvas.font.setBold(true);
    if (IsStateFlag(CellState::Italic))
        canvas.font.setItalic(true);
    if (IsStateFlag(CellState::StrikeOut))
        canvas.font.setStrikeOut(true);
    if (IsStateFlag(CellState::Link | CellState::Email))
        canvas.font.setUnderline(true);
    if (fontSize > 0)
        canvas.font.setPointSize(fontSize);
}

TColor GridCellData::GetTextColor() const
{
    // An error outranks even the cell's own textColor.
    return grid && IsStateFlag(CellState::Error) ? grid->Colors().ErrorColor() : textElem.textColor;
}

int textStyleOf(int cellType)
{
    // In the order of GRID_CELL_TYPE: ctTitle is 4 and gets style 17, ctEmptyList is 8 and gets
    // style 2.
    static constexpr std::array styles{9, 1, 9, 9, 17, 15, 14, 5, 2, 11, 19};
    return cellType >= 0 && cellType < std::ssize(styles) ? styles[cellType] : TextStyle::Ordinary;
}

QString shownText(const QString &text)
{
    const UTF_Text content(text);
    if (!content.isMarked())
        return text;

    QString shown;
    QStringView rest = content.text();
    // Carries a space across tags to the next word, so that several in a row become one.
    bool spacePending = false;
    while (const auto token = html::takeToken(rest)) {
        spacePending |= token->afterSpace;
        if (token->kind == html::Kind::Word) {
            // The exchange comes first, so that a space after a line break is used up without
            // being written.
            if (std::exchange(spacePending, false) && !shown.endsWith(u'\n'))
                shown += u' ';
            shown += token->text;
        } else if ((token->kind == html::Kind::Break || token->kind == html::Kind::Paragraph) && !token->closing &&
                   !shown.isEmpty()) {
            // Closing tags add nothing, so a paragraph's pair of tags gives one line break; those
            // before the first word are dropped.
            shown += u'\n';
        }
    }
    return shown;
}

bool PointInGridRect(int col, int row, const TGridRect &rect)
{
    // Right and bottom are included: a rectangle from 1 to 3 contains column 3.
    return col >= rect.left && col <= rect.right && row >= rect.top && row <= rect.bottom;
}

int set_visible_3_image_index(int value)
{
    // 0 to 2 are their own image; any other value gets image 3.
    return value >= 0 && value < 3 ? value : 3;
}

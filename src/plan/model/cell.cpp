/*
 * Gathers what a grid cell starts with from its row and column, and puts four style switches onto
 * a font.
 */
#include "plan/model/cell.h"

#include "plan/model/column.h"
#include "plan/model/rows.h"

#include <QFont>

namespace QV {

QFont TFontStyle::appliedTo(QFont font) const
{
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

// The rectangle is computed from the members, so column and row must stay declared before it.
TCell::TCell(TRow *cellRow, TColumn *cellColumn, TColor color)
    : value(cellColumn->Editor())
    , column(cellColumn)
    , row(cellRow)
    , rect(gui::Rect::bounds(column->Left(), row->getTop(), column->Width(), row->Rows().Height()))
    , background(color)
{
}

} // namespace QV

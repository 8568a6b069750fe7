// Items of lists and combos that are drawn on a canvas.
#pragma once

#include "platform/core/event.h"
#include "platform/gui/canvas.h"

class QAbstractItemDelegate;
class QPalette;
class QWidget;

enum OwnerDrawFlag {
    odSelected = 0x1,
    odDisabled = 0x4,
    odFocused = 0x10,
    odComboBoxEdit = 0x1000, ///< drawn in the combo's own field, not in its list
};
using TOwnerDrawState = QFlags<OwnerDrawFlag>;

/// (sender, index, rectangle, state, canvas). The canvas arrives with the font, brush and text colour of the state.
using DrawItemEvent = platform::Event<QWidget *, int, const gui::Rect &, TOwnerDrawState, gui::Canvas &>;

gui::Canvas itemCanvas(QPainter &painter, const QWidget &control, TOwnerDrawState state);
/// Fills the rectangle with the brush and draws one line of text, 3 pixels in.
void drawItemText(gui::Canvas &canvas, gui::Rect rect, const QString &text);

using DrawItemFunction = std::function<void(int index, const gui::Rect &, TOwnerDrawState, gui::Canvas &)>;

/// A delegate, owned by the control, that leaves an item's looks and height to two functions.
QAbstractItemDelegate *makeItemDelegate(QWidget &control, DrawItemFunction draw, std::function<int(int index)> height);

/*
 * Lets plain functions draw the items of a Qt view. The delegate translates Qt's style flags into
 * a TOwnerDrawState, has itemCanvas() set up font and colours for that state, and hands both to
 * the draw function with the row number. A draw function can call drawItemText() for the usual
 * look.
 */
#include "controls/edits/owner_draw.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QWidget>

namespace {

class ItemDelegate : public QAbstractItemDelegate {
public:
    ItemDelegate(QWidget &control, DrawItemFunction draw, std::function<int(int)> height)
        : QAbstractItemDelegate(&control)
        , m_control(control)
        , m_draw(std::move(draw))
        , m_height(std::move(height))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        TOwnerDrawState state;
        state.setFlag(odSelected, option.state.testFlag(QStyle::State_Selected));
        state.setFlag(odFocused, option.state.testFlag(QStyle::State_HasFocus));
        // Taken from the control as a whole, not from the single item.
        state.setFlag(odDisabled, !m_control.isEnabled());
        gui::Canvas canvas = itemCanvas(*painter, m_control, state);
        const gui::Rect rect = gui::Rect::of(option.rect);
        // Keeps a draw function from painting over neighbouring items.
        const gui::ClipScope clip(canvas, rect);
        platform::guarded([&] { m_draw(index.row(), rect, state, canvas); });
    }

    /// A list widens its items to its own width.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return {1, platform::guarded([&] { return m_height(index.row()); })};
    }

private:
    QWidget &m_control;
    DrawItemFunction m_draw;
    std::function<int(int)> m_height;
};

} // namespace

gui::Canvas itemCanvas(QPainter &painter, const QWidget &control, TOwnerDrawState state)
{
    const bool selected = state.testFlag(odSelected);
    gui::Canvas canvas(painter);
    canvas.font = control.font();
    // Base and Text are the palette roles that FocusColors sets, so unselected items of such a
    // control follow its active or normal look.
    canvas.brush.color = selected ? clHighlight : gui::toTColor(control.palette().color(QPalette::Base));
    canvas.textColor = selected ? clHighlightText : gui::toTColor(control.palette().color(QPalette::Text));
    return canvas;
}

void drawItemText(gui::Canvas &canvas, gui::Rect rect, const QString &text)
{
    // Filled before the inset, so that the 3 pixels on the left get the background too.
    canvas.fillRect(rect);
    rect.left += 3;
    canvas.drawText(text, rect, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

QAbstractItemDelegate *makeItemDelegate(QWidget &control, DrawItemFunction draw, std::function<int(int)> height)
{
    return new ItemDelegate(control, std::move(draw), std::move(height));
}

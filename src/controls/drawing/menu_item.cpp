/*
 * Paints one action as a menu entry by letting a temporary menu, which is never shown, fill in the
 * style option and lend its style.
 */
#include "controls/drawing/menu_item.h"

#include <QMenu>
#include <QStyleOptionMenuItem>

namespace {

/// Only a menu knows how to describe an item to the style.
struct DescribingMenu : QMenu {
    using QMenu::initStyleOption;
};

} // namespace

void DrawDefaultMenuItem(const QAction &item, gui::Canvas &canvas, const gui::Rect &rect, QStyle::State state)
{
    if (!canvas.painter())
        return;
    const DescribingMenu menu{};
    QStyleOptionMenuItem option;
    menu.initStyleOption(&option, &item);
    option.rect = rect.toQRect();
    // The item is drawn without neighbours, so it alone decides whether the style sees a menu with
    // checkable items.
    option.menuHasCheckableItems = item.isCheckable();
    option.state |= state & QStyle::State_Selected;
    menu.style()->drawControl(QStyle::CE_MenuItem, &option, canvas.painter(), &menu);
}

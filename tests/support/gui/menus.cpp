/*
 * Reads and clicks the active popup menu by caption. The captions are listed in the order of the
 * menu's actions, so an index found in the list also picks the action to click.
 */
#include "support/gui/menus.h"

#include "platform/gui/actions.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QApplication>
#include <QMenu>

namespace test {
namespace {

QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void clickEntry(const QString &caption, bool onArrow)
{
    const qsizetype index = menuEntries().indexOf(caption);
    ASSERT_GE(index, 0) << caption.toStdString() << " is not among " << testing::PrintToString(menuEntries());
    QMenu *menu = openMenu();
    const QRect entry = menu->actionGeometry(menu->actions().at(index));
    // Five pixels in from either end tells the command part of a split entry from its arrow.
    QTest::mouseClick(menu, Qt::LeftButton, {}, {onArrow ? entry.right() - 5 : entry.left() + 5, entry.center().y()});
    settle();
}

} // namespace

QStringList menuEntries()
{
    QStringList captions;
    if (const QMenu *menu = openMenu()) {
        // "&Open\tCtrl+O" would be listed as "Open": the shortcut after the tab and the access key
        // mark are dropped.
        for (const QAction *entry : menu->actions())
            captions << gui::withoutAccessKey(entry->text().section(u'\t', 0, 0));
    }
    return captions;
}

void chooseMenuEntry(const QString &caption)
{
    clickEntry(caption, false);
}

void openSubMenu(const QString &caption)
{
    const QMenu *outer = openMenu();
    clickEntry(caption, true);
    // A submenu may open after a delay, so this waits until another popup is active.
    EXPECT_TRUE(QTest::qWaitFor([outer] { return openMenu() != outer; }));
}

} // namespace test

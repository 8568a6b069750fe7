/*
 * Fits a pane beside the entries of a popup menu. build() reserves the pane's width as the right
 * margin before the base class builds the entries, and placePane() then puts the pane there, again
 * after each resize.
 */
#include "platform/gui/ribbon/application_menu.h"

#include "platform/gui/ribbon/skin.h"

namespace gui {

ApplicationMenu::ApplicationMenu(BarManager &manager, const QString &name, const LinkTable &table)
    : PopupMenu(manager, name)
    , m_extraPane(new ExtraPane(this))
{
    links().add(table);
    connect(m_extraPane, &ExtraPane::aboutToClick, this, &ApplicationMenu::closeAll);
}

int ApplicationMenu::iconSize() const
{
    return largeIconSize;
}

void ApplicationMenu::build()
{
    const bool hasPane = !m_extraPane->items.empty();
    const QSize paneSize = hasPane ? m_extraPane->sizeHint() : QSize(0, 0);
    m_extraPane->setVisible(hasPane);
    setContentsMargins(0, 0, paneSize.width(), 0);
    // The 2 pixels are the rows that placePane() leaves free above and below the pane.
    setMinimumHeight(paneSize.height() + 2);
    PopupMenu::build();
    placePane();
}

void ApplicationMenu::resizeEvent(QResizeEvent *event)
{
    PopupMenu::resizeEvent(event);
    placePane();
}

void ApplicationMenu::placePane()
{
    // On a screen too narrow for both, the pane gives way to the commands.
    const int commandsWidth = sizeHint().width() - contentsMargins().right();
    // If the commands need 200 and the pane 300 but the menu is only 400 wide, the pane gets 200.
    const int paneWidth = std::max(width() - commandsWidth, 0);
    m_extraPane->setGeometry(width() - 1 - paneWidth, 1, paneWidth, height() - 2);
}

} // namespace gui

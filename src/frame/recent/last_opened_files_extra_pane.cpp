/*
 * Mirrors both lists into the menu's extra pane and carries changed pins back. Opening the menu
 * rebuilds the pane's items from the lists; closing it compares each item's pin with the pinned
 * list and moves the names that differ. Between the two, the pins exist only in the pane's items,
 * so a rebuild discards them.
 */
#include "frame/recent/last_opened_files_extra_pane.h"

#include "foundation/settings/qv_config_list.h"

#include <QFileInfo>

LastOpenedFilesExtraPane::LastOpenedFilesExtraPane(gui::ApplicationMenu &menu)
    : m_menu(&menu)
{
    menu.extraPane().OnItemClick = [this](gui::ExtraPane *sender, int index) { extraPaneOnItemClick(sender, index); };
    menu.OnPopup = [this](gui::PopupMenu *sender) { appMenuPopup(sender); };
    menu.OnCloseUp = [this](gui::PopupMenu *) { appMenuCloseUp(); };
}

LastOpenedFilesExtraPane::~LastOpenedFilesExtraPane()
{
    // The handlers capture this object, so a menu that outlives it must lose them.
    if (!m_menu)
        return;
    m_menu->extraPane().OnItemClick = nullptr;
    m_menu->OnPopup = nullptr;
    m_menu->OnCloseUp = nullptr;
}

void LastOpenedFilesExtraPane::updateMenu()
{
    if (!m_menu)
        return;
    m_menu->extraPane().items.clear();
    addItems(pinnedFileNames(), true);
    addItems(fileNames(), false);
}

void LastOpenedFilesExtraPane::addItems(const QV_config_list *list, bool pinned)
{
    for (const QString &name : list ? list->strings() : QStringList())
        m_menu->extraPane().items.push_back({QFileInfo(name).fileName(), name, pinned});
}

void LastOpenedFilesExtraPane::appMenuPopup(gui::PopupMenu *sender)
{
    updateMenu();
    platform::fire(OnPopup, sender);
}

void LastOpenedFilesExtraPane::appMenuCloseUp()
{
    gui::ExtraPane &pane = m_menu->extraPane();
    for (int index = 0; index < std::ssize(pane.items); ++index)
        extraPaneOnPinItemClick(&pane, index);
}

void LastOpenedFilesExtraPane::extraPaneOnItemClick(const gui::ExtraPane *sender, int index)
{
    triggerOnLoadFileClickEvent(sender->items.at(index).text);
}

void LastOpenedFilesExtraPane::extraPaneOnPinItemClick(gui::ExtraPane *sender, int index)
{
    const gui::ExtraPane::Item &item = sender->items.at(index);
    if (item.pinned == isPinned(item.text))
        return;
    // An unpinned name must leave the pinned list before addFile(), which ignores names that are
    // still pinned. A newly pinned one needs no such step, because addFile() itself takes it off
    // the recent list.
    if (!item.pinned)
        removeFile(item.text, true);
    addFile(item.text, item.pinned);
}

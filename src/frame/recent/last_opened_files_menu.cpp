/*
 * Builds one clickable entry per recent file and remembers every object it makes, so that the next
 * update can remove them. An update clears the old entries, then adds the title, the disabled text
 * for an empty list and the files, in that order. A click finds the full file name in the entry's
 * screen tip or hint, since the caption shows only the short name.
 */
#include "frame/recent/last_opened_files_menu.h"

#include "foundation/settings/qv_config_list.h"
#include "frame/bar_helpers.h"
#include "platform/gui/ribbon/popup_menu.h"
#include "platform/gui/widgets.h"

#include <QFileInfo>

LastOpenedFilesMenu::LastOpenedFilesMenu(gui::ItemLinks &links)
    : m_links(&links)
    , m_menu(qobject_cast<gui::PopupMenu *>(&links.owner()))
{
    // If the links belong to something other than a popup menu, nothing refreshes them on opening;
    // they change when updateMenu() is called.
    if (m_menu)
        m_menu->OnPopup = [this](gui::PopupMenu *) { popupMenuOnPopup(); };
}

LastOpenedFilesMenu::~LastOpenedFilesMenu()
{
    if (m_menu)
        m_menu->OnPopup = nullptr;
    freeEntries();
}

QString LastOpenedFilesMenu::createCaption(int index, const QString &fileName)
{
    // Callers count from 1: 9 gives '9', 10 gives 'A' and 12 gives 'C'.
    const QChar key(index < 10 ? '0' + index : 'A' + index - 10);
    return QString('&') + key + ' ' + gui::captionText(QFileInfo(fileName).fileName());
}

void LastOpenedFilesMenu::updateMenu()
{
    if (!m_links)
        return;
    deleteLinksWithItems();
    if (!m_title.isEmpty())
        addEntry(m_title, gui::BarItem::Kind::Separator);
    const int count = fileNames() ? fileNames()->count() : 0;
    if (count == 0 && !m_noFilesText.isEmpty())
        addEntry(m_noFilesText).setEnabled(false);
    for (int index = 0; index < count; ++index)
        addFileEntry(index, fileNames()->at(index));
}

gui::BarItem &LastOpenedFilesMenu::addEntry(const QString &caption, gui::BarItem::Kind kind)
{
    gui::BarItem &item = m_links->addItem(caption, kind);
    // Held by QPointer, because the entry may be destroyed elsewhere before freeEntries() reaches
    // it; deleting the null pointer is then harmless.
    m_made.emplace_back(&item);
    return item;
}

void LastOpenedFilesMenu::addFileEntry(int index, const QString &name)
{
    gui::BarItem &item = addEntry(createCaption(index + 1, name));
    item.setHint(name);
    item.OnClick = [this](const gui::BarItem *sender) { menuItemOnClick(sender); };
    if (m_tips) {
        gui::ScreenTip *tip = m_tips->add({}, name);
        tip->header = m_tipHeader;
        item.setScreenTip(tip);
        m_made.emplace_back(tip);
    }
}

void LastOpenedFilesMenu::deleteLinksWithItems()
{
    freeEntries();
    if (m_links)
        delete_item_links_without_name(*m_links);
}

void LastOpenedFilesMenu::freeEntries()
{
    // The member is emptied before the first deletion, so code that runs during the deletions
    // finds no half-freed list.
    for (const QPointer<QObject> &object : std::exchange(m_made, {}))
        delete object.data();
}

void LastOpenedFilesMenu::menuItemOnClick(const gui::BarItem *sender)
{
    triggerOnLoadFileClickEvent(sender->screenTip() ? sender->screenTip()->description.text : sender->hint());
}

#pragma once

#include "frame/recent/last_opened_files.h"
#include "platform/gui/ribbon/item_links.h"

/// Shows the recent files after the named items of a bar or a popup menu; a popup menu is updated each time it opens.
class LastOpenedFilesMenu : public LastOpenedFiles {
public:
    explicit LastOpenedFilesMenu(gui::ItemLinks &links);
    ~LastOpenedFilesMenu() override;

    void setTitle(const QString &title) { m_title = title; }
    /// The caption of the disabled entry that stands for an empty list.
    void setNoFilesText(const QString &text) { m_noFilesText = text; }
    /// With a repository every file gets a screen tip under the header given here.
    void setScreenTipRepository(gui::ScreenTipRepository *tips) { m_tips = tips; }
    void setScreenTipHeaderText(const QString &text) { m_tipHeader.text = text; }
    void setScreenTipHeaderGlyph(const QIcon &glyph) { m_tipHeader.glyph = glyph; }

    void updateMenu() override;
    /// Also frees the entries and tips that the last update made.
    void deleteLinksWithItems();
    /// "&1 name" to "&9 name", then "&A name" and on.
    static QString createCaption(int index, const QString &fileName);

private:
    gui::BarItem &addEntry(const QString &caption, gui::BarItem::Kind kind = gui::BarItem::Kind::Button);
    void addFileEntry(int index, const QString &name);
    void freeEntries();
    void popupMenuOnPopup() { updateMenu(); }
    void menuItemOnClick(const gui::BarItem *sender);

    QPointer<gui::ItemLinks> m_links;
    QPointer<gui::PopupMenu> m_menu;
    QString m_title;
    QString m_noFilesText;
    QPointer<gui::ScreenTipRepository> m_tips;
    gui::TipBand m_tipHeader;
    std::vector<QPointer<QObject>> m_made;
};

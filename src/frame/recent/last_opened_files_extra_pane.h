#pragma once

#include "frame/recent/last_opened_files.h"
#include "platform/gui/ribbon/application_menu.h"

/// Shows the pinned and the recent files in the extra pane of an application menu. The pins that the user sets there
/// reach the lists when the menu closes.
class LastOpenedFilesExtraPane : public LastOpenedFiles {
public:
    explicit LastOpenedFilesExtraPane(gui::ApplicationMenu &menu);
    ~LastOpenedFilesExtraPane() override;

    void updateMenu() override;
    /// Brings the lists in line with one item's pin.
    void extraPaneOnPinItemClick(gui::ExtraPane *sender, int index);

    /// Stands in for the menu's own OnPopup, which this object takes; raised after the pane is refreshed.
    platform::Event<gui::PopupMenu *> OnPopup;

private:
    void addItems(const QV_config_list *list, bool pinned);
    void appMenuPopup(gui::PopupMenu *sender);
    void appMenuCloseUp();
    void extraPaneOnItemClick(const gui::ExtraPane *sender, int index);

    QPointer<gui::ApplicationMenu> m_menu;
};

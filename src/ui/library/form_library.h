#pragma once

#include "frame/vcl_qv/dialog.h"
#include "platform/gui/image_list.h"
#include "ui/library/library_commands.h"
#include "ui/library/library_controls.h"

class Settings;
struct GridCellData;

namespace library {

/// The modal window in which the user picks an item from the library, or stores one in it. Made for one use; the
/// library's groups are written when it is destroyed. Built for predicate::Selector.
template <class Item>
class TformLibrary final : public vcl_qv::Dialog {
public:
    enum class Mode { Load, Save };

    TformLibrary(QWidget *owner, Library<Item> &library, Settings &settings);
    ~TformLibrary() override;

    /// Before the window is shown: puts it in save mode. Storing gives the item its new name and a new GUID.
    void setItemToSave(Item &item) { m_itemToSave = &item; }
    Mode mode() const { return m_itemToSave ? Mode::Save : Mode::Load; }
    /// The library's own; null when the current row is no item.
    Item *currentItem() const;

private:
    using Node = LibraryNode<Item>;
    enum Column { CheckColumn, NameColumn, DateColumn };
    enum Image { FolderImage, ItemImage };

    LibraryControls createControls();
    void initFilter();
    void initGrid();
    void initButtons();

    void formShow();
    void updateMode();
    void updateFilter();
    void showRows();
    void refresh(const Group<Item> *toSelect);
    bool selectGroup(const Group<Item> &group);
    void setButtonsState(Node *current);

    Node *currentRow() const;
    /// The checked rows or, with none, the current one.
    std::vector<Node *> rowsActedOn(Node *current) const;
    /// For a command: ends a rename first.
    Choice<Item> takeChoice();

    void gridCellData(GridCellData &cell) const;
    void gridKeyPress(char16_t &character);
    void editGroupNameExit();
    void fillMoveMenu(gui::PopupMenu &menu);
    void insertClick();
    void replaceClick();
    void deleteClick();

    Library<Item> &m_library;
    Settings &m_settings;
    Item *m_itemToSave = nullptr;
    LibraryTree<Item> m_tree;
    LibraryCommands<Item> m_commands;
    gui::ImageList m_images;
    LibraryControls m_ui;
};

} // namespace library

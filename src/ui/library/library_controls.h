#pragma once

#include <array>

class QBoxLayout;
class QPushButton;
class QV_custom_button;
class QV_line_edit;
class QV_tree_grid;
class QWidget;

namespace gui {
class BarItem;
class PopupMenu;
} // namespace gui

namespace library {

/// Builds the widgets of the library window, with text keys as captions. The form owns them and gives them their
/// behaviour; it must have its actions by then.
class LibraryControls {
public:
    explicit LibraryControls(QWidget &form);

    QV_custom_button *buttonClearFilter = nullptr;
    QV_line_edit *editFilter = nullptr;
    QV_custom_button *buttonCaseSensitive = nullptr;
    QV_custom_button *buttonWholeWords = nullptr;
    QV_custom_button *buttonHighlight = nullptr;

    QV_tree_grid *grid = nullptr;
    QV_line_edit *editGroupName = nullptr;

    QV_custom_button *buttonMoveToGroup = nullptr;
    gui::BarItem *itemMoveToGroup = nullptr;
    std::array<gui::PopupMenu *, 2> moveMenus{}; ///< the button's and the item's; empty

    QWidget *panelSaveName = nullptr;
    QV_line_edit *editSaveName = nullptr;

    QPushButton *buttonInsert = nullptr;
    QPushButton *buttonReplace = nullptr;
    QPushButton *buttonOk = nullptr;
    QPushButton *buttonClose = nullptr;

private:
    void addFilterBar(QBoxLayout &parent);
    void addCommandColumn(QBoxLayout &parent, const QWidget &form);
    void addSaveNameBar(QBoxLayout &parent);
    void addDialogButtons(QBoxLayout &parent);
    void createMenus(QWidget &form);
};

} // namespace library

#pragma once

#include "controls/grids/qv_tree_grid.h"
#include "engine/objects/argb.h"
#include "ui/editor/tool_buttons.h"

#include <optional>

namespace gui {
class BarManager;
}

/// What the predicate panel and the list panel share: a row of buttons over a grid whose rows have colours, and the
/// report of changes. The shortcuts of a panel work only while its page is shown.
class GridPanel : public QWidget {
    Q_OBJECT

public:
    platform::Event<QWidget *, bool> onDataWasChanged;

    void dataWasChanged(bool flag) { platform::fire(onDataWasChanged, this, flag); }
    /// Commits an open in-place editor.
    void forceEditorExit();

protected:
    static constexpr TColor hintColor = 0x808080;

    explicit GridPanel(QWidget *parent);

    /// For a subclass's destructor: left to Qt, the grid would outlive the rows and the handlers that it calls.
    void destroyGrid() { delete m_grid; }
    QV_tree_grid &grid() const { return *m_grid; }
    QBoxLayout &toolBar() const { return *m_toolBar; }
    QAction &action(const char *name) const;

    /// After the actions exist. The rows must name the two colour buttons, which get their menus here.
    void addButtons(std::initializer_list<ToolButtonRow> rows);
    /// By the names of actions; "-" begins a group.
    void setGridMenu(const char *name, const std::vector<const char *> &actions);

    /// What a command acts on: the checked rows or, when none is checked, the given one (-1: the current one).
    std::vector<int> chosenRows(int row = -1) const;

    /// The handler first takes the focus to the grid, which commits an open editor.
    std::function<void()> command(std::function<void()> handler);
    /// Nothing when the user cancels, and also when the panel was destroyed meanwhile.
    std::optional<objects::Argb> chooseColor(objects::Argb color);
    static void actionRestoreDefaultColorsExecute();

    /// Editing the cell raises OnCustomEditor.
    static void makeColorCell(GridCellData &cell);

private:
    QMenu *createMenu(const char *name, const std::vector<const char *> &actions);

    QBoxLayout *m_toolBar;
    QV_tree_grid *m_grid;
    gui::BarManager *m_manager;
};

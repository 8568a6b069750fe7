#pragma once

#include "engine/predicate/bool.h"
#include "platform/core/string_list.h"
#include "ui/editor/grid_panel.h"
#include "ui/editor/predicate_node.h"

#include <array>

class QV_combo;

namespace predicate {
class PredicateWithValue;
}

/// Edits the Include or the Exclude tree of a selector in a grid. Every change goes straight into the predicates.
class TpredicatePanel : public GridPanel {
    Q_OBJECT

public:
    static constexpr int UnknownCount = -1;

    explicit TpredicatePanel(QWidget *parent = nullptr);
    ~TpredicatePanel() override;

    /// How many objects the tree matches, or UnknownCount after a change.
    platform::Event<TpredicatePanel *, int> onObjectCountChanged;

    /// Once, after the window is localised. The Exclude panel has no colours.
    void initControls(bool include);
    /// Not owned, and may be null. updateView() is due next.
    void setPredicate(predicate::Bool *edited) { m_predicate = edited; }
    void onModelLoaded();
    /// Builds the rows anew. With `reset` the count becomes unknown.
    void updateView(bool reset);
    void updateMatchedObjectsCount(int count) { platform::fire(onObjectCountChanged, this, count); }

    /// -1 is the current row.
    PredicateNode *getNode(int row = -1) const;
    static bool isValidNode(const PredicateNode *node) { return node && node->isMember(); }
    void selectPredicate(const predicate::Predicate *wanted);

    std::array<QV_combo *, 3> inPlaceCombos() const { return {m_comboType, m_comboOperation, m_comboValue}; }

private:
    enum Column { CheckColumn, TypeColumn, OperationColumn, ValueColumn, ColorColumn, ChildrenColumn, ActiveColumn };

    // predicate_panel.cpp
    void createActions();
    void hideColorCommands();
    /// Answers the previous rows, which the grid may still point at.
    [[nodiscard]] std::unique_ptr<PredicateNode> createPredicateTree();
    std::vector<PredicateNode *> chosenNodes(int row = -1) const;
    void setButtonsState(int row);
    void structureChanged();
    /// For a change that leaves the rows as they are, but may change what they match.
    void ruleChanged();
    void actionInsertExecute();
    void actionRemoveExecute();
    void moveCurrentRow(void (*move)(const PredicateNode &));
    void actionShowMatchedExecute();
    void actionShowUnmatchedExecute();
    void actionSelectExecute();
    void actionAssignColorExecute();
    void assignColor(const std::vector<PredicateNode *> &nodes, objects::Argb color);

    // predicate_panel_grid.cpp
    void initGrid(bool include);
    void gridSelectCell(int row);
    void gridCellData(GridCellData &cell) const;
    void fillCell(GridCellData &cell, const PredicateNode &node) const;
    void fillTypeCell(GridCellData &cell, const PredicateNode &node) const;
    void gridCellFinish(gui::Canvas &canvas, const gui::Rect &rect, const GridCellData &cell) const;
    void gridCheckboxClick(const GridCellData &cell);
    void gridCustomEditor(const GridEditorCell &cell);

    // predicate_panel_combos.cpp
    void createCombos();
    static void assignEditors(const PredicateNode *node, int column, QWidget *&editor);
    predicate::PredicateWithValue *currentValuePredicate() const;
    void fillComboAndOr();
    void comboAndOrChange();
    void fillComboType();
    void comboTypeEnter();
    void comboTypeDrawItem(int index, const gui::Rect &rect, bool inField, gui::Canvas &canvas) const;
    void comboTypeExit();
    void fillComboOperation(bool onlyStrings);
    void comboOperationEnter();
    void comboOperationExit();
    void comboValueEnter();
    void comboValueExit();

    predicate::Bool *m_predicate = nullptr;
    std::unique_ptr<PredicateNode> m_root;
    /// The nested group that holds the current row; its branch is tinted.
    const predicate::Multi *m_selectedGroup = nullptr;
    platform::StringList m_typeItems;

    QV_combo *m_comboAndOr = nullptr;
    QV_combo *m_comboType = nullptr;
    QV_combo *m_comboOperation = nullptr;
    QV_combo *m_comboValue = nullptr;
};

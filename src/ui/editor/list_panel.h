#pragma once

#include "engine/predicate/list.h"
#include "ui/editor/grid_panel.h"
#include "ui/editor/sorter.h"

/// Edits the object list of a selector: its objects and their colours. Sorting reorders only the rows.
class TlistPanel : public GridPanel {
    Q_OBJECT

public:
    explicit TlistPanel(QWidget *parent = nullptr);
    ~TlistPanel() override;

    /// Once, after the window is localised.
    void initControls();
    /// Not owned, and may be null. updateView() is due next.
    void setList(predicate::List *list) { m_list = list; }
    void updateView();
    void onModelLoaded() { updateView(); }
    void onSelectionChange() { setButtonsState(-1); }

    /// Makes the objects of the checked rows, or else of this one (-1: the current one), the viewer's selection.
    void selectObjects(int row) const;
    bool canRemoveAnyColor(int row = -1) const;
    static Sorter::SortBy getSortTypeByColumn(int column);

private:
    enum Column { CheckColumn, EntityColumn, NameColumn, DescriptionColumn, GuidColumn, ColorColumn };

    // list_panel.cpp
    void createActions();
    void updateObjectsVectors();
    void sortObjectVector();
    void setupGrid();
    std::optional<viewer::ObjectId> objectAt(int row) const;
    objects::ObjectIds chosenObjects(int row = -1) const;
    void setButtonsState(int row);
    void actionAddSelectedExecute();
    void actionRemoveExecute();
    void actionAssignColorExecute();
    void assignColor(const objects::ObjectIds &ids, objects::Argb color);
    void actionUpdateColorsExecute() const;
    bool autoSelect() const;

    // list_panel_grid.cpp
    void initGrid();
    void gridSelectCell(int row);
    void gridCheckChanged();
    void gridCellData(GridCellData &cell) const;
    void gridCellFinish(gui::Canvas &canvas, const gui::Rect &rect, const GridCellData &cell) const;
    void gridClickHead(int position);
    void gridCustomEditor(const GridEditorCell &cell);

    predicate::List *m_list = nullptr;
    objects::ObjectIds m_objects; ///< in the order of the rows
};

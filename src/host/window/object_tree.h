#pragma once

#include "host/window/object_tree_model.h"
#include "host/workspace.h"

#include <QTreeView>

namespace host {

/// Stands where a viewer has its 3-D view. The selection is the host's: the tree shows it and changes it.
class ObjectTree : public QTreeView {
public:
    ObjectTree(Workspace &workspace, QWidget *parent);

    void reload();
    QModelIndex indexOf(ObjectId id) const { return m_model->indexOf(id); }

    /// With allObjectsId when there is no current object.
    platform::Event<ObjectId> OnCurrentChange;

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void redraw();
    void showSelection();
    bool renderInto(int width, int height, std::uint8_t *pixels);

    Workspace &m_workspace;
    ObjectTreeModel *m_model;
    std::vector<ObjectId> m_shownSelection;
    bool m_showingSelection = false;
};

} // namespace host

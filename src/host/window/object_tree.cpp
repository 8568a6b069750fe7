/*
 * Shows the host's objects as a tree and keeps its selection equal to the view's, in both
 * directions. Changes made in the view arrive through redraw() and showSelection(), and the user's
 * through selectionChanged(), which passes them to the workspace. m_shownSelection remembers the
 * last state shown, so that redraw() can tell whether the selection differs.
 */
#include "host/window/object_tree.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace host {
namespace {

/// A larger model opens with only its upper levels expanded.
constexpr std::size_t expandedObjectLimit = 2000;

} // namespace

ObjectTree::ObjectTree(Workspace &workspace, QWidget *parent)
    : QTreeView(parent)
    , m_workspace(workspace)
    , m_model(new ObjectTreeModel(workspace.host, this))
{
    setObjectName("objectTree");
    setModel(m_model);
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);
    setIndentation(14);
    // The name column takes the spare width, so the last one must not stretch as well. The others
    // are measured from sample texts.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(ObjectTreeModel::Name, QHeaderView::Stretch);
    setColumnWidth(ObjectTreeModel::Entity, fontMetrics().horizontalAdvance("IfcWallStandardCase") + 16);
    setColumnWidth(ObjectTreeModel::Visible, fontMetrics().horizontalAdvance("hidden") + 36);
    setColumnWidth(ObjectTreeModel::Color, fontMetrics().horizontalAdvance("#CCCCCC 50%") + 36);

    View &view = workspace.host.view;
    // These handlers capture the tree, which must therefore live as long as the view may call
    // them.
    view.OnRedraw = [this] { redraw(); };
    view.render = [this](int width, int height, std::uint8_t *pixels) { return renderInto(width, height, pixels); };
    view.screenRect = [this] {
        const QPoint corner = mapToGlobal(QPoint());
        return viewer::ViewRect{corner.x(), corner.y(), corner.x() + width(), corner.y() + height()};
    };
}

void ObjectTree::reload()
{
    // The reset drops expansion, selection and current object, so all three are dealt with
    // afterwards. 2000 objects still expand to depth 8, 2001 only to depth 1.
    m_model->reload();
    expandToDepth(m_workspace.host.model.objects().size() <= expandedObjectLimit ? 8 : 1);
    showSelection();
    platform::fire(OnCurrentChange, allObjectsId);
}

void ObjectTree::redraw()
{
    viewport()->update();
    // A redraw for a colour or visibility change ends here, without a selection callback to the
    // plug-in.
    if (m_workspace.host.view.selectedObjects() == m_shownSelection)
        return;
    showSelection();
    // Later: the plug-in that asked for this redraw is still in the middle of its command.
    platform::post(this, [this] { notify(m_workspace.host.callbacks.on_selection_change); });
}

void ObjectTree::showSelection()
{
    m_shownSelection = m_workspace.host.view.selectedObjects();
    QItemSelection selection;
    for (const ObjectId id : m_shownSelection) {
        const QModelIndex index = indexOf(id);
        // Neighbouring siblings are merged: rows 3, 4 and 5 of one parent become a single range,
        // which keeps a large selection cheap for Qt.
        const bool extendsLast = !selection.isEmpty() && selection.last().parent() == index.parent() &&
                                 selection.last().bottom() + 1 == index.row();
        const QModelIndex first = extendsLast ? QModelIndex(selection.takeLast().topLeft()) : index;
        selection.select(first, index.siblingAtColumn(ObjectTreeModel::ColumnCount - 1));
    }
    // Set before the selection model is touched, so that selectionChanged() does not take these
    // changes for the user's.
    const QScopedValueRollback showing(m_showingSelection, true);
    selectionModel()->clearSelection(); // Qt would compare the two selections range by range
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void ObjectTree::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_showingSelection) {
        viewport()->update();
        return;
    }
    QTreeView::selectionChanged(selected, deselected);
    platform::guarded([&] {
        std::vector<ObjectId> ids;
        // The arguments hold only the differences, so the whole selection is read. Column 0 stands
        // for its row, which lists each object once.
        for (const QItemSelectionRange &range : selectionModel()->selection()) {
            for (int row = range.top(); row <= range.bottom(); ++row)
                ids.push_back(ObjectTreeModel::idOf(m_model->index(row, 0, range.parent())));
        }
        m_workspace.select(ids);
        // Read back in the model's order, not Qt's range order, because redraw() compares the
        // lists element by element.
        m_shownSelection = m_workspace.host.view.selectedObjects();
    });
}

void ObjectTree::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    platform::fire(OnCurrentChange, ObjectTreeModel::idOf(current));
}

bool ObjectTree::renderInto(int width, int height, std::uint8_t *pixels)
{
    const QImage image = grab()
                             .toImage()
                             .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return false;
    // Rows go out bottom first and without the padding of QImage's lines: at width 5, 15 of a
    // line's 16 bytes are copied. The buffer must hold 3 * width * height bytes.
    for (int row = height - 1; row >= 0; --row)
        pixels = std::copy_n(image.constScanLine(row), 3 * qsizetype(width), pixels);
    return true;
}

} // namespace host

// A window with a tree grid of five columns, as the plug-in's windows set one up.
#pragma once

#include "controls/edits/qv_line_edit.h"
#include "controls/grids/qv_tree_grid.h"
#include "foundation/trees/smp_tree.h"
#include "support/gui/input.h"
#include "support/test.h"

#include <QStringList>

struct NamedNode : Smp_Node {
    explicit NamedNode(QString text)
        : name(std::move(text))
    {
    }

    static NamedNode *of(void *item) { return static_cast<NamedNode *>(static_cast<Smp_Node *>(item)); }

    QString name;
    QString note;
};

/// The roots are b (collapsed, with b2 and b1, which has b1x), a and c.
class TreeGridTest : public testing::Test {
protected:
    enum Column { Check, Number, Name, Kind, Note };

    TreeGridTest();

    void setUpGrid(QV_tree_grid &target);
    static NamedNode *add(Smp_Node *parent, const QString &name);
    /// Gives the name and the note column an editor that stores its text on exit.
    void attachEditors();

    QStringList rowNames() const;
    std::vector<int> checkedRows() const;
    /// (column id, row)
    std::pair<int, int> current() const { return {grid.getCurrentColId(), grid.Row()}; }
    QPoint centerOf(int colId, int row) const;
    void click(QPoint point, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPoint point);
    void moveMouse(QPoint point, Qt::MouseButtons buttons = {});
    void drag(QPoint from, QPoint to);
    void turnWheel(int delta);

    Smp_Tree tree;
    NamedNode *b = static_cast<NamedNode *>(tree.add_root(new NamedNode("b")));
    NamedNode *b2 = add(b, "b2");
    NamedNode *b1 = add(b, "b1");
    NamedNode *b1x = add(b1, "b1x");
    NamedNode *a = static_cast<NamedNode *>(tree.add_root(new NamedNode("a")));
    NamedNode *c = static_cast<NamedNode *>(tree.add_root(new NamedNode("c")));
    int cellsFilled = 0;
    std::function<void(GridCellData &)> adjustCell;

    QWidget window;
    QV_tree_grid &grid = *new QV_tree_grid(&window);
    QV_line_edit *nameEdit = nullptr;
    QV_line_edit *noteEdit = nullptr;
};

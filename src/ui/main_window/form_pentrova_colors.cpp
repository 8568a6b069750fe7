// Choosing the colours of groups, of listed objects, and of the objects that do not match.
#include "controls/grids/qv_tree_grid.h"
#include "engine/model/group_manager.h"
#include "platform/gui/icons.h"
#include "ui/common/color_dialog.h"
#include "ui/common/gfx.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"
#include "ui/settings.h"

#include <QAction>

// Lets the user pick a colour and writes it to groups, to listed objects or to the setting for
// objects that don't match. A colour for rows goes through assignColor(), which changes the
// editor's copy if the group is open in an editor and the stored group otherwise. The colour for
// non-matching objects belongs to the settings, so changing it leaves the groups alone and redraws
// the button's icon.
bool TformPentrova::chooseColor(objects::Argb &color)
{
    return gui_utils::chooseColor(this, color, *m_plugin.settings().getColorDialogCustomColors());
}

void TformPentrova::assignColor(const Nodes &nodes, objects::Argb color)
{
    Nodes colorable = nodes;
    std::erase_if(colorable, [](Node *node) { return !canAssignColor(*node); });

    bool changed = false;
    for (const ChosenInGroup &chosen : splitByGroup(colorable)) {
        const auto paint = [&](model::Group &group) {
            // A chosen group row stands for the whole group, so rows of its objects that are
            // chosen too need no painting of their own.
            if (chosen.groupRow)
                return group.setColor(color);
            bool painted = false;
            // The |= operator evaluates its right side even when painted is already true, so no
            // row is skipped after the first change.
            for (const SingleObjectNode *row : chosen.objectRows)
                painted |= group.setObjectColor(row->getId(), color);
            return painted;
        };
        // A change to an editor's copy is not counted here: the editor tracks it, and the document
        // changes when the copy is committed.
        if (!changeInEditor(chosen.node->getGroup(), paint))
            changed |= paint(*groups().releaseGroup(chosen.node->getName()).group);
    }
    if (changed) {
        // The cached summary depends on colours and is stale now. The rows themselves are the
        // same, so a repaint is enough and the user's checks survive, which updateView() would
        // clear.
        m_choice.reset();
        m_grid->Invalidate();
        post({Message::ActionsState, Message::DataChanged});
    }
}

void TformPentrova::actionAssignColorExecute()
{
    if (objects::Argb color = objects::NoColor; chooseColor(color))
        assignColor(getSelectedOrCheckedNodes(), color);
}

void TformPentrova::gridCustomEditor(const GridEditorCell &cell)
{
    const auto cellNode = [this, row = cell.row] { return Node::of(m_grid->getNode(row)); };
    Node *node = cellNode();
    const GroupNode *group = groupNodeOf(node);
    if (!group || cell.colId != ColorColumn)
        return;
    if (group->getCurrentlyEdited()) {
        m_editors.activateWindow(group->getGroup());
        return;
    }

    objects::Argb color = objects::NoColor;
    // The dialog starts from the object's own colour, or from the group's if it has exactly one; a
    // group with two colours starts from NoColor.
    if (const auto *object = dynamic_cast<SingleObjectNode *>(node))
        color = object->getColor();
    else if (group->getColors().size() == 1)
        color = group->getColors().front();
    // The tree may have been rebuilt while the dialog was open.
    if (chooseColor(color) && cellNode() == node)
        assignColor({node}, color);
}

void TformPentrova::actionChooseNonMatchingObjectsColorExecute()
{
    if (chooseColor(m_plugin.settings().nonMatchingObjectsColor))
        tintNonMatchingColorButton();
}

void TformPentrova::tintNonMatchingColorButton()
{
    constexpr objects::Argb frameColor = 0xFF808080;
    const QIcon picture = gui::icon("choose-color");
    QIcon tinted;
    for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
        const QIcon image = gfx::coloredImage(picture, size, m_plugin.settings().nonMatchingObjectsColor, frameColor);
        tinted.addPixmap(image.pixmap(size));
    }
    action("actionChooseNonMatchingObjectsColor").setIcon(tinted);
}

// The predicate panel's commands.
#include "ui/editor/predicate_panel.h"

#include "controls/edits/qv_combo.h"
#include "engine/objects/info.h"
#include "platform/gui/actions.h"
#include "ui/editor/predicate_commands.h"

#include <QAction>

TpredicatePanel::TpredicatePanel(QWidget *parent)
    : GridPanel(parent)
{
    // The actions come first, as the buttons below refer to them by name. createCombos() puts the
    // AND/OR combo on the tool bar ahead of the buttons.
    createActions();
    createCombos();
    addButtons({
        {"buttonAdd", "actionInsert", ToolButtonRow::ImageAndCaption},
        {"buttonRemove", "actionRemove", ToolButtonRow::ImageAndCaption},
        {"separator1"},
        {"buttonMoveUp", "actionMoveUp"},
        {"buttonMoveDown", "actionMoveDown"},
        {"separator2"},
        {"buttonShowMatched", "actionShowMatched"},
        {"buttonShowUnmatched", "actionShowUnmatched"},
        {"separator3"},
        {"buttonAssignColor", "actionAssignColor"},
        {"buttonUpdateColors", "actionUpdateColors"},
        {"separator4"},
        {"buttonSelect", "actionSelect"},
    });
}

TpredicatePanel::~TpredicatePanel()
{
    // Members are destroyed before the base class and the child widgets it owns. Left to that
    // order, the grid would outlive m_root and point at freed rows.
    destroyGrid();
}

// The commands read m_predicate when they run, not when they are made, so one set of actions
// serves whatever tree setPredicate() hands over later. The names are the link to the buttons, the
// grid's menu and setButtonsState(): a renamed action must be renamed there too.
void TpredicatePanel::createActions()
{
    const std::vector<gui::ActionRow> rows{
        {"actionInsert", "text.Insert", "text.Insert", "add", "Ins", command([this] { actionInsertExecute(); })},
        {"actionRemove", "text.Remove", "text.Remove", "remove", "Del", command([this] { actionRemoveExecute(); })},
        {"actionMoveUp", "text.MoveUp", "text.MoveUp", "move-up", "Ctrl+Up",
         command([this] { moveCurrentRow(predicate_commands::moveUp); })},
        {"actionMoveDown", "text.MoveDown", "text.MoveDown", "move-down", "Ctrl+Down",
         command([this] { moveCurrentRow(predicate_commands::moveDown); })},
        {"actionShowMatched", "text.ShowMatchingObjects", "text.ShowMatchingObjects", "show-matching", "Ctrl+M",
         command([this] { actionShowMatchedExecute(); })},
        {"actionShowUnmatched", "text.ShowNonMatchingObjects", "text.ShowNonMatchingObjects", "show-non-matching",
         "Ctrl+N", command([this] { actionShowUnmatchedExecute(); })},
        {"actionSelect", "text.SelectMatchingObjects", "text.SelectMatchingObjects", "select-matching", "",
         command([this] { actionSelectExecute(); })},
        {"actionUpdateColors", "text.UpdateColors", ".hint", "color-matching", "",
         command([this] { objectsInfo.setPredicateObjectsColor(m_predicate); })},
        {"actionRestoreDefaultColors", "text.RestoreDefaultColors", ".hint", "reset-coloring", "",
         command(actionRestoreDefaultColorsExecute)},
        {"actionAssignColor", "text.AssignColor", ".hint", "assign-color", "",
         command([this] { actionAssignColorExecute(); })},
        {"actionRemoveColor", "text.RemoveColor", ".hint", "remove-color", "",
         command([this] { assignColor(chosenNodes(), objects::NoColor); })},
    };
    gui::addActions(*this, rows);
}

void TpredicatePanel::initControls(bool include)
{
    initGrid(include);
    fillComboAndOr();

    std::vector menu{"actionInsert", "actionRemove", "-", "actionMoveUp", "actionMoveDown", "-"};
    menu.insert(menu.end(), {"actionShowMatched", "actionShowUnmatched", "-"});
    if (include) {
        menu.insert(menu.end(), {"actionAssignColor", "actionRemoveColor", "actionUpdateColors",
                                 "actionRestoreDefaultColors", "-"});
    } else {
        menu.push_back("actionRemoveColor");
        hideColorCommands();
    }
    menu.push_back("actionSelect");
    setGridMenu("panelPredicatePopupMenu", menu);
}

// The actions are hidden as well as their buttons, so setButtonsState() may go on enabling
// actionAssignColor without any effect. separator4 goes with the colour buttons, because otherwise
// it would stand right next to separator3.
void TpredicatePanel::hideColorCommands()
{
    // Qt keeps an invisible action disabled.
    for (const char *name : {"actionAssignColor", "actionUpdateColors", "actionRestoreDefaultColors"})
        action(name).setVisible(false);
    for (const char *name : {"buttonAssignColor", "buttonUpdateColors", "separator4"})
        findChild<QWidget *>(name)->hide();
}

// The type list offers the properties of the loaded model, and a count from the previous model no
// longer means anything.
void TpredicatePanel::onModelLoaded()
{
    fillComboType();
    updateMatchedObjectsCount(UnknownCount);
}

std::unique_ptr<PredicateNode> TpredicatePanel::createPredicateTree()
{
    // The new branch is built before the old one is let go. Without a predicate m_root becomes
    // null, and the old rows are still handed back.
    return std::exchange(m_root, m_predicate ? createPredicateBranch(*m_predicate) : nullptr);
}

void TpredicatePanel::updateView(bool reset)
{
    // Held to the end of the function, so that the old rows outlive the grid's switch to the new
    // ones. The grid gets the first child, which leaves the root itself without a visible row.
    const std::unique_ptr<PredicateNode> previous = createPredicateTree();
    grid().setRoot(m_root ? m_root->getFirstChild() : nullptr);
    // Checks belong to row numbers, and the same number may now stand for another predicate.
    grid().ClearChecks();
    if (m_predicate)
        m_comboAndOr->setItemIndex(static_cast<int>(m_predicate->kind));
    // Renews m_selectedGroup, which could still point at a group that has just been removed, and
    // sets the buttons for the new rows.
    gridSelectCell(grid().Row());
    if (reset)
        updateMatchedObjectsCount(UnknownCount);
}

PredicateNode *TpredicatePanel::getNode(int row) const
{
    return PredicateNode::of(grid().getNode(row == -1 ? grid().Row() : row));
}

void TpredicatePanel::selectPredicate(const predicate::Predicate *wanted)
{
    if (m_root)
        grid().select_node(m_root->find(wanted));
}

// The pointers hold only until the next updateView(), which replaces the rows. Row numbers without
// a node are passed over.
std::vector<PredicateNode *> TpredicatePanel::chosenNodes(int row) const
{
    std::vector<PredicateNode *> nodes;
    for (const int chosen : chosenRows(row)) {
        if (PredicateNode *node = getNode(chosen))
            nodes.push_back(node);
    }
    return nodes;
}

// Inserting and moving concern the current row alone, while removing and colouring concern all
// chosen rows. For those one suitable row is enough, since the commands pass over the others.
// isColored may read the predicate without a null test, because a member always has one.
void TpredicatePanel::setButtonsState(int row)
{
    const PredicateNode *current = getNode(row);
    const std::vector<PredicateNode *> chosen = chosenNodes(row);
    const auto isColored = [](const PredicateNode *node) {
        return node->isTopLevelMember() && node->predicate->hasColor();
    };
    action("actionInsert").setEnabled(isValidNode(current));
    action("actionRemove").setEnabled(std::ranges::any_of(chosen, isValidNode));
    action("actionMoveUp").setEnabled(current && predicate_commands::canMoveUp(*current));
    action("actionMoveDown").setEnabled(current && predicate_commands::canMoveDown(*current));
    action("actionAssignColor").setEnabled(std::ranges::any_of(chosen, &PredicateNode::isTopLevelMember));
    action("actionRemoveColor").setEnabled(std::ranges::any_of(chosen, isColored));
}

void TpredicatePanel::structureChanged()
{
    updateView(/*reset=*/true);
    dataWasChanged(true);
}

// Only repaints the grid, so checks, collapsed branches and row pointers stay as they are. A
// change that adds, removes or moves predicates needs structureChanged() instead.
void TpredicatePanel::ruleChanged()
{
    grid().UpdateView();
    updateMatchedObjectsCount(UnknownCount);
    dataWasChanged(true);
}

void TpredicatePanel::actionInsertExecute()
{
    // insertBefore() needs a parent group and an index, which neither the empty row nor a part
    // has.
    if (const PredicateNode *node = getNode(); isValidNode(node)) {
        predicate_commands::insertBefore(*node);
        structureChanged();
    }
}

void TpredicatePanel::actionRemoveExecute()
{
    predicate_commands::remove(chosenNodes());
    structureChanged();
}

// The predicate is remembered instead of its row, because structureChanged() destroys the row. The
// move hands over the same object from one place to the other, so its address still finds the new
// row, even in another group.
void TpredicatePanel::moveCurrentRow(void (*move)(const PredicateNode &))
{
    if (const PredicateNode *node = getNode(); isValidNode(node)) {
        const predicate::Predicate *moved = node->predicate;
        move(*node);
        structureChanged();
        selectPredicate(moved);
    }
}

void TpredicatePanel::actionShowMatchedExecute()
{
    objects::ObjectIds ids;
    objectsInfo.getMatchedObjects(ids, m_predicate);
    objectsInfo.showObjects(ids, /*visible=*/true, /*resetOthers=*/true);
    // Showing the matches is what makes the count known again. It stays known until a rule, the
    // structure or the model changes.
    updateMatchedObjectsCount(static_cast<int>(ids.size()));
}

void TpredicatePanel::actionShowUnmatchedExecute()
{
    objects::ObjectIds ids;
    objectsInfo.getNotMatchedObjects(ids, m_predicate);
    objectsInfo.showObjects(ids, /*visible=*/true, /*resetOthers=*/true);
}

void TpredicatePanel::actionSelectExecute()
{
    objects::ObjectIds ids;
    objectsInfo.getMatchedObjects(ids, m_predicate);
    objectsInfo.selectObjects(ids, /*select=*/true, /*resetOthers=*/true);
}

void TpredicatePanel::actionAssignColorExecute()
{
    // The rows are gathered after the dialog has closed. Taken before it, the pointers could be
    // out of date by the time a colour is chosen. No answer leaves all colours alone.
    if (const std::optional color = chooseColor(objects::NoColor))
        assignColor(chosenNodes(), *color);
}

// Also removes colours, when given objects::NoColor. A colour does not alter what the tree
// matches, so the count is kept. The rows are rebuilt all the same, and `nodes` must not be used
// after the call.
void TpredicatePanel::assignColor(const std::vector<PredicateNode *> &nodes, objects::Argb color)
{
    for (const PredicateNode *node : nodes) {
        if (node->isTopLevelMember())
            node->predicate->color.value = color;
    }
    updateView(/*reset=*/false);
    dataWasChanged(true);
}

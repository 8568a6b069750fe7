// The main window's life, and the refreshes that follow its commands.
#include "ui/main_window/form_pentrova.h"
#include "platform/gui/widgets.h"

#include "controls/grids/qv_tree_grid.h"
#include "engine/model/selectors_file.h"
#include "frame/recent/last_opened_files_menu.h"
#include "frame/viewer/functions.h"
#include "platform/gui/actions.h"
#include "platform/gui/icons.h"
#include "platform/gui/ribbon/bar_manager.h"
#include "platform/gui/ribbon/ribbon.h"
#include "platform/gui/ribbon/status_bar.h"
#include "ui/main_window/action_states.h"
#include "ui/main_window/navigation_bar_controller.h"
#include "ui/main_window/quick_access_buttons.h"
#include "ui/plugin.h"
#include "ui/settings.h"

#include <QAction>
#include <QBoxLayout>

// Shows the groups of the document as a tree in a grid and keeps the window in step with them.
// Other code changes the groups, renews the tree's nodes and ends in updateView(), which hands the
// nodes to the grid and posts the cheaper refreshes. post() queues such messages and WndProc()
// runs them once the current command is over, so several changes in one command cost one refresh.
// In the constructor the order counts: the ribbon, its items and its actions must exist before
// initFiles() and loadSettings() look them up.
TformPentrova::TformPentrova(Plugin &plugin)
    : vcl_qv::Dialog(&plugin, nullptr)
    , m_plugin(plugin)
    , m_tree(plugin.document().groups.getGroups())
    , m_manager(new gui::BarManager(this))
    , m_tips(new gui::ScreenTipRepository(this))
    , m_grid(new QV_tree_grid(this))
{
    setObjectName("formPentrova");
    setWindowTitle("text.pluginName");
    setWindowIcon(gui::icon("pentrova"));
    resize(958, 397);
    OnShow = [this](Frame *) { formShow(); };

    createActions();
    createItems();
    createRibbon();
    QBoxLayout *column = gui::setTightLayout(*this, QBoxLayout::TopToBottom);
    column->addWidget(m_ribbon);
    column->addWidget(m_grid, 1);
    column->addWidget(createStatusBar());

    localize();
    m_ribbon->setTexts(gui::RibbonTexts::translated(&Plugin::getText));

    initGrid();
    initFiles();
    initEditors();
    loadSettings();
    setActiveControl(m_grid);
}

// This body runs before the members are destroyed, so m_tree and its nodes are still alive while
// the rename ends and the grid is deleted.
TformPentrova::~TformPentrova()
{
    forceEditorsExit(/*cancel=*/true);
    m_quickAccess->saveQuickAccessToolBarButtons(*m_plugin.settings().getQuickAccessToolBarButtons());
    // Left to Qt, the grid would outlive the nodes and the handlers that it calls.
    delete m_grid;
}

void TformPentrova::loadSettings()
{
    loadAutoViewOptions();
    m_quickAccess = std::make_unique<QuickAccessButtons>(m_ribbon->quickAccessToolBar().links());
    m_quickAccess->loadQuickAccessToolBarButtons(*m_plugin.settings().getQuickAccessToolBarButtons());
    tintNonMatchingColorButton();
}

void TformPentrova::formShow()
{
    updateView();
    updateWindowCaption();
}

SelectorsFile &TformPentrova::document() const
{
    return m_plugin.document();
}

model::GroupManager &TformPentrova::groups() const
{
    return document().groups;
}

QAction &TformPentrova::action(const char *name) const
{
    return gui::actionNamed(*this, name);
}

// A second request for a waiting message is dropped. If a command calls updateView() twice,
// ActionsState is inserted and queued by the first call and skipped by the second, so
// setActionsState() runs once.
void TformPentrova::post(std::initializer_list<Message> messages)
{
    for (const Message message : messages) {
        if (!m_posted.insert(message).second)
            continue;
        // The mark is erased before the handler runs, so a handler may post its own message again.
        // A queued call whose mark was dropped meanwhile finds nothing to erase and does nothing.
        platform::post(this, [this, message] {
            if (m_posted.erase(message) != 0)
                WndProc(message);
        });
    }
}

void TformPentrova::dropPostedMarks()
{
    // The refresh messages stay queued, because they read the state of the moment at which they
    // run.
    for (const Message mark : {Message::DataChanged, Message::ViewerDataChanged, Message::PluginDataChanged})
        m_posted.erase(mark);
}

void TformPentrova::WndProc(Message message)
{
    switch (message) {
    case Message::ActionsState:
        return setActionsState();
    case Message::View:
        return updateView();
    case Message::Caption:
        return updateWindowCaption();
    case Message::AutoView:
        return updateAutoView();
    case Message::StatusBar:
        return updateStatusBar();
    case Message::DataChanged:
        return m_plugin.dataWasChanged(true);
    case Message::ViewerDataChanged:
        return m_plugin.viewerDataWasChanged(true);
    case Message::PluginDataChanged:
        return m_plugin.pluginDataWasChanged(true);
    }
}

void TformPentrova::updateView()
{
    // A rename still open belongs to a row that is about to be renewed, so it is cancelled before
    // the grid gets its new root.
    forceEditorsExit(/*cancel=*/true);
    m_grid->setRoot(m_tree.getRoot()->getFirstChild());
    m_grid->ClearChecks();
    // The summary describes the checks just cleared, so it is worked out again when choice() is
    // next called.
    m_choice.reset();
    post({Message::ActionsState, Message::AutoView, Message::StatusBar});
}

void TformPentrova::updateWindowCaption()
{
    const SelectorsFile &file = document();
    QString caption = getText("text.pluginName");
    // The star depends on an open file: a changed file gives the plug-in's name, " - *" and the
    // path, while groups without a file show no star.
    if (file.isOpen())
        caption += (file.changed ? " - *" : " - ") + file.getFilePath();
    if (file.isReadOnly())
        caption += " - " + getText("text.ReadOnly");
    setWindowTitle(caption);
}

void TformPentrova::setActionsState()
{
    const WindowState state{.isRenaming = m_grid->getActiveEditor() != nullptr,
                            .hostHasSelection = objectsInfo.getSelectedCount() > 0,
                            .hostHasModel = viewer::get_loaded_ifc_files_count(pluginId()) != 0};
    // The names from actionStates() must match those given in createActions(), since each action
    // is looked up by its name.
    for (const auto &[name, enabled] : actionStates(m_tree, choice(), state))
        action(name).setEnabled(enabled);
}

void TformPentrova::onModelLoad()
{
    rebuildTree();
    updateWindowCaption();
    m_editors.modelLoaded();
}

void TformPentrova::onSelectionChange()
{
    m_editors.selectionChanged();
    post({Message::ActionsState});
}

void TformPentrova::rebuildTree()
{
    m_tree.recreateGroupsTree(groups().getGroups());
    // The renewed nodes don't know which groups are open in editors, so they are marked again
    // before the grid shows them.
    setCurrentlyEditedGroupsOnTree();
    updateView();
}

bool TformPentrova::showChangedRow(Node *node, bool select)
{
    if (!node)
        return false;
    // The grid must have its new rows before one of them can be made current. Without a node this
    // is not reached, and the grid keeps its rows and checks.
    updateView();
    if (select)
        m_grid->select_node(node);
    return true;
}

bool TformPentrova::insertGroupOnTree(const model::Group *group, int index)
{
    return showChangedRow(m_tree.insertGroupNode(group, index), true);
}

bool TformPentrova::replaceGroupOnTree(const model::Group *oldGroup, const model::Group *newGroup, bool select)
{
    // The row is found by the old name, as the new group may be called something else; oldGroup
    // must therefore still be alive here.
    return oldGroup && showChangedRow(m_tree.replaceGroupNode(oldGroup->getName(), newGroup), select);
}

bool TformPentrova::recreateGroupChildNodesOnTree(const model::Group *group, bool select)
{
    GroupNode *node = group ? m_tree.findGroupNode(group->getName()) : nullptr;
    return GroupsTree::recreateGroupChildNodes(node) && showChangedRow(node, select);
}

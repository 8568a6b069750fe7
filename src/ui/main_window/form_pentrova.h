#pragma once

#include "engine/model/group.h"
#include "frame/vcl_qv/dialog.h"
#include "platform/gui/image_list.h"
#include "ui/common/file_dialog.h"
#include "ui/editor/form_edit_group.h"
#include "ui/editor/multi_edit_manager.h"
#include "ui/main_window/groups_tree.h"
#include "ui/main_window/model_commands.h"

#include <optional>
#include <set>

class LastOpenedFilesMenu;
class NavigationBarController;
class Plugin;
class QuickAccessButtons;
class QV_line_edit;
class QV_tree_grid;
class SelectorsFile;
struct GridCellData;
struct GridEditorCell;

namespace gui {
class BarManager;
class Ribbon;
class ScreenTipRepository;
class StatusBar;
class ToolBar;
struct Rect;
} // namespace gui

namespace model {
class GroupManager;
}

/// The main window: the groups of the plug-in's document in a tree grid, and every command on them.
///
/// The grid points at the tree's nodes and they at the groups, so a change of the groups goes in three steps with no
/// event loop between them: forceEditorsExit(), the change, and the tree's renewal with updateView(). Across a dialog,
/// groups are remembered by name.
class TformPentrova : public vcl_qv::Dialog {
    Q_OBJECT

public:
    using EditManager = MultiEditManager<model::Group, TformEditGroup>;

    /// What the window does once the running command is over.
    enum class Message {
        ActionsState,
        View,
        Caption,
        AutoView,
        StatusBar,
        DataChanged,
        ViewerDataChanged,
        PluginDataChanged,
    };

    explicit TformPentrova(Plugin &plugin);
    ~TformPentrova() override;

    /// A message that is still waiting is not posted again.
    void post(std::initializer_list<Message> messages);
    /// The marks of unsaved data that are still waiting are meant for groups that have gone.
    void dropPostedMarks();

    /// The groups were replaced or recomputed.
    void onModelLoad();
    void onSelectionChange();

    // Each is false when there is no such group or row. `select` makes the group's row the current one.
    bool insertGroupOnTree(const model::Group *group, int index);
    bool replaceGroupOnTree(const model::Group *oldGroup, const model::Group *newGroup, bool select);
    bool recreateGroupChildNodesOnTree(const model::Group *group, bool select);

    /// Ends a rename in the grid at once.
    void forceEditorsExit(bool cancel);

    EditManager &getMultiEditManager() { return m_editors; }
    /// Asks, if any editor is open, whether its changes may be dropped.
    bool canCloseEditors(QWidget *owner) const;
    /// When the group is open in an editor: applies the change, which answers whether it did anything, to the editor's
    /// copy and brings the editor forward. False when the group is not being edited.
    bool changeInEditor(const model::Group *group, const std::function<bool(model::Group &)> &change);

private:
    enum Column { CheckColumn, OrdinalColumn, TypeColumn, CountColumn, NameColumn, GuidColumn, ColorColumn };
    /// Which split button a model command belongs to, and which check keeps what it did before.
    struct Aspect {
        const char *button;
        const char *keepAction;
    };

    // form_pentrova.cpp
    void loadSettings();
    void formShow();
    void WndProc(Message message);
    void updateView();
    void updateWindowCaption();
    void setActionsState();
    void rebuildTree();
    bool showChangedRow(Node *node, bool select);
    SelectorsFile &document() const;
    model::GroupManager &groups() const;
    QAction &action(const char *name) const;

    // form_pentrova_actions.cpp
    void createActions();

    // form_pentrova_ribbon.cpp
    void createItems();
    void createRibbon();

    // form_pentrova_grid.cpp
    void initGrid();
    void gridCellData(GridCellData &cell);
    void gridCellFinish(gui::Canvas &canvas, const gui::Rect &rect, const GridCellData &cell);
    void gridCheckChanged();
    void gridSelectCellEx();
    bool gridExpandCollapse(bool expand);
    void editGroupNameExit(bool &mayExit);
    void setExpanded(const Nodes &nodes, bool expanded);
    Node *currentNode() const;
    Nodes getCheckedNodes() const;
    Nodes getSelectedOrCheckedNodes() const;
    const ChoiceSummary &choice();
    static int getImageIndex(const Node *node);

    // form_pentrova_status_bar.cpp
    gui::StatusBar *createStatusBar();
    void updateStatusBar();

    // form_pentrova_editors.cpp
    void initEditors();
    void actionEditGroupsExecute();
    void multiEditManagerOnShowWindow(TformEditGroup *window, EditManager::WindowInfo *info);
    void multiEditManagerOnCloseWindow(TformEditGroup *window, EditManager::WindowInfo *info, CloseAction &action);
    void commitEdit(const TformEditGroup &window, EditManager::WindowInfo &info);
    void setCurrentlyEditedGroupsOnTree();
    /// Warns when the name is empty, or belongs to another group than this one.
    bool checkGroupName(QWidget *owner, const QString &name, const model::Group *group) const;

    // form_pentrova_groups.cpp
    std::optional<int> currentGroupIndex() const;
    QStringList chosenGroupNames();
    void checkAgain(const QStringList &names);
    void actionInsertGroupExecute();
    void actionInsertGroupFromSelectionExecute();
    void actionDeleteGroupsExecute();
    void moveGroups(int step);
    void actionAddObjectsToGroupsExecute();
    void actionRemoveObjectsFromGroupsExecute();

    // form_pentrova_colors.cpp
    bool chooseColor(objects::Argb &color);
    void assignColor(const Nodes &nodes, objects::Argb color);
    void actionAssignColorExecute();
    void gridCustomEditor(const GridEditorCell &cell);
    void actionChooseNonMatchingObjectsColorExecute();
    void tintNonMatchingColorButton();

    // form_pentrova_model.cpp
    void runModelCommand(model_commands::Command command, const Aspect &aspect, const char *actionName);
    void loadAutoViewOptions();
    bool hasAutoViewOption() const;
    void actionAutoViewExecute();
    void autoViewOptionExecute(const char *actionName);
    void updateAutoView();

    // form_pentrova_files.cpp
    void initFiles();
    void actionNewFileExecute();
    void actionOpenFileExecute();
    void actionAppendFileExecute();
    void actionSaveFileExecute();
    void actionSaveFileAsExecute();
    /// Both answer true for a file that failed to load, which then leaves its list.
    bool lastLoadedFilesMenuControllerOnLoadFile(const QString &path);
    bool lastAppendedFilesMenuControllerOnLoadFile(const QString &path);
    bool canLoadGroupsFromFile();
    bool tryLoadGroupsFromFile(const QString &path, bool append);
    /// False when the user wants to pick another path.
    bool trySaveGroupsToFile(const QString &path);

    Plugin &m_plugin;
    GroupsTree m_tree;
    EditManager m_editors;
    std::set<Message> m_posted;
    /// Kept while rows are checked, of which there may be millions; reset when they or their colours change.
    std::optional<ChoiceSummary> m_choice;
    gui::ImageList m_imagesCheckbox;
    gui::ImageList m_imagesSmallGrid;
    gui_utils::FileDialog m_openDialog;
    gui_utils::FileDialog m_saveDialog;

    gui::BarManager *m_manager = nullptr;
    gui::ScreenTipRepository *m_tips = nullptr;
    gui::Ribbon *m_ribbon = nullptr;
    gui::ToolBar *m_barEditedGroupsCount = nullptr;
    QV_tree_grid *m_grid = nullptr;
    QV_line_edit *m_editGroupName = nullptr;

    std::unique_ptr<NavigationBarController> m_navigation;
    std::unique_ptr<QuickAccessButtons> m_quickAccess;
    std::unique_ptr<LastOpenedFilesMenu> m_lastLoadedFiles;
    std::unique_ptr<LastOpenedFilesMenu> m_lastAppendedFiles;
};

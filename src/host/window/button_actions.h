#pragma once

#include "host/workspace.h"

#include <map>

class QAction;
class QMenu;
class QToolBar;

namespace host {

/// Keeps one action, named "pluginButton" and the id, for each button of the plug-in. It is on the toolbar if the
/// button is, and its shortcut works in the toolbar's window in any case.
class ButtonActions {
public:
    ButtonActions(Workspace &workspace, QToolBar *toolBar);
    ~ButtonActions();
    Q_DISABLE_COPY_MOVE(ButtonActions)

    /// Asks the plug-in for its part of the context menu.
    void fillContextMenu(QMenu *menu);

private:
    void update(const Button &button);
    QAction *createAction(const Button &button);
    void fill(QMenu *menu, const std::vector<std::int32_t> &ids, int depth);

    Workspace &m_workspace;
    QToolBar *m_toolBar;
    std::map<std::int32_t, std::unique_ptr<QAction>> m_actions;
};

} // namespace host

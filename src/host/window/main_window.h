#pragma once

#include "host/workspace.h"

#include <QMainWindow>

namespace host {

class ButtonActions;
class ObjectTree;

/// The host's window on a workspace of its own, which it follows whoever drives it. Pass the window to
/// Workspace::loadPlugin(); the plug-in is unloaded before the window goes.
class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;

    Workspace &workspace() { return m_workspace; }
    ObjectTree *objectTree() const { return m_tree; }

    /// Runs the work and shows its failure in a message box. False when it failed.
    bool attempt(const std::function<void()> &work);
    /// Asks about unsaved changes before the open model goes.
    void open(const QString &path);
    void setTheme(Theme theme);
    std::unique_ptr<QMenu> createContextMenu();

    platform::Event<> OnClose;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createCommands(QToolBar *toolBar);
    void updateTitle();
    QString askForModel(const QString &title);
    bool save(bool askForPath);
    bool confirmDiscard();

    Workspace m_workspace;
    ObjectTree *m_tree;
    std::unique_ptr<ButtonActions> m_buttonActions;
    std::map<Theme, QAction *> m_themeActions;
};

} // namespace host

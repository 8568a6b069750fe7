#pragma once

#include "host/host.h"
#include "host/plugin_module.h"

namespace host {

/// A host at work: what its user can do, each with the events that the plug-in is owed. It needs no window, so tests
/// drive a real module with it. An operation that fails throws platform::Error and changes nothing.
class Workspace {
public:
    Workspace() = default;
    ~Workspace();
    Q_DISABLE_COPY_MOVE(Workspace)

    /// Replaces any loaded plug-in, and tells the new one of the open model.
    void loadPlugin(const QString &path, QWidget *mainWindow = nullptr);
    void unloadPlugin();

    /// Asks the plug-in whether the open model may go.
    bool canClearModel() const;
    /// Opens a model file or a project. False when the file is sound but `confirm` or the plug-in says no.
    bool open(const QString &path, const std::function<bool()> &confirm = {});
    /// The same for a model filled in code, which a project file cannot hold.
    bool open(Model model);
    /// Adds a model file, or a project's model files, to those loaded.
    void add(const QString &path);
    /// Tells the plug-in of the model as it stands. open() and add() do this themselves.
    void reportModelLoad();
    /// The path must end in .kxf, by which a project is told from a model file.
    void saveProject(const QString &path);

    /// Empty unless a project was opened or saved.
    const QString &projectPath() const { return m_projectPath; }
    bool isModified() const { return m_modelsChanged || host.project.isModified(); }

    /// Makes these the only selected objects.
    void select(const std::vector<ObjectId> &ids);
    /// The buttons that the plug-in puts into the context menu now; click one with host.buttons.click().
    std::vector<std::int32_t> openContextMenu();
    void setTheme(Theme theme);

    Host host;
    /// The model was replaced or has grown. Raised before the plug-in hears of it.
    platform::Event<> OnModelChange;
    platform::Event<> OnSave;

private:
    bool replace(Model model, ProjectContent content, const QString &path);

    std::optional<PluginModule> m_module;
    QString m_projectPath;
    bool m_modelsChanged = false;
};

} // namespace host

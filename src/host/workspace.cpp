#include "host/workspace.h"

#include "host/ifc/import.h"
#include "host/project_file.h"
#include "platform/core/error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <list>

namespace host {
namespace {

constexpr viewer::ApiVersion apiVersion{5, 52};

/// All files are parsed before any is imported, so that a bad one leaves the model as it was.
void importAll(const QString &path, const std::vector<ModelFile> &files, Model &model)
{
    std::list<ifc::StepFile> parsed;
    for (const ModelFile &file : files) {
        parsed.emplace_back(isProjectPath(path) ? path + ": " + file.name : path,
                            std::string_view(file.content.constData(), file.content.size()));
    }
    for (const ifc::StepFile &file : parsed)
        ifc::importModel(file, model);
}

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

Workspace::~Workspace()
{
    unloadPlugin();
}

void Workspace::loadPlugin(const QString &path, QWidget *mainWindow)
{
    unloadPlugin();
    m_module.emplace(path);

    viewer::ApiVersion version;
    viewer::PluginInfo info;
    m_module->get_api_verion(&apiVersion, &version);
    m_module->get_plugin_info(&info);
    m_module->on_plugin_load(host.pluginId(), true, mainWindow);
    if (!host.model.objects().empty() || !host.project.loadedPath.isEmpty())
        reportModelLoad();
}

void Workspace::unloadPlugin()
{
    if (!m_module)
        return;
    notify(m_module->on_plugin_unload);
    host.callbacks = {};
    host.buttons.clear();
    // Objects that wait for deleteLater() must go while their code is there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_module.reset();
}

bool Workspace::canClearModel() const
{
    return !host.callbacks.can_clear_model || host.callbacks.can_clear_model();
}

bool Workspace::open(const QString &path, const std::function<bool()> &confirm)
{
    ProjectContent content = readContent(path);
    Model model;
    importAll(path, content.models, model);

    // Whoever confirms may save first, and perhaps to this very file.
    const QDateTime readVersion = QFileInfo(path).lastModified();
    if (confirm && !confirm())
        return false;
    if (QFileInfo(path).lastModified() != readVersion)
        return open(path);
    return replace(std::move(model), std::move(content), absolute(path));
}

bool Workspace::open(Model model)
{
    return replace(std::move(model), {}, {});
}

bool Workspace::replace(Model model, ProjectContent content, const QString &path)
{
    if (!canClearModel())
        return false;
    notify(host.callbacks.on_model_clear);

    // The old model lives to the end of this call: the plug-in reads its texts in place until it hears of the new one.
    std::swap(host.model, model);
    host.view.reset();
    static_cast<ProjectContent &>(host.project) = std::move(content);
    host.project.loadedPath = path;
    host.project.setModified(false);
    m_projectPath = isProjectPath(path) ? path : QString();
    m_modelsChanged = false;

    platform::fire(OnModelChange);
    reportModelLoad();
    return true;
}

void Workspace::add(const QString &path)
{
    if (host.model.objects().empty() && host.project.loadedPath.isEmpty() && !isModified()) {
        open(path);
        return;
    }
    const std::vector<ModelFile> files = readContent(path).models;
    importAll(path, files, host.model);
    host.project.models.insert(host.project.models.end(), files.begin(), files.end());
    m_modelsChanged = !m_projectPath.isEmpty();
    platform::fire(OnModelChange);

    // A plug-in that is told a project's path reads its entries again, and would lose its unsaved changes.
    host.project.loadedPath = isProjectPath(path) ? QString() : absolute(path);
    host.project.fileWasAdded = true;
    reportModelLoad();
    host.project.fileWasAdded = false;
    if (!m_projectPath.isEmpty())
        host.project.loadedPath = m_projectPath;
    notify(host.callbacks.on_object_list_changed);
}

void Workspace::reportModelLoad()
{
    notify(host.callbacks.on_model_load);
    if (m_module && m_module->on_model_load_v2)
        m_module->on_model_load_v2(true);
}

void Workspace::saveProject(const QString &path)
{
    if (!isProjectPath(path))
        throw platform::Error(path + " cannot be written: a project's name ends in .kxf.");
    Project &project = host.project;
    const bool wasModified = project.isModified();
    const int earlierWrites = project.writeCount();
    notify(host.callbacks.on_save_kxf);
    if (m_module)
        notify(m_module->on_model_save_v2);

    try {
        writeProject(path, project);
    } catch (...) {
        project.setModified(wasModified); // the plug-in took its data for saved
        throw;
    }
    m_projectPath = project.loadedPath = absolute(path);
    m_modelsChanged = false;
    // A plug-in that failed to write anything still has unsaved changes.
    if (!m_module || project.writeCount() != earlierWrites)
        project.setModified(false);
    platform::fire(OnSave);
}

void Workspace::select(const std::vector<ObjectId> &ids)
{
    host.view.setSelected(allObjectsId, false);
    for (const ObjectId id : ids)
        host.view.setSelected(id, true);
    notify(host.callbacks.on_selection_change);
}

std::vector<std::int32_t> Workspace::openContextMenu()
{
    host.buttons.contextMenu.clear();
    notify(host.callbacks.on_context_menu);
    return host.buttons.contextMenu;
}

void Workspace::setTheme(Theme theme)
{
    host.theme = theme;
    if (m_module)
        notify(m_module->on_gui_colors_change);
}

} // namespace host

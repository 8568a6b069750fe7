// The plug-in's start and end.
#include "ui/plugin.h"

#include "controls/grids/grids_config.h"
#include "controls/grids/qv_column_grid.h"
#include "engine/library/library.h"
#include "engine/model/selectors_file.h"
#include "engine/text/text_source.h"
#include "frame/module.h"
#include "frame/vcl_qv/update_design.h"
#include "frame/viewer/functions.h"
#include "platform/core/format.h"
#include "platform/core/os.h"
#include "platform/core/text.h"
#include "ui/common/gui_utils.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/settings.h"

#include <QApplication>
#include <QDir>

namespace {

// Handed to the engine as a function, so the version is asked for when needed; without a plug-in
// object it is empty.
QString currentVersion()
{
    const Plugin *self = Plugin::current();
    return self ? self->getVersion() : QString();
}

/// For whatever is stopped on its way into the host or into Qt.
void reportToUser(const std::exception_ptr &error)
{
    // The active window comes first, then the host's window. With neither a window nor a plug-in
    // the owner is null.
    QWidget *owner = QApplication::activeWindow();
    gui_utils::showException(owner || !plugin ? owner : plugin->hostWindow(), error);
}

} // namespace

Plugin::Plugin(cpp::ModuleHandle module)
    : PluginBase(module, "pentrova.dll")
    , m_document(std::make_unique<SelectorsFile>())
{
}

Plugin::~Plugin()
{
    // Taken off before the members go, since the reporter reaches for the global plug-in.
    platform::setExceptionReporter(nullptr);
    // First, because the window leaves its state in the settings.
    delete m_form.data();
    // Comes after the window is deleted, so the engine's texts are still there while it closes.
    engine::setTextSource({});
}

Plugin *Plugin::current()
{
    return dynamic_cast<Plugin *>(plugin);
}

void Plugin::get_plugin_info(viewer::PluginInfo *info)
{
    PluginBase::get_plugin_info(info);
    info->name = info->secondName = u"Pentrova";
}

void Plugin::on_plugin_load(viewer::PluginId id, bool flag, QWidget *hostWindow)
{
    PluginBase::on_plugin_load(id, flag, hostWindow);
    // The reporter, the texts and the host's id are set before the settings and the library are
    // loaded, because those steps may report errors or use objectsInfo.
    platform::setExceptionReporter(reportToUser);
    engine::setTextSource({.getText = getText, .getVersion = currentVersion});
    objectsInfo.setPluginId(id);
    loadSettings();
    // The groups can do without the library.
    platform::guarded([this] { loadLibrary(); });
    createButtons();
    m_updateDesign = std::make_unique<vcl_qv::UpdateDesign>(id);
}

void Plugin::loadSettings()
{
    const QString folder = platform::dataFolder(platform::DataFolder::Local) + "/Tavrosk/Pentrova/";
    // Earlier settings are written before the new ones are read.
    m_settings.reset();
    m_settings = std::make_unique<Persistent<Settings>>(folder + "settings.xml");
    // Has to be set again at each load, as the settings it came from are replaced.
    vcl_qv::Dialog::windowsConfig = m_settings->get_windows_config();
    m_gridsConfig.reset();
    m_gridsConfig = std::make_unique<config::GridsConfig>(folder + "grids.xml");
    // A plain pointer to what m_gridsConfig owns; it must follow every replacement of that object.
    QV_column_grid::GridsConfig = m_gridsConfig.get();
}

void Plugin::loadLibrary()
{
    const QString builtInFolder = get_file(u"SelectorLibrary");
    const QString userFolder =
        platform::dataFolder(platform::DataFolder::Roaming) + "/Korveth/plugins/pentrova/SelectorLibrary";
    // A folder that cannot be made is reported by the load.
    for (const QString &folder : {userFolder, builtInFolder})
        QDir().mkpath(folder);

    // Made outside the try block, so selectorLibrary() has an object to return even when loading
    // fails.
    m_library = std::make_unique<SelectorLibrary>(objectsInfo);
    try {
        // Only an unusable path is handled here; other exceptions pass to the guard in
        // on_plugin_load().
        m_library->load(builtInFolder, userFolder, getText("extension.Selector"));
    } catch (const library::CantLoadFromPathException &error) {
        gui_utils::showError(m_form, "message.CantLoadLibrary", error.path);
    }
}

void Plugin::on_plugin_unload()
{
    platform::setExceptionReporter(nullptr);
    PluginBase::on_plugin_unload();
    engine::setTextSource({});
    // A host may end without ever letting go of the module.
    if (m_gridsConfig)
        m_gridsConfig->save_config();
    // Saves without destroying the settings, which the destructor may still need for the window's
    // state. The null checks cover an unload before loadSettings() has run.
    if (m_settings)
        m_settings->save_config();
}

void Plugin::buttonPentrovaOnClick()
{
    if (!QCoreApplication::instance()) {
        // Static because QApplication keeps a reference to the argument count for its whole life.
        // The application must exist before the first widget is made.
        static int argumentCount = 0;
        m_application = std::make_unique<QApplication>(argumentCount, nullptr);
    }
    // The pointer turns null when the window is destroyed, so the next click builds a new one.
    if (!m_form) {
        m_form = new TformPentrova(*this);
        registerWindow(m_form);
    }
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    m_form->setWindowState(m_form->windowState() & ~Qt::WindowMinimized);
    m_form->setMinimumSize(400, 250);
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

QWidget *Plugin::getFormPentrovaHandle() const
{
    // Null again once the window has been destroyed.
    return m_form;
}

QString Plugin::getFilterText(const char *descriptionKey, const char *extensionKey)
{
    // The description "Groups" with the extension "abc" gives "Groups|*.abc".
    return getText(descriptionKey) + "|*." + getText(extensionKey);
}

QString Plugin::getVersion() const
{
    viewer::PluginStatus status;
    viewer::get_plugin_status2(pluginId(), platform::wide(name()), &status);
    const auto [major, minor, release, build] = status.version;
    return platform::format(u"%d.%d.%d.%d%s", major, minor, release, build, status.beta != 0 ? " BETA" : "");
}

/*
 * Provides the default behaviour of the plug-in object: its folders, its description, its texts
 * and the ids it gets from the host. The folders are ready after construction, but the text and id
 * calls pass the plug-in id along, so on_plugin_load() has to run before them.
 */
#include "frame/cpp/plugin_base.h"

#include "frame/viewer/functions.h"
#include "platform/core/os.h"
#include "platform/core/text.h"

namespace cpp {

PluginBase::PluginBase(ModuleHandle module, QString name)
    : m_module(module)
    , m_name(std::move(name))
{
    // Named with its class because an override cannot be reached while the base is being
    // constructed.
    m_folders = PluginFolders::of(platform::modulePath(module), PluginBase::get_data_dir_name());
}

QString PluginBase::get_data_dir_name()
{
    return moduleNameOf(platform::modulePath(m_module)) + "_data";
}

void PluginBase::get_plugin_info(viewer::PluginInfo *info)
{
    *info = {.name = platform::wide(m_name),
             .producer = u"Tavrosk",
             .webPage = u"https://tavrosk.example/plugins",
             .email = u"plugins@tavrosk.example",
             .dataFolder = platform::wide(m_folders.data)};
}

void PluginBase::on_plugin_load(viewer::PluginId pid, bool, QWidget *hostWindow)
{
    // Stored before set_language(), which needs the id. An override that replaces this function
    // must call it before using texts.
    m_pluginId = pid;
    m_hostWindow = hostWindow;
    set_language();
}

void PluginBase::on_model_load()
{
    m_allObjectsId = viewer::get_all_objects_id(m_pluginId);
    m_selectedId = viewer::get_selected_id(m_pluginId);
}

void PluginBase::set_language()
{
    const auto load = [this](const QString &language) {
        return viewer::load_texts(m_pluginId, platform::wide(get_file(QString("lang." + language))));
    };
    // English is tried only if the host's own language fails to load: for "pl", first lang.pl and
    // then lang.en.
    if (!load(platform::fromWide(viewer::get_language(m_pluginId))))
        load("en");
}

viewer::WideText PluginBase::get_text(const char *key) const
{
    return key ? viewer::get_text(m_pluginId, key) : u"";
}

viewer::WideText PluginBase::get_text_global(const char *key) const
{
    return key ? viewer::get_text_global(m_pluginId, key) : u"";
}

QString PluginBase::get_file(QStringView name) const
{
    // Joined without a separator, because the folder already ends with one.
    return m_folders.data + name.toString();
}

QString PluginBase::get_user_data_file(QStringView name) const
{
    return m_folders.user + name.toString();
}

} // namespace cpp

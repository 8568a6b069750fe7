// The groups in the host's project file, and the marks of unsaved data.
#include "engine/model/selectors_file.h"
#include "frame/viewer/functions.h"
#include "platform/core/text.h"
#include "ui/common/gui_utils.h"
#include "ui/kxf.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"

namespace {

constexpr const char16_t *entryName = u"selectors.selectors";

} // namespace

QString Plugin::getLoadedKxfPath() const
{
    const QString path = platform::fromWide(viewer::get_loaded_ifc_path(pluginId()));
    return path.endsWith(u".kxf", Qt::CaseInsensitive) ? path : QString();
}

bool Plugin::on_model_load_v2(bool)
{
    on_model_load();
    followModelChange([this] {
        if (!viewer::file_was_added(pluginId()))
            setDocument(std::make_unique<SelectorsFile>());
        m_modelData.clearCachedModelData();
        // A project that is only added to the model must not replace the user's groups.
        if (m_document->groups.getGroupsCount() > 0) {
            updateGroupObjects();
        } else if (!getLoadedKxfPath().isEmpty()) {
            PluginKXFReader reader(pluginId());
            loadGroupsFromKXF(reader);
        }
    });
    return !m_form.isNull();
}

void Plugin::loadGroupsFromKXF(KXFReader &reader)
{
    if (!reader.begin_read_kxf(entryName))
        return;
    const int size = reader.get_kxf_size();
    QByteArray stream(std::max(size, 0), Qt::Uninitialized);
    if (size < 0 || reader.read_kxf(stream.data(), size) != size)
        throw platform::Error(getText("message.DamagedProjectEntry"));
    m_document->load(stream, /*append=*/false);
}

void Plugin::on_model_save_v2()
{
    PluginKXFWriter writer(pluginId());
    if (saveGroupsToKXF(writer))
        dataWasChanged(false);
}

bool Plugin::saveGroupsToKXF(KXFWriter &writer)
{
    try {
        QByteArray stream;
        m_document->save(stream);
        if (std::in_range<std::uint32_t>(stream.size()) && writer.begin_write_kxf(entryName) &&
            writer.write_kxf(stream.constData(), static_cast<std::uint32_t>(stream.size())))
            return true;
        gui_utils::showError(hostWindow(), "message.UnknownError");
    } catch (...) {
        gui_utils::showException(hostWindow(), std::current_exception());
    }
    return false;
}

void Plugin::viewerDataWasChanged(bool changed)
{
    if (viewer::get_loaded_ifc_files_count(pluginId()) != 0)
        viewer::need_save_kxf(pluginId(), changed);
    else
        viewer::need_save_changes(pluginId(), changed);
    refreshCaption();
}

void Plugin::pluginDataWasChanged(bool changed)
{
    m_document->changed = changed;
    refreshCaption();
}

void Plugin::dataWasChanged(bool changed)
{
    viewerDataWasChanged(changed);
    pluginDataWasChanged(changed);
}

void Plugin::refreshCaption()
{
    if (m_form)
        m_form->post({TformPentrova::Message::Caption});
}

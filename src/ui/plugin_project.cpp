// The groups in the host's project file, and the marks of unsaved data.
#include "engine/model/selectors_file.h"
#include "frame/viewer/functions.h"
#include "platform/core/event.h"
#include "platform/core/text.h"
#include "ui/common/gui_utils.h"
#include "ui/kxf.h"
#include "ui/main_window/form_pentrova.h"
#include "ui/plugin.h"

#include <QCoreApplication>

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
        if (!viewer::file_was_added(pluginId())) {
            forgetProject();
            setDocument(std::make_unique<SelectorsFile>());
        }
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
    m_unreadEntry.reset();
    if (!reader.begin_read_kxf(entryName))
        return;
    const int size = reader.get_kxf_size();
    QByteArray stream(std::max(size, 0), Qt::Uninitialized);
    const int read = size < 0 ? -1 : reader.read_kxf(stream.data(), size);
    try {
        if (read != size)
            throw platform::Error(getText("message.DamagedProjectEntry"));
        m_document->load(stream, /*append=*/false);
    } catch (...) {
        stream.truncate(std::max(std::min(read, size), 0));
        m_unreadEntry = UnreadEntry{std::move(stream)};
        throw;
    }
}

void Plugin::on_model_save_v2()
{
    PluginKXFWriter writer(pluginId());
    if (!saveGroupsToKXF(writer))
        return;
    if (m_unreadEntry && m_unreadEntry->groupsChanged) {
        // The host takes its project for saved once this returns, but the user's groups are not in it. The mark of
        // unsaved data comes back once the call is over, and on_can_clear_model() asks until a save writes the
        // groups: a host may turn its event loop between the save and that question.
        m_unreadEntry->savedWithoutGroups = true;
        platform::post(&m_afterHostCall, [this] { viewerDataWasChanged(true); });
    } else {
        dataWasChanged(false);
    }
}

QByteArray Plugin::entryToSave()
{
    if (m_unreadEntry && m_unreadEntry->groupsChanged &&
        gui_utils::askYesNoWarning(hostWindow(), "message.ReplaceUnreadableProjectEntry", {},
                                   gui_utils::DefaultAnswer::No))
        m_unreadEntry.reset();
    if (m_unreadEntry)
        return m_unreadEntry->content;
    QByteArray stream;
    m_document->save(stream);
    return stream;
}

bool Plugin::saveGroupsToKXF(KXFWriter &writer)
{
    try {
        const QByteArray stream = entryToSave();
        if (std::in_range<std::uint32_t>(stream.size()) && writer.begin_write_kxf(entryName) &&
            writer.write_kxf(stream.constData(), static_cast<std::uint32_t>(stream.size())))
            return true;
        gui_utils::showError(hostWindow(), "message.UnknownError");
    } catch (...) {
        gui_utils::showException(hostWindow(), std::current_exception());
    }
    return false;
}

void Plugin::on_model_clear()
{
    forgetProject();
}

void Plugin::forgetProject()
{
    QCoreApplication::removePostedEvents(&m_afterHostCall, QEvent::MetaCall);
    if (m_form)
        m_form->dropPostedMarks();
    m_unreadEntry.reset();
}

void Plugin::viewerDataWasChanged(bool changed)
{
    noteChange(changed);
    if (viewer::get_loaded_ifc_files_count(pluginId()) != 0)
        viewer::need_save_kxf(pluginId(), changed);
    else
        viewer::need_save_changes(pluginId(), changed);
    refreshCaption();
}

void Plugin::pluginDataWasChanged(bool changed)
{
    noteChange(changed);
    m_document->changed = changed;
    refreshCaption();
}

void Plugin::dataWasChanged(bool changed)
{
    viewerDataWasChanged(changed);
    pluginDataWasChanged(changed);
}

void Plugin::noteChange(bool changed)
{
    if (changed && m_unreadEntry)
        m_unreadEntry->groupsChanged = true;
}

void Plugin::refreshCaption()
{
    if (m_form)
        m_form->post({TformPentrova::Message::Caption});
}

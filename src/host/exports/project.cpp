// The host functions of the loaded files and the project's entries.
#include "host/exports/exports.h"

#include "platform/core/text.h"

namespace host::exports {
extern "C" {

WideText get_loaded_ifc_path(PluginId pid)
{
    return with(pid, [](Host &host) { return platform::wide(host.project.loadedPath); });
}

std::int32_t get_loaded_ifc_files_count(PluginId pid)
{
    // The larger count wins: three loaded models answer 3 whatever the objects, while without a
    // loaded model the answer is 1 if there are objects and 0 if there are none.
    return with(pid, [](Host &host) {
        // A model that was filled in code counts as one file.
        return std::max<std::int32_t>(host.project.models.size(), host.model.objects().empty() ? 0 : 1);
    });
}

bool file_was_added(PluginId pid)
{
    return with(pid, [](Host &host) { return host.project.fileWasAdded; });
}

bool begin_read_kxf_v2(PluginId pid, WideText entry)
{
    // The entry's name is given just here. get_kxf_size_v2 and read_kxf_v2 take none, so they
    // depend on what the project keeps from this call, which has to come first.
    return with(pid, [&](Host &host) { return host.project.beginRead(platform::fromWide(entry)); });
}

std::int32_t get_kxf_size_v2(PluginId pid)
{
    return with(pid, [](Host &host) { return host.project.readSize(); });
}

std::int32_t read_kxf_v2(PluginId pid, void *bytes, std::uint32_t size)
{
    return with(pid, [&](Host &host) { return host.project.read(bytes, size); });
}

bool begin_write_kxf_v2(PluginId pid, WideText entry)
{
    return with(pid, [&](Host &host) { return host.project.beginWrite(platform::fromWide(entry)); });
}

bool write_kxf_v2(PluginId pid, const void *bytes, std::uint32_t size)
{
    return with(pid, [&](Host &host) { return host.project.write(bytes, size); });
}

void need_save_kxf(PluginId pid, bool needed)
{
    with(pid, [&](Host &host) { host.project.setModified(needed); });
}

// Ends in the same setModified call as need_save_kxf, so the project cannot tell the two apart.
void need_save_changes(PluginId pid, bool needed)
{
    need_save_kxf(pid, needed);
}

} // extern "C"
} // namespace host::exports

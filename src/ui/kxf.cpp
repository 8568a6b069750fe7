/*
 * Passes named entries to and from the host's project file. Later calls hand over only the
 * plugin's id, so a successful begin call must come first to choose the entry. With the prefix
 * "A." the name "Rules" opens "A.Rules", so reader and writer need equal prefixes.
 */
#include "ui/kxf.h"

#include "frame/viewer/functions.h"
#include "platform/core/text.h"

PluginKXFWriter::PluginKXFWriter(viewer::PluginId pluginId, QString prefix)
    : m_pluginId(pluginId)
    , m_prefix(std::move(prefix))
{
}

bool PluginKXFWriter::begin_write_kxf(const char16_t *name)
{
    // Beginning empties the entry, which a host that cannot write would then store.
    return name && viewer::p_write_kxf_v2 &&
           viewer::begin_write_kxf_v2(m_pluginId, platform::wide(m_prefix + platform::fromWide(name)));
}

bool PluginKXFWriter::write_kxf(const void *data, std::uint32_t count)
{
    // Empty data counts as written without asking the host.
    return count == 0 || viewer::write_kxf_v2(m_pluginId, data, count);
}

PluginKXFReader::PluginKXFReader(viewer::PluginId pluginId, QString prefix)
    : m_pluginId(pluginId)
    , m_prefix(std::move(prefix))
{
}

bool PluginKXFReader::begin_read_kxf(const char16_t *name)
{
    return name && viewer::begin_read_kxf_v2(m_pluginId, platform::wide(m_prefix + platform::fromWide(name)));
}

int PluginKXFReader::read_kxf(void *buffer, std::uint32_t count)
{
    return viewer::read_kxf_v2(m_pluginId, buffer, count);
}

int PluginKXFReader::get_kxf_size()
{
    return viewer::get_kxf_size_v2(m_pluginId);
}

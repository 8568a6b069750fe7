/*
 * Fetches host texts by key; a Unicode text makes a round trip through Windows-1250 first, and is
 * looked up only if it comes back unchanged.
 */
#include "frame/vcl/text_keys.h"

#include "frame/viewer/functions.h"
#include "platform/core/text.h"
#include "platform/core/windows1250.h"

namespace vcl {

QString textOfKey(viewer::PluginId pid, const char *key)
{
    return key ? platform::fromWide(viewer::get_text(pid, key)) : QString();
}

QString translate(viewer::PluginId pid, const QString &text)
{
    const std::string key = platform::toWindows1250(text);
    return platform::fromWindows1250(key) == text ? textOfKey(pid, key.c_str()) : text;
}

} // namespace vcl

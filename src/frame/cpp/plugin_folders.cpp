/*
 * Derives a plug-in's name and folders from its module path by cutting strings; no folder is
 * created or checked here.
 */
#include "frame/cpp/plugin_folders.h"

#include "platform/core/os.h"

namespace cpp {
namespace {

QString beforeLast(const QString &text, QStringView mark)
{
    // Cuts at the last mark, so "my.tool.dll" gives "my.tool"; a text without the mark comes back
    // whole.
    const qsizetype position = text.lastIndexOf(mark);
    return position < 0 ? text : text.first(position);
}

} // namespace

QString moduleNameOf(const QString &modulePath)
{
    return beforeLast(modulePath.section(u'/', -1), u".");
}

// For "/p/plugins_x64/Demo.dll" and "Demo_data" the data folder is "/p/plugins/Demo_data/".
PluginFolders PluginFolders::of(const QString &modulePath, const QString &dataDirName)
{
    const QString subfolders = "/Korveth/plugins/" + moduleNameOf(modulePath) + u'/';
    // A module in plugins_x64 shares the data under plugins with its 32-bit build.
    return {.data = beforeLast(beforeLast(modulePath, u"/"), u"_x64") + u'/' + dataDirName + u'/',
            .user = platform::dataFolder(platform::DataFolder::Local) + subfolders,
            .common = platform::dataFolder(platform::DataFolder::Common) + subfolders};
}

} // namespace cpp

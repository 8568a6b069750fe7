/*
 * Copies values into the settings' own lists and keeps the recent files short. Callers and
 * AfterLoadConfig() use the same two setters, so both paths end in assignRecent().
 */
#include "ui/settings.h"

namespace {

void assignRecent(QV_config_list &list, const platform::StringList &files)
{
    // Of 12 paths the first 10 stay. mid() builds a separate list, so a list may be assigned from
    // itself.
    list.setStrings(files.strings().mid(0, Settings::maxRecentFiles));
}

} // namespace

Settings::Settings(const QString &fileName)
    : QV_config(fileName)
{
    // Paths that differ in case are different files.
    m_lastLoadedFiles.setCaseSensitive(true);
    m_lastAppendedFiles.setCaseSensitive(true);
}

void Settings::set_windows_config(const QV_windows_config &config)
{
    // Given its own member, clear() would empty the source before the copy.
    if (&config == &m_windowsConfig)
        return;
    m_windowsConfig.clear();
    for (int index = 0; index < config.count(); ++index)
        m_windowsConfig.add()->assign(*config.item(index));
}

void Settings::setLastLoadedFiles(const platform::StringList &files)
{
    assignRecent(m_lastLoadedFiles, files);
}

void Settings::setLastAppendedFiles(const platform::StringList &files)
{
    assignRecent(m_lastAppendedFiles, files);
}

void Settings::AfterLoadConfig()
{
    // Reading a list does not apply its limit.
    setLastLoadedFiles(m_lastLoadedFiles);
    setLastAppendedFiles(m_lastAppendedFiles);
}

/*
 * Moves file names between a recent and a pinned list and passes a clicked name to the load
 * callback. Adding or removing a file changes the lists alone; only the two list setters call
 * updateMenu() here, so a subclass decides when other changes become visible.
 */
#include "frame/recent/last_opened_files.h"

#include "foundation/settings/qv_config_list.h"

LastOpenedFiles::LastOpenedFiles() = default;
LastOpenedFiles::~LastOpenedFiles() = default;

QV_config_list *LastOpenedFiles::fileNames() const
{
    return m_fileNames;
}

QV_config_list *LastOpenedFiles::pinnedFileNames() const
{
    return m_pinnedFileNames;
}

void LastOpenedFiles::setFileNames(QV_config_list *names)
{
    m_fileNames = names;
    updateMenu();
}

void LastOpenedFiles::setPinnedFileNames(QV_config_list *names)
{
    m_pinnedFileNames = names;
    updateMenu();
}

bool LastOpenedFiles::isPinned(const QString &name) const
{
    return m_pinnedFileNames && m_pinnedFileNames->indexOf(name) >= 0;
}

void LastOpenedFiles::addFile(const QString &name, bool pinned)
{
    // Without a pinned list a pinned request falls through to the recent list. With one, the name
    // leaves the recent list first, so that it does not show twice.
    if (pinned && m_pinnedFileNames) {
        removeFile(name, false);
        m_pinnedFileNames->AddValue(name);
    } else if (m_fileNames && !isPinned(name)) {
        m_fileNames->AddValue(name);
    }
}

void LastOpenedFiles::removeFile(const QString &name, bool pinned)
{
    if (pinned && m_pinnedFileNames)
        m_pinnedFileNames->DeleteValue(name);
    if (m_fileNames)
        m_fileNames->DeleteValue(name);
}

void LastOpenedFiles::triggerOnLoadFileClickEvent(const QString &name)
{
    // Loading may rebuild the menu that the name came from.
    const QString kept = name; // NOLINT(performance-unnecessary-copy-initialization)
    // An answer of true leaves a pinned entry in place.
    if (m_onLoadFile && m_onLoadFile(kept))
        removeFile(kept, false);
}

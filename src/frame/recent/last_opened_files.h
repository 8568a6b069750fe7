#pragma once

#include <QPointer>

#include <functional>

class QV_config_list;

/// A list of recent files and, optionally, one of pinned files. The settings own both lists.
class LastOpenedFiles {
public:
    /// Takes the file's full name. True means: drop this entry from the recent list.
    using LoadFileEvent = std::function<bool(const QString &name)>;

    LastOpenedFiles();
    virtual ~LastOpenedFiles();
    Q_DISABLE_COPY_MOVE(LastOpenedFiles)

    void setFileNames(QV_config_list *names);
    /// Null means no pinning.
    void setPinnedFileNames(QV_config_list *names);
    void setOnLoadFileEvent(LoadFileEvent event) { m_onLoadFile = std::move(event); }

    /// Adding a pinned file as not pinned changes nothing.
    void addFile(const QString &name, bool pinned);
    /// Removes it from the recent list, and with `pinned` from the pinned list too.
    void removeFile(const QString &name, bool pinned);
    void triggerOnLoadFileClickEvent(const QString &name);

    virtual void updateMenu() = 0;

protected:
    QV_config_list *fileNames() const;
    QV_config_list *pinnedFileNames() const;
    bool isPinned(const QString &name) const;

private:
    QPointer<QV_config_list> m_fileNames;
    QPointer<QV_config_list> m_pinnedFileNames;
    LoadFileEvent m_onLoadFile;
};

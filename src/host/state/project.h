#pragma once

#include "platform/core/event.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace host {

struct ModelFile {
    QString name; ///< without folder
    QByteArray content;
};

/// Whether a member of a project file is a model file. No entry can have such a name.
bool isModelName(const QString &name);

/// What a project file holds.
struct ProjectContent {
    std::vector<ModelFile> models;
    std::map<QString, QByteArray> entries; ///< the plug-ins' data, by name
};

/// The open project as a plug-in sees it. One entry at a time is open for reading, and one for writing.
class Project : public ProjectContent {
public:
    bool beginRead(const QString &name);
    std::int32_t readSize() const;
    std::int32_t read(void *bytes, std::uint32_t size);

    /// Creates or empties the entry.
    bool beginWrite(const QString &name);
    /// A write that fails ends the writing and puts back what beginWrite() found.
    bool write(const void *bytes, std::uint32_t size);
    int writeCount() const { return m_writeCount; }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    platform::Event<> OnModifiedChange;

    QString loadedPath;        ///< the model or project file that a plug-in is told of
    bool fileWasAdded = false; ///< the model load being reported kept the models that were there

private:
    QByteArray m_reading;
    qsizetype m_readPosition = 0;
    QString m_writing;
    int m_writeCount = 0;
    decltype(entries) m_entriesBefore;
    int m_writeCountBefore = 0;
    bool m_modified = false;
};

} // namespace host

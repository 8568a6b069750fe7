#pragma once

#include "platform/core/error.h"

#include <QFile>

#include <memory>

namespace model {

/// A file could not be created or written. It still has its old content.
class CantWriteFileError : public platform::Error {
public:
    CantWriteFileError(const QString &path, const QString &reason);
};

/// A document's file, kept open and locked so that others who honour the lock can only read it.
class HeldFile {
public:
    /// Read-only when the file is write-protected or held by someone else. With `create` a missing file is made; an
    /// existing one is never emptied. Throws platform::Error when it cannot even be read.
    HeldFile(const QString &path, bool create);

    const QString &path() const { return m_path; }
    bool isWritable() const { return m_writable; }
    /// Whether the path leads to this very file, by whatever name.
    bool isAt(const QString &path) const;

    /// The whole content, however often it is asked for.
    QByteArray read() const;
    /// All or nothing. Throws CantWriteFileError.
    void replaceContent(const QByteArray &content);

    /// Takes the lock that a writer needs, if the file allows writing by now; answers isWritable().
    bool tryMakeWritable();

private:
    QString m_path;
    std::unique_ptr<QFile> m_file;
    bool m_writable = false;
};

} // namespace model

#include "engine/model/held_file.h"

#include "platform/core/format.h"
#include "platform/core/os.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace model {
namespace {

using platform::LockMode;

/// The permission bits count for the superuser too: they are how a user protects a file.
bool isWriteProtected(const QString &path)
{
    const QFileInfo file(path);
    return !file.isWritable() || !(file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

[[noreturn]] void throwCantRead(const QString &path, const QFile &file)
{
    throw platform::Error(platform::format(u"Cannot read the file \"%s\": %s", path, file.errorString()));
}

} // namespace

CantWriteFileError::CantWriteFileError(const QString &path, const QString &reason)
    : Error(platform::format(u"Cannot write the file \"%s\": %s", path, reason))
{
}

HeldFile::HeldFile(const QString &path, bool create)
    : m_path(path)
    // Absolute, since the host may change its directory while the file is held.
    , m_file(std::make_unique<QFile>(QFileInfo(path).absoluteFilePath()))
{
    // Nothing is written through this descriptor, but a network file system grants the writer's lock only to a writer.
    const QIODevice::OpenMode existence = create ? QIODevice::NotOpen : QIODevice::ExistingOnly;
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Unbuffered | existence) &&
        !m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throwCantRead(path, *m_file);
    tryMakeWritable();
}

bool HeldFile::tryMakeWritable()
{
    m_writable = !isWriteProtected(m_file->fileName()) && platform::tryLockFile(m_file->handle(), LockMode::Exclusive);
    if (!m_writable)
        platform::tryLockFile(m_file->handle(), LockMode::Shared);
    return m_writable;
}

bool HeldFile::isAt(const QString &path) const
{
    struct stat held {};
    struct stat named {};
    return fstat(m_file->handle(), &held) == 0 && stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QByteArray HeldFile::read() const
{
    m_file->unsetError();
    m_file->seek(0);
    QByteArray content = m_file->readAll();
    if (m_file->error() == QFile::ReadError)
        throwCantRead(m_path, *m_file);
    return content;
}

void HeldFile::replaceContent(const QByteArray &content)
{
    if (QString reason; !platform::replaceFile(m_file->fileName(), content, &reason))
        throw CantWriteFileError(m_path, reason);
    // The path now leads to a new file, which needs the lock.
    HeldFile renewed(m_file->fileName(), /*create=*/false);
    m_file = std::move(renewed.m_file);
    m_writable = renewed.m_writable;
}

} // namespace model

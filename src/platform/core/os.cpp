#include "platform/core/os.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <dlfcn.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

/// The XDG rules: a value that is empty or relative is ignored.
QString absoluteOr(const QString &path, const QString &fallback)
{
    return QDir::cleanPath(path.startsWith(u'/') ? path : fallback);
}

} // namespace

QString dataFolder(DataFolder which)
{
    switch (which) {
    case DataFolder::Local:
        return absoluteOr(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath() + "/.config");
    case DataFolder::Roaming:
        return absoluteOr(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath() + "/.local/share");
    case DataFolder::Common:
        return absoluteOr(qEnvironmentVariable("XDG_DATA_DIRS").section(u':', 0, 0), "/usr/local/share");
    }
    return {};
}

QString modulePath(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

bool tryLockFile(int descriptor, LockMode mode)
{
    return flock(descriptor, (mode == LockMode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool replaceFile(const QString &path, QByteArrayView content, QString *error)
{
    QSaveFile file(path);
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };

    // Qt 6.4's commit() ignores a failure of its own flush and sync, so both are done and checked here.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.data(), content.size()) != content.size() ||
        !file.flush())
        return fail(file.errorString());
    if (fsync(file.handle()) != 0 && errno != EINVAL)
        return fail(qt_error_string(errno));
    return file.commit() || fail(file.errorString());
}

} // namespace platform

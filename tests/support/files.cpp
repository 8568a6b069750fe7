/*
 * Reads and writes test files and makes writing fail on purpose, either by a limit on file size or
 * by a small file system mounted for the test. Both failure helpers act when constructed and undo
 * their limit or mount when destroyed. The mount needs a private mount namespace, which the
 * process enters once and then keeps.
 */
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test {
namespace {

bool writeSystemFile(const char *path, const std::string &text)
{
    const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
    const bool written = descriptor >= 0 && write(descriptor, text.data(), text.size()) == ssize_t(text.size());
    if (descriptor >= 0)
        close(descriptor);
    return written;
}

/// Mounts made afterwards stay within this process, which keeps its own user and group.
bool enterMountNamespaceOfOwn()
{
    // Runs once per process; later calls reuse the result, since the namespace cannot be left
    // again.
    static const bool entered = [] {
        if (geteuid() == 0)
            return unshare(CLONE_NEWNS) == 0;
        const std::string user = std::to_string(geteuid());
        const std::string group = std::to_string(getegid());
        // The kernel accepts a group map from an unprivileged process only after setgroups is
        // denied, so this order matters.
        return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeSystemFile("/proc/self/setgroups", "deny") &&
               writeSystemFile("/proc/self/uid_map", user + ' ' + user + " 1") &&
               writeSystemFile("/proc/self/gid_map", group + ' ' + group + " 1");
    }();
    // Without this, mounts could propagate back to the namespace that the process came from.
    return entered && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(content), content.size());
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    // By default this signal ends the process; ignored, it lets the write fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    const rlimit limit{bytes, m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
}

FullDisk::FullDisk(std::uint64_t room)
{
    const QString folder = scratchPath("full disk");
    QDir().mkpath(folder);
    const std::string options = "size=" + std::to_string(room);
    if (enterMountNamespaceOfOwn() && mount("pentrova-test", QFile::encodeName(folder).constData(), "tmpfs",
                                            MS_NOSUID | MS_NODEV, options.c_str()) == 0)
        m_folder = folder;
}

FullDisk::~FullDisk()
{
    // Detaching works even while a file in the folder is still open.
    if (!m_folder.isEmpty())
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

} // namespace test

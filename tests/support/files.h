#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include <sys/resource.h>

namespace test {

/// Both fail the running test when the file cannot be read or written. writeFile() creates missing folders.
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &content);

/// While it lives, no file can grow beyond the given size: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit m_previous{};
};

/// A folder on a file system of its own with room for so many bytes, in whole pages of memory, so that a write beyond
/// the room is cut short and then refused with ENOSPC. It is mounted where only this process sees it: by the
/// superuser directly, by anyone else in a user namespace where the system allows one and the process has one thread.
/// The folder is empty where neither can be: skip the test then.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t room);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
};

} // namespace test

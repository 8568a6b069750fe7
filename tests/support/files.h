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

} // namespace test

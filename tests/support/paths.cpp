/*
 * Builds paths from the configured source and build folders, or from the running test's name.
 */
#include "support/paths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace test {

QString sourcePath(const QString &relative)
{
    return QDir(PENTROVA_SOURCE_DIR).filePath(relative);
}

QString binaryPath(const QString &relative)
{
    return QDir(PENTROVA_BINARY_DIR).filePath(relative);
}

QString modelPath(const QString &name)
{
    return sourcePath("../shared/models/" + name);
}

QString scratchPath(const QString &name)
{
    // Null outside a running test, so scratchPath() must not be called there.
    const testing::TestInfo &info = *testing::UnitTest::GetInstance()->current_test_info();
    const QDir folder(QDir::temp().filePath(QString(info.test_suite_name()) + '.' + info.name()));
    folder.mkpath(".");
    return folder.filePath(name);
}

} // namespace test

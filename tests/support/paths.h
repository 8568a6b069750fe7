#pragma once

#include <QString>

namespace test {

/// A file of the checkout, and one of the build folder.
QString sourcePath(const QString &relative);
QString binaryPath(const QString &relative);

/// One of the real IFC models in ../shared/models. They are not part of the project: skip the test when it is absent.
QString modelPath(const QString &name);

/// A path in a folder that is empty when the running test first asks for it.
QString scratchPath(const QString &name = {});

} // namespace test

#pragma once

#include <QTemporaryDir>

namespace test {

/// Points the home, settings, data and temporary folders at a fresh folder that goes with this object,
/// so that no test touches the user's files. The test programs' main() holds one.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir m_folder;
};

} // namespace test

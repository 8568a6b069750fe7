#pragma once

#include "engine/objects/info.h"
#include "support/host.h"
#include "support/test.h"

#include <QScopedValueRollback>

namespace test {

/// A host whose model the test fills before it calls objectsInfo.reloadObjects().
class ModelTest : public testing::Test {
protected:
    ModelTest() { objectsInfo.setPluginId(viewerHost.pluginId()); }
    ~ModelTest() override { objectsInfo.internalClearAllData(); }

    Host viewerHost;
    host::Model &model = viewerHost.model;
};

/// Replaces a host function for as long as the result lives.
template <class Function>
[[nodiscard]] QScopedValueRollback<Function> replace(Function &pointer, std::type_identity_t<Function> function)
{
    return QScopedValueRollback<Function>(pointer, function);
}

} // namespace test

#pragma once

#include "engine/objects/info.h"
#include "engine/predicate/classification.h"
#include "engine/text/text_source.h"
#include "platform/core/text.h"
#include "support/host.h"
#include "support/test.h"

#include <QScopedValueRollback>

namespace test {

/// The engine connected to a stand-in host with an empty model. A text key is its own text until `host.texts` has one.
class EngineTest : public testing::Test {
protected:
    EngineTest()
    {
        objectsInfo.setPluginId(host.pluginId());
        engine::setTextSource({.getText = hostText});
        reload();
    }

    ~EngineTest() override
    {
        engine::setTextSource({});
        objectsInfo.setPluginId(nullptr);
        reload();
    }

    /// What a model load does: call it after adding objects.
    static void reload()
    {
        objectsInfo.reloadObjects();
        predicate::Classification::resetIterator();
    }

    Host host;
    host::Model &model = host.model;

private:
    static QString hostText(const char *key)
    {
        return platform::fromWide(viewer::get_text(objectsInfo.getPluginId(), key));
    }
};

/// Replaces a host function for as long as the result lives.
template <class Function>
[[nodiscard]] QScopedValueRollback<Function> replace(Function &pointer, std::type_identity_t<Function> function)
{
    return QScopedValueRollback<Function>(pointer, function);
}

} // namespace test

// A selectors file, loaded over the sample building: it is refused, or it can be saved and reads back the same.
#include "engine/model/selectors_file.h"
#include "engine/objects/info.h"
#include "fuzz/fuzz.h"
#include "host/ifc/import.h"
#include "platform/core/error.h"
#include "support/host.h"

namespace {

// Sets up the sample building once the host exists: the model is imported first, and then the
// shared objectsInfo is given the plugin's id and reloaded.
struct Office {
    Office()
    {
        QFile file(OFFICE_MODEL);
        fuzz::require(file.open(QFile::ReadOnly), "the sample building can be read");
        host::ifc::importModel(host::ifc::StepFile("office", file.readAll().toStdString()), host.model);
        objectsInfo.setPluginId(host.pluginId());
        objectsInfo.reloadObjects();
    }

    test::Host host;
};

} // namespace

void fuzz::run(std::string_view input)
{
    // Static, so the building is imported on the first input only.
    static const Office office;
    SelectorsFile file;
    try {
        // The length picks the mode: 7 bytes append, 8 bytes do not.
        file.load(QByteArray(input.data(), std::ssize(input)), /*append=*/input.size() % 2);
    } catch (const platform::Error &) {
        require(file.groups.getGroupsCount() == 0, "a refused file adds no group");
        return;
    }
    for (const auto &group : file.groups.getGroups())
        group->getSelectorText();

    QByteArray saved;
    file.save(saved);
    SelectorsFile reread;
    reread.load(saved, /*append=*/false);
    // The second save is compared with the first, not with the input, which may spell the same
    // selectors differently.
    QByteArray savedAgain;
    reread.save(savedAgain);
    require(saved == savedAgain, "what was saved reads back the same");
}

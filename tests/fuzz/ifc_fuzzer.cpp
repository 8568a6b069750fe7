// The host's IFC reader: a file is refused for its syntax, or imported without failing.
#include "fuzz/fuzz.h"
#include "host/ifc/import.h"
#include "platform/core/error.h"

#include <optional>

void fuzz::run(std::string_view input)
{
    std::optional<host::ifc::StepFile> file;
    try {
        file.emplace("input", input);
    } catch (const platform::Error &) {
        return;
    }
    host::Model model;
    host::ifc::importModel(*file, model);
}

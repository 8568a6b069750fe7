#pragma once

#include "host/ifc/step_file.h"

#include <map>

namespace host::ifc {

/// Short names ("mm", "ft2", "kg/m3") for the units of a file. No value is converted.
class Units {
public:
    explicit Units(const StepFile &file);

    /// The name of the given unit, or without one of the project's unit for the measure ("IFCLENGTHMEASURE").
    std::string nameFor(std::string_view measure, InstanceId unit) const;

private:
    std::string nameOf(const Value &unit) const;

    const StepFile &m_file;
    std::map<std::string, std::string, std::less<>> m_projectUnits; ///< by unit type: "LENGTHUNIT"
};

} // namespace host::ifc

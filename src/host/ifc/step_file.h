// The text form of IFC files (ISO 10303-21), without any schema.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host::ifc {

/// The number after '#'. 0 is none.
using InstanceId = std::uint64_t;

/// An attribute or a whole instance. Asking for what it does not hold gives nothing, so readers need no checks.
struct Value {
    enum class Kind { Null, Reference, Number, Text, Enumeration, List, Typed };

    Kind kind = Kind::Null;
    std::string_view token;   ///< as written, without '#', quotes or dots; the type's name when Typed
    std::vector<Value> items; ///< of a list, or what stands in a Typed's brackets

    const Value &operator[](std::size_t index) const;
    InstanceId reference() const;
    /// Every reference in it, whether it is one or a list of them.
    std::vector<InstanceId> references() const;
    /// A number too small to hold is 0.
    double number() const;
    QString text() const;
    /// Why a number, reference or text cannot be held as written, or null.
    const char *fault() const;
};

class StepFile {
public:
    struct Instance {
        InstanceId id;
        std::string_view type; ///< in upper case
        std::size_t offset;
    };

    /// Checks the syntax of the whole content. Throws platform::Error with the name and the line.
    StepFile(const QString &name, std::string_view content);
    Q_DISABLE_COPY_MOVE(StepFile)

    /// In the file's order.
    const std::vector<Instance> &instances() const { return m_instances; }
    std::span<const InstanceId> idsOf(std::string_view type) const;
    /// Null for a dangling id.
    const Instance *find(InstanceId id) const;
    /// The instance as a Typed value, parsed anew at each call; Null for a dangling id.
    Value operator[](InstanceId id) const;
    /// The type's name as the file spells it.
    std::string_view writtenType(const Instance &instance) const;

private:
    void scan();

    std::string m_text; ///< without line breaks, which may stand anywhere and mean nothing
    std::vector<Instance> m_instances;
    std::unordered_map<InstanceId, std::size_t> m_indexes;
    std::unordered_map<std::string, std::vector<InstanceId>> m_idsByType;
};

std::string upperCase(std::string_view text);

} // namespace host::ifc

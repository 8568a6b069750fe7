#pragma once

#include <QString>

#include <array>
#include <compare>
#include <cstdint>
#include <optional>

namespace qv {

/// A 128-bit identifier, ordered field by field. Binary buffers store it as it lies in memory.
struct Guid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};

    /// A new, random one.
    static Guid create();

    /// Only the form of toString(), in either letter case.
    static std::optional<Guid> fromString(QStringView text);
    /// "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"
    QString toString() const;

    auto operator<=>(const Guid &) const = default; // NOLINT(modernize-use-nullptr): generated code
};
static_assert(sizeof(Guid) == 16);

} // namespace qv

// The records that cross the C interface. Their layout is fixed (x86-64): the host is built apart from the plug-in.
//
// The plug-in allocates every record. Texts in object records stay valid until the host reports the next model load
// or object-list change; any other text only until the next call of the same kind. A null text counts as empty.
#pragma once

#include <cstddef>
#include <cstdint>

namespace viewer {

using PluginId = void *;
using ObjectId = std::uint64_t;
using Handle = const void *;
using WideText = const char16_t *; ///< zero-terminated UTF-16; plain char texts are Windows-1250

struct ApiVersion {
    std::int32_t major = 0;
    std::int32_t minor = 0;
};
static_assert(sizeof(ApiVersion) == 8 && offsetof(ApiVersion, minor) == 4);

/// Filled by the plug-in; the texts stay valid while it is loaded.
struct PluginInfo {
    WideText name = nullptr;
    WideText producer = nullptr;
    WideText webPage = nullptr;
    WideText email = nullptr;
    WideText secondName = nullptr;
    WideText dataFolder = nullptr;
};
static_assert(sizeof(PluginInfo) == 48 && offsetof(PluginInfo, producer) == 8 && offsetof(PluginInfo, webPage) == 16 &&
              offsetof(PluginInfo, email) == 24 && offsetof(PluginInfo, secondName) == 32 &&
              offsetof(PluginInfo, dataFolder) == 40);

struct PluginStatus {
    std::int32_t reserved = 0;
    std::int32_t version[4]{};
    std::uint8_t beta = 0;
    std::uint8_t padding[3]{};
};
static_assert(sizeof(PluginStatus) == 24 && offsetof(PluginStatus, version) == 4 && offsetof(PluginStatus, beta) == 20);

/// Describes an object when `tag` is not 0 or `entity` is set.
struct ObjectInfo {
    std::uint32_t reserved = 0;
    WideText name = nullptr;
    WideText description = nullptr;
    const char *entity = nullptr;
    std::uint32_t tag = 0;
    std::byte unused[12]{};
};
static_assert(sizeof(ObjectInfo) == 48 && offsetof(ObjectInfo, name) == 8 && offsetof(ObjectInfo, description) == 16 &&
              offsetof(ObjectInfo, entity) == 24 && offsetof(ObjectInfo, tag) == 32);

struct ObjectInfo2 {
    std::byte unused[40]{};
    WideText guid = nullptr;
};
static_assert(sizeof(ObjectInfo2) == 48 && offsetof(ObjectInfo2, guid) == 40);

struct Material3 {
    std::byte unused1[8]{};
    WideText name = nullptr;
    std::byte unused2[16]{};
    double number = 0;
    std::byte unused3[8]{};
};
static_assert(sizeof(Material3) == 48 && offsetof(Material3, name) == 8 && offsetof(Material3, number) == 32);

struct TypeStyle {
    Handle handle = nullptr;
    WideText name = nullptr;
    std::byte unused1[8]{};
    const char *kindKey = nullptr; ///< a key for get_text
    std::byte unused2[8]{};
};
static_assert(sizeof(TypeStyle) == 40 && offsetof(TypeStyle, name) == 8 && offsetof(TypeStyle, kindKey) == 24);

struct Classification {
    std::byte unused1[16]{};
    WideText additionalText = nullptr;
    std::byte unused2[8]{};
    WideText name = nullptr;
    std::byte unused3[24]{};
};
static_assert(sizeof(Classification) == 64 && offsetof(Classification, additionalText) == 16 &&
              offsetof(Classification, name) == 32);

struct ClassificationReference {
    Handle handle = nullptr;
    Handle parent = nullptr; ///< another reference, or the classification at the top of the chain
    std::byte unused1[8]{};
    WideText identification = nullptr;
    WideText name = nullptr;
    std::byte unused2[16]{};
};
static_assert(sizeof(ClassificationReference) == 56 && offsetof(ClassificationReference, parent) == 8 &&
              offsetof(ClassificationReference, identification) == 24 && offsetof(ClassificationReference, name) == 32);

/// A host may use further values of both.
enum class RowKind : std::uint32_t { Property = 0, Set = 1, Complex = 2 };
enum class ValueType : std::uint32_t { Text = 0, Real = 1, Integer = 2, Boolean = 3 };

/// One row of a property list.
struct PropertySetData {
    RowKind kind = RowKind::Property;
    std::byte unused1[20]{};
    WideText name = nullptr;
    std::byte unused2[8]{};
    ValueType valueType = ValueType::Text;
    WideText text = nullptr;
    double number = 0; ///< truncated for an integer; a boolean is true unless this is 0
    const char *unit = nullptr;
};
static_assert(sizeof(PropertySetData) == 72 && offsetof(PropertySetData, name) == 24 &&
              offsetof(PropertySetData, valueType) == 40 && offsetof(PropertySetData, text) == 48 &&
              offsetof(PropertySetData, number) == 56 && offsetof(PropertySetData, unit) == 64);

/// One row of a flattened property tree: a set has level 1, its properties 2, the members of a complex property 3.
struct PropertySetData2 {
    PropertySetData data;
    std::int32_t level = 0;
    std::byte unused[28]{};
};
static_assert(sizeof(PropertySetData2) == 104 && offsetof(PropertySetData2, level) == 72);

struct Property2 {
    std::byte unused[16]{};
    ValueType valueType = ValueType::Text;
    union {
        WideText text = nullptr;
        double number;
    };
};
static_assert(sizeof(Property2) == 32 && offsetof(Property2, valueType) == 16 && offsetof(Property2, text) == 24);

struct Vector3d {
    double x = 0;
    double y = 0;
    double z = 0;
};
static_assert(sizeof(Vector3d) == 24 && offsetof(Vector3d, y) == 8 && offsetof(Vector3d, z) == 16);

struct Camera {
    Vector3d point;
    Vector3d direction;
    Vector3d up;
    double scale = 0;
    std::int32_t mode = 0;
    std::int32_t padding = 0;
};
static_assert(sizeof(Camera) == 88 && offsetof(Camera, direction) == 24 && offsetof(Camera, up) == 48 &&
              offsetof(Camera, scale) == 72 && offsetof(Camera, mode) == 80);

/// In screen coordinates.
struct ViewRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
static_assert(sizeof(ViewRect) == 16 && offsetof(ViewRect, top) == 4 && offsetof(ViewRect, right) == 8 &&
              offsetof(ViewRect, bottom) == 12);

struct ColorRGB {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};
static_assert(sizeof(ColorRGB) == 3 && offsetof(ColorRGB, green) == 1 && offsetof(ColorRGB, blue) == 2);

// Their layout is the host's; the plug-in only passes them on.
struct TabSheetPlacement;
struct TabSheetChange;
struct PluginMessage;
struct PropertyDef_1;
struct PropertyData;

using Callback = void (*)();
using QueryCallback = bool (*)();
using TabSheetPlacementCallback = void (*)(TabSheetPlacement *);
using TabSheetChangeCallback = void (*)(TabSheetChange *);
using PluginMessageCallback = bool (*)(WideText sender, PluginMessage *);

} // namespace viewer

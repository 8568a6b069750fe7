// The objects of the loaded files with all their data. The IFC reader fills it, and so do tests:
//
//     const ObjectId wall = model.addObject({.entity = "IfcWall", .name = "North", .parent = storey});
//     model.addProperties(wall, "Dimensions", {real("Width", 0.3, "m")});
//
// A model only grows, so every text and handle it gives out is valid for its life.
#pragma once

#include "host/model/property.h"
#include "host/model/text_pool.h"

#include <optional>
#include <span>

namespace host {

using viewer::ObjectId;
using viewer::WideText;

/// Two ids that no object has. The children of the first are the top objects.
inline constexpr ObjectId allObjectsId = ~ObjectId{0};
inline constexpr ObjectId selectedObjectsId = allObjectsId - 1;

enum class SetId : std::uint32_t {};
enum class TypeId : std::uint32_t { None };
/// A classification, or a reference in one.
enum class ClassId : std::uint32_t { None };

struct NewObject {
    std::string entity;
    QString name;
    QString description;
    QString guid;
    ObjectId parent = 0;
    ObjectId id = 0; ///< a wish: the first free id from here on is taken. Without one, ids count from 1
};

class Model {
public:
    struct Material {
        WideText name;
        double thickness;
    };

    struct Object {
        ObjectId id = 0;
        ObjectId parent = 0;
        const char *entity = nullptr;
        WideText name = nullptr;
        WideText description = nullptr;
        WideText guid = nullptr;
        TypeId type = TypeId::None;
        std::vector<ObjectId> children;
        std::vector<SetId> sets;
        std::vector<Material> materials;
        std::vector<ClassId> references;
    };

    // Filling. An object id that the model does not know throws std::out_of_range.

    /// The parent must be there already, so the hierarchy cannot have a circle.
    ObjectId addObject(const NewObject &object);
    /// Lists an object under a further parent, as some hosts do. Nothing is checked.
    void addChild(ObjectId parent, ObjectId child);

    SetId addPropertySet(const QString &name, const std::vector<Property> &properties);
    void attach(ObjectId object, SetId set);
    void addProperties(ObjectId object, const QString &set, const std::vector<Property> &properties);

    /// The kind is the type's entity name, which plug-ins use as a text key.
    TypeId addType(std::string_view kind, const QString &name, std::vector<SetId> sets = {});
    void setType(ObjectId object, TypeId type);

    void addMaterial(ObjectId object, const QString &name, double thickness = 0);

    ClassId addClassification(const QString &name, const QString &edition = {});
    /// With ClassId::None as parent the reference belongs to no classification.
    ClassId addReference(ClassId parent, const QString &identification, const QString &name);
    /// Hangs a reference without children under another parent. Nothing is checked, so its chain may loop, as a
    /// faulty file can make it.
    void setParent(ClassId reference, ClassId parent);
    void classify(ObjectId object, ClassId reference);

    // Reading. Whatever is unknown gives nothing.

    const std::vector<Object> &objects() const { return m_objects; }
    std::optional<std::size_t> indexOf(ObjectId id) const;
    const Object *find(ObjectId id) const;
    std::span<const ObjectId> children(ObjectId id) const;

    /// Without a buffer these answer the number of rows, with one the number written.
    std::int32_t propertyRows(ObjectId id, viewer::PropertySetData2 *rows, std::int32_t capacity) const;
    std::int32_t typeRows(viewer::Handle type, viewer::PropertySetData *rows, std::int32_t capacity) const;
    std::int32_t typeRows(viewer::Handle type, viewer::PropertySetData2 *rows, std::int32_t capacity) const;
    std::optional<viewer::TypeStyle> typeOf(ObjectId id) const;

    static viewer::Handle handleOf(ClassId id);
    std::optional<viewer::Classification> classification(viewer::Handle handle) const;
    std::optional<viewer::ClassificationReference> reference(viewer::Handle handle) const;
    std::vector<viewer::Classification> classifications() const;
    /// Those at any depth of every classification of that name.
    std::vector<viewer::ClassificationReference> references(QStringView classificationName) const;

private:
    /// A large model has tens of millions of these.
    struct Row {
        union {
            WideText text;
            double number;
        };
        std::uint32_t name;
        std::uint32_t unit : 20;
        std::uint32_t level : 8;
        std::uint32_t kind : 2;
        std::uint32_t valueType : 2;
    };
    static_assert(sizeof(Row) == 16);

    struct Type {
        const char *kind;
        WideText name;
        std::vector<SetId> sets;
    };

    struct Class {
        ClassId parent;
        ClassId root; ///< a classification is its own
        WideText name;
        WideText detail; ///< a classification's edition, a reference's identification
    };

    Object &at(ObjectId id);
    WideText intern(const QString &text) { return m_texts.intern(unitsOf(text)); }
    void appendRows(std::vector<Row> &rows, const std::vector<Property> &properties, std::uint8_t level);
    template <class Record>
    std::int32_t copyRows(std::span<const SetId> sets, Record *records, std::int32_t capacity) const;
    std::span<const SetId> setsOf(viewer::Handle type) const;
    const Class *findClass(viewer::Handle handle) const;

    TextPool<char16_t> m_texts;
    TextPool<char> m_narrowTexts;
    std::vector<Object> m_objects;
    std::unordered_map<ObjectId, std::size_t> m_indexes; ///< only of objects whose id is not their index + 1
    std::vector<ObjectId> m_topObjects;
    std::vector<std::vector<Row>> m_sets;
    std::vector<Type> m_types;
    std::vector<Class> m_classes;
};

} // namespace host

/*
 * Fills the model from a parsed IFC file. The relations are first gathered into maps from an
 * object to what it is given, then classifications and their references are added, and after that
 * the products with their property sets, types, materials and classifications. Parents come before
 * children, since an object is created with its parent's id in the model. What products share,
 * such as types and references, is entered once and found again through maps from the file's
 * instance numbers to the model's ids.
 */
#include "host/ifc/import.h"

#include "host/ifc/entities.h"
#include "host/ifc/property_reader.h"

#include <functional>
#include <unordered_set>

namespace host::ifc {
namespace {

using Parents = std::unordered_map<InstanceId, InstanceId>;
using Links = std::unordered_map<InstanceId, std::vector<InstanceId>>;

struct HierarchyRelation {
    std::string_view type;
    // Like children, an index into the relation's attributes. Some relations name the parent last:
    // IFCRELCONTAINEDINSPATIALSTRUCTURE has the contained elements at 4 and the structure around
    // them at 5.
    std::size_t parent;
    std::size_t children;
};

// The first relation that gives a product a parent holds.
constexpr HierarchyRelation hierarchyRelations[] = {
    {"IFCRELAGGREGATES", 4, 5},       {"IFCRELNESTS", 4, 5},
    {"IFCRELVOIDSELEMENT", 4, 5},     {"IFCRELCONTAINEDINSPATIALSTRUCTURE", 5, 4},
    {"IFCRELFILLSELEMENT", 4, 5},     {"IFCRELPROJECTSELEMENT", 4, 5},
    {"IFCRELADHERESTOELEMENT", 4, 5}, {"IFCRELCONNECTSPORTTOELEMENT", 5, 4}};

/// Something between an object and its materials. Each leads only to steps of a lower rank, which rules out circles.
struct MaterialStep {
    std::string_view type;
    int rank;
    std::size_t next;
};

// Has to equal the highest rank in the table, or else the steps above it would be passed over from
// the start.
constexpr int topMaterialRank = 3;
constexpr MaterialStep materialSteps[] = {{"IFCMATERIALLAYERSETUSAGE", 3, 0},
                                          {"IFCMATERIALPROFILESETUSAGE", 3, 0},
                                          {"IFCMATERIALPROFILESETUSAGETAPERING", 3, 0},
                                          {"IFCMATERIALLAYERSET", 2, 0},
                                          {"IFCMATERIALPROFILESET", 2, 2},
                                          {"IFCMATERIALCONSTITUENTSET", 2, 2},
                                          {"IFCMATERIALLIST", 2, 0},
                                          {"IFCMATERIALLAYER", 1, 0},
                                          {"IFCMATERIALLAYERWITHOFFSETS", 1, 0},
                                          {"IFCMATERIALPROFILE", 1, 2},
                                          {"IFCMATERIALPROFILEWITHOFFSETS", 1, 2},
                                          {"IFCMATERIALCONSTITUENT", 1, 2}};

/// What the map holds for the key, or else an empty value.
template <class Map>
const typename Map::mapped_type &lookUp(const Map &map, InstanceId key)
{
    // Static because the result is a reference and has to outlive the call. Callers read the empty
    // value as absence: id 0, None or an empty list.
    static const typename Map::mapped_type none{};
    const auto found = map.find(key);
    return found != map.end() ? found->second : none;
}

/// Visits each instance once, after its parent; in a circle one of them comes before its parent.
void visitParentsFirst(std::span<const InstanceId> ids, const Parents &parents,
                       const std::function<void(InstanceId)> &visit)
{
    std::unordered_set<InstanceId> seen;
    std::vector<InstanceId> chain;
    for (InstanceId id : ids) {
        // Climbs until there is no parent or one already taken. With 3 under 2 under 1, starting
        // at 3 collects 3, 2, 1, and the loop below takes them from the back: 1, 2, 3. Marking an
        // id as it is collected stops a circle: with A under B under A the climb ends after B,
        // which is then visited before its parent A.
        for (; id != 0 && seen.insert(id).second; id = lookUp(parents, id))
            chain.push_back(id);
        for (; !chain.empty(); chain.pop_back())
            visit(chain.back());
    }
}

/// FNV-1a, cut to 48 bits so that an id survives any reader of numbers. Stored object lists depend on it.
ObjectId idFor(std::string_view key)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : key)
        hash = (hash ^ byte) * 0x100000001B3;
    // The shift binds tighter than the exclusive or: the top 16 bits are folded into the lowest 16
    // before the mask cuts them off.
    return (hash ^ hash >> 48) & 0xFFFF'FFFF'FFFF;
}

class Importer {
public:
    Importer(const StepFile &file, Model &model)
        : m_file(file)
        , m_model(model)
    {
    }

    // The order matters: addProduct looks up references that addClassifications has entered, and
    // the parent object that an earlier addProduct has entered.
    void run()
    {
        addClassifications();
        const std::vector<InstanceId> products = findProducts(m_file);
        const Parents parents = parentsOf(products);
        visitParentsFirst(products, parents, [&](InstanceId id) { addProduct(id, lookUp(parents, id)); });
    }

private:
    /// For the relations whose attributes end: related objects, what they are given.
    Links linksOf(std::string_view relationType) const
    {
        Links links;
        for (const InstanceId id : m_file.idsOf(relationType)) {
            const Value relation = m_file[id];
            const std::vector<InstanceId> given = relation[5].references();
            for (const InstanceId object : relation[4].references())
                links[object].insert(links[object].end(), given.begin(), given.end());
        }
        return links;
    }

    Parents parentsOf(const std::vector<InstanceId> &products) const
    {
        const std::unordered_set<InstanceId> isProduct(products.begin(), products.end());
        Parents parents;
        for (const HierarchyRelation &kind : hierarchyRelations) {
            for (const InstanceId id : m_file.idsOf(kind.type)) {
                const Value relation = m_file[id];
                const InstanceId parent = relation[kind.parent].reference();
                // IFCPROJECT is no product, so the site that it aggregates stays without a parent.
                // As this lets in just products as parents, a climb from a product never leaves
                // the products.
                if (!isProduct.contains(parent))
                    continue;
                for (const InstanceId child : relation[kind.children].references())
                    parents.emplace(child, parent);
            }
        }
        return parents;
    }

    void addClassifications()
    {
        std::unordered_map<InstanceId, ClassId> classifications;
        for (const InstanceId id : m_file.idsOf("IFCCLASSIFICATION")) {
            const Value classification = m_file[id];
            classifications[id] = m_model.addClassification(classification[3].text(), classification[1].text());
        }

        constexpr std::string_view referenceType = "IFCCLASSIFICATIONREFERENCE";
        Parents parents;
        for (const InstanceId id : m_file.idsOf(referenceType)) {
            const InstanceId source = m_file[id][3].reference();
            // Links a reference under another reference; one directly under a classification is
            // resolved below. A missing source reads as an empty value and does not match.
            if (m_file[source].token == referenceType)
                parents[id] = source;
        }

        // Plug-ins pass over a reference outside any classification, so those share one without a name.
        ClassId unnamed = ClassId::None;
        visitParentsFirst(m_file.idsOf(referenceType), parents, [&](InstanceId id) {
            const Value reference = m_file[id];
            const InstanceId source = reference[3].reference();
            // In a circle the first reference visited finds ClassId::None here, as does one with a
            // missing source. Both go to the unnamed classification, which is added at the first
            // need and then reused.
            ClassId parent = parents.contains(id) ? lookUp(m_references, source) : lookUp(classifications, source);
            if (parent == ClassId::None)
                parent = unnamed = unnamed == ClassId::None ? m_model.addClassification({}) : unnamed;
            m_references[id] = m_model.addReference(parent, reference[1].text(), reference[2].text());
        });
    }

    void addProduct(InstanceId id, InstanceId parent)
    {
        const Value product = m_file[id];
        std::string key(product[0].token);
        // A GUID used again gets a suffix so that the keys differ: the first object's key is the
        // plain GUID, the next ones' end in #1 and #2. The count follows the visiting order, so a
        // change of that order can swap the ids of such objects.
        if (const int earlierUses = m_guidUses[product[0].token]++; earlierUses > 0)
            key += '#' + std::to_string(earlierUses);
        const ObjectId object = m_model.addObject({.entity = entityName(m_file, id),
                                                   .name = product[2].text(),
                                                   .description = product[3].text(),
                                                   .guid = product[0].text(),
                                                   .parent = lookUp(m_objects, parent),
                                                   .id = idFor(key)});
        m_objects[id] = object;

        for (const SetId set : setsOf(lookUp(m_setLinks, id)))
            m_model.attach(object, set);

        const std::vector<InstanceId> &types = lookUp(m_typeLinks, id);
        // The first type counts. One that the file lacks becomes 0, for which the lookups below
        // find nothing.
        const InstanceId type = !types.empty() && m_file.find(types.front()) ? types.front() : 0;
        if (type)
            m_model.setType(object, typeOf(type));

        // An object's own materials replace its type's; classifications add up.
        for (const InstanceId material : lookUp(m_materialLinks, m_materialLinks.contains(id) ? id : type))
            addMaterials(object, material, topMaterialRank, 0);
        for (const InstanceId owner : {id, type}) {
            for (const InstanceId reference : lookUp(m_classificationLinks, owner)) {
                if (m_references.contains(reference))
                    m_model.classify(object, m_references[reference]);
            }
        }
    }

    std::vector<SetId> setsOf(const std::vector<InstanceId> &ids)
    {
        std::vector<SetId> sets;
        for (const InstanceId id : ids) {
            if (const auto set = m_properties.setOf(id))
                sets.push_back(*set);
        }
        return sets;
    }

    TypeId typeOf(InstanceId id)
    {
        TypeId &known = m_types[id];
        // None marks an entry that the subscript has just made, so a type shared by many objects
        // is added at its first use.
        if (known == TypeId::None) {
            const Value type = m_file[id];
            known = m_model.addType(entityName(m_file, id), type[2].text(), setsOf(type[5].references()));
        }
        return known;
    }

    // Follows the steps down to the materials and hands on the number of the last step. A usage
    // (rank 3) leads to a layer set (2), then to a layer (1) with 0.2 as its second attribute,
    // then to IFCMATERIAL, which is added with 0.2. The allowed rank falls with each call, so
    // after a layer no step fits and the recursion ends.
    void addMaterials(ObjectId object, InstanceId id, int rank, double thickness)
    {
        const Value value = m_file[id];
        if (value.token == "IFCMATERIAL")
            m_model.addMaterial(object, value[0].text(), thickness);
        for (const MaterialStep &step : materialSteps) {
            if (step.type != value.token || step.rank > rank)
                continue;
            // Of all the steps only a layer has a number in second place.
            for (const InstanceId next : value[step.next].references())
                addMaterials(object, next, step.rank - 1, value[1].number());
        }
    }

    // The two references have to stay ahead of the members below, whose initialisers read through
    // them in the order of declaration.
    const StepFile &m_file;
    Model &m_model;
    PropertyReader m_properties{m_file, m_model};
    Links m_setLinks = linksOf("IFCRELDEFINESBYPROPERTIES");
    Links m_typeLinks = linksOf("IFCRELDEFINESBYTYPE");
    Links m_materialLinks = linksOf("IFCRELASSOCIATESMATERIAL");
    Links m_classificationLinks = linksOf("IFCRELASSOCIATESCLASSIFICATION");
    std::unordered_map<InstanceId, ObjectId> m_objects;
    std::unordered_map<InstanceId, TypeId> m_types;
    std::unordered_map<InstanceId, ClassId> m_references;
    std::unordered_map<std::string_view, int> m_guidUses;
};

} // namespace

void importModel(const StepFile &file, Model &model)
{
    Importer(file, model).run();
}

} // namespace host::ifc

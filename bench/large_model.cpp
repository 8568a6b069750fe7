#include "large_model.h"

#include <array>
#include <map>

namespace bench {
namespace {

using host::boolean, host::integer, host::real, host::text;

constexpr std::array Kinds{"Wall", "Slab", "Beam", "Column", "Door", "Window", "Roof", "Stair", "Member", "Plate"};
constexpr int ObjectsPerParent = 1000;
constexpr int TypeCount = 200;

QString kindOf(int index)
{
    return Kinds[index % Kinds.size()];
}

QString digits(int number, int width, int base = 10)
{
    return QString::number(number, base).rightJustified(width, u'0');
}

/// 100 references under each of 100 headings.
std::vector<host::ClassId> addReferences(host::Model &model)
{
    const host::ClassId classification = model.addClassification("Building elements", "2020");
    std::vector<host::ClassId> references;
    for (int group = 0; group < 100; ++group) {
        const host::ClassId heading = model.addReference(classification, digits(group, 2), "Group of elements");
        for (int item = 0; item < 100; ++item)
            references.push_back(model.addReference(heading, digits(group, 2) + '.' + digits(item, 2), "Element"));
    }
    return references;
}

std::vector<host::TypeId> addTypes(host::Model &model)
{
    std::vector<host::TypeId> types;
    for (int index = 0; index < TypeCount; ++index) {
        const host::SetId set = model.addPropertySet(
            "Pset_ManufacturerTypeInformation", {text("ArticleNumber", digits(index, 6)), text("ModelLabel", "Plain")});
        types.push_back(model.addType("Ifc" + kindOf(index).toStdString() + "Type", "Type " + digits(index, 3), {set}));
    }
    return types;
}

void addProperties(host::Model &model, host::ObjectId id, int index)
{
    model.addProperties(id, "Pset_" + kindOf(index) + "Common",
                        {text("Reference", digits(index % 500, 4)), boolean("IsExternal", index % 3 == 0),
                         boolean("LoadBearing", index % 2 == 0), text("FireRating", "REI 60"),
                         real("ThermalTransmittance", 0.2)});
    model.addProperties(id, "Identity",
                        {text("Mark", digits(index, 7)), text("Status", "New"), text("Comments", ""),
                         integer("Phase", index % 4), integer("Storey", index / ObjectsPerParent)});
    model.addProperties(id, "Placement",
                        {real("GlobalX", index * 0.37, "m"), real("GlobalY", index * 0.11, "m"),
                         real("GlobalZ", index * 0.003, "m"), real("Rotation", index % 360),
                         boolean("Mirrored", false)});
    model.addProperties(id, "BaseQuantities",
                        {real("Height", 2.8, "m"), real("Weight", index % 977, "kg"), real("NetArea", index % 31, "m2"),
                         real("NetVolume", index % 17, "m3"), real("Length", index % 100, "m")});
}

/// Distinct for distinct indexes, never 0 and far from the host's own ids at the top of the range.
host::ObjectId scatteredId(int index)
{
    // Multiplying by an odd number is a bijection of the 64-bit numbers.
    return (std::uint64_t(index) + 1) * 0x9E3779B97F4A7C15 >> 1;
}

} // namespace

void fillLargeModel(host::Model &model, int objectCount, Ids ids)
{
    const std::vector<host::ClassId> references = addReferences(model);
    const std::vector<host::TypeId> types = addTypes(model);

    host::ObjectId parent = 0;
    for (int index = 0; index < objectCount; ++index) {
        const bool isParent = index % ObjectsPerParent == 0;
        const host::ObjectId id = model.addObject({
            .entity = "Ifc" + kindOf(index).toStdString(),
            .name = "Basic " + kindOf(index) + (index % 100 == 7 ? ":Oak panel:" : ":Concrete 200:") + digits(index, 7),
            .guid = digits(index, 22, 36),
            .parent = isParent ? 0 : parent,
            .id = ids == Ids::Scattered ? scatteredId(index) : 0,
        });
        if (isParent)
            parent = id;
        addProperties(model, id, index);
        model.setType(id, types[index % types.size()]);
        // A prime stride, so that neighbours are classified far apart.
        model.classify(id, references[index * std::size_t{7919} % references.size()]);
    }
}

host::Host &largeModel(int objectCount, Ids ids)
{
    const std::string name = std::to_string(objectCount) + (ids == Ids::Scattered ? " scattered" : " ascending");
    return keptHost(name, [=](host::Model &model) { fillLargeModel(model, objectCount, ids); });
}

host::Host &keptHost(const std::string &name, const std::function<void(host::Model &)> &fill)
{
    static std::map<std::string, host::Host> hosts;
    const auto [entry, isNew] = hosts.try_emplace(name);
    if (isNew)
        fill(entry->second.model);
    return entry->second;
}

} // namespace bench

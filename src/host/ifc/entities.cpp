/*
 * Decides which instances of an IFC file are products and how their entities' names are spelled.
 * Two name lists are turned into maps from upper case to the usual spelling, and both functions
 * draw on them. findProducts settles the question once for a type, first by name and then, where
 * the name settles nothing, by the attributes of the type's first instance. entityName finds types
 * and styles through the entity they belong to, so IfcWallType needs no entry of its own.
 */
#include "host/ifc/entities.h"

#include <algorithm>
#include <array>

namespace host::ifc {
namespace {

// Of IFC2X3, IFC4 and IFC4X3, each without its "Ifc".
constexpr std::string_view productNames =
    "Actuator AirTerminal AirTerminalBox AirToAirHeatRecovery Alarm Alignment AlignmentCant AlignmentHorizontal "
    "AlignmentSegment AlignmentVertical Annotation AudioVisualAppliance Beam BeamStandardCase Bearing Boiler "
    "Borehole Bridge BridgePart Building BuildingElement BuildingElementComponent BuildingElementPart "
    "BuildingElementProxy BuildingStorey BuiltElement Burner CableCarrierFitting CableCarrierSegment CableFitting "
    "CableSegment CaissonFoundation ChamferEdgeFeature Chiller Chimney CivilElement Coil Column ColumnStandardCase "
    "CommunicationsAppliance Compressor Condenser Controller ConveyorSegment CooledBeam CoolingTower Course "
    "Covering CurtainWall Damper DeepFoundation DiscreteAccessory DistributionBoard DistributionChamberElement "
    "DistributionControlElement DistributionElement DistributionFlowElement DistributionPort Door DoorStandardCase "
    "DuctFitting DuctSegment DuctSilencer EarthworksCut EarthworksElement EarthworksFill ElectricAppliance "
    "ElectricDistributionBoard ElectricDistributionPoint ElectricFlowStorageDevice ElectricFlowTreatmentDevice "
    "ElectricGenerator ElectricHeater ElectricMotor ElectricTimeControl ElectricalElement ElementAssembly "
    "EnergyConversionDevice Engine EquipmentElement EvaporativeCooler Evaporator ExternalSpatialElement Facility "
    "FacilityPart FacilityPartCommon Fan Fastener Filter FireSuppressionTerminal FlowController FlowFitting "
    "FlowInstrument FlowMeter FlowMovingDevice FlowSegment FlowStorageDevice FlowTerminal FlowTreatmentDevice "
    "Footing FurnishingElement Furniture GasTerminal GeographicElement Geomodel Geoslice GeotechnicalStratum Grid "
    "HeatExchanger Humidifier ImpactProtectionDevice Interceptor JunctionBox Kerb Lamp LightFixture LinearElement "
    "LinearPositioningElement LiquidTerminal MarineFacility MarinePart MechanicalFastener MedicalDevice Member "
    "MemberStandardCase MobileTelecommunicationsAppliance MooringDevice MotorConnection NavigationElement "
    "OpeningElement OpeningStandardCase Outlet Pavement Pile PipeFitting PipeSegment Plate PlateStandardCase "
    "ProjectionElement ProtectiveDevice ProtectiveDeviceTrippingUnit Proxy Pump Rail Railing Railway RailwayPart "
    "Ramp RampFlight Referent ReinforcedSoil ReinforcingBar ReinforcingMesh Road RoadPart Roof RoundedEdgeFeature "
    "SanitaryTerminal Sensor ShadingDevice Sign Signal Site Slab SlabElementedCase SlabStandardCase SolarDevice "
    "Space SpaceHeater SpatialZone StackTerminal Stair StairFlight StructuralCurveAction StructuralCurveConnection "
    "StructuralCurveMember StructuralCurveMemberVarying StructuralCurveReaction StructuralLinearAction "
    "StructuralLinearActionVarying StructuralPlanarAction StructuralPlanarActionVarying StructuralPointAction "
    "StructuralPointConnection StructuralPointReaction StructuralSurfaceAction StructuralSurfaceConnection "
    "StructuralSurfaceMember StructuralSurfaceMemberVarying StructuralSurfaceReaction SurfaceFeature "
    "SwitchingDevice SystemFurnitureElement Tank Tendon TendonAnchor TendonConduit TrackElement Transformer "
    "TransportElement TubeBundle UnitaryControlElement UnitaryEquipment Valve Vehicle VibrationDamper "
    "VibrationIsolator VirtualElement VoidingFeature Wall WallElementedCase WallStandardCase WasteTerminal Window "
    "WindowStandardCase ";

// What else has a GUID, apart from the relations, types, resources and fixed property sets, which their names give
// away.
constexpr std::string_view otherNames =
    "ActionRequest Actor Asset BuildingSystem BuiltSystem ComplexPropertyTemplate Condition ConditionCriterion "
    "CostItem CostSchedule DistributionCircuit DistributionSystem ElectricalCircuit ElementQuantity "
    "EquipmentStandard Event FurnitureStandard Group Inventory Move Occupant OrderAction PerformanceHistory Permit "
    "Procedure Project ProjectLibrary ProjectOrder ProjectOrderRecord PropertySet PropertySetTemplate "
    "ScheduleTimeControl ServiceLife ServiceLifeFactor SimplePropertyTemplate SpaceProgram StructuralAnalysisModel "
    "StructuralLoadCase StructuralLoadGroup StructuralResultGroup System Task TimeSeriesSchedule TypeObject "
    "TypeProcess TypeProduct WorkCalendar WorkPlan WorkSchedule Zone ";

/// From the name in upper case to its usual spelling.
using Spellings = std::unordered_map<std::string, std::string>;

// Each name has to end in a space, the last one too. "Door Wall " gives IFCDOOR and IFCWALL;
// without the final space find answers npos, end + 1 wraps to 0, nothing is removed and the loop
// does not end. Two spaces in a row would add a bare "Ifc".
Spellings spellingsOf(std::string_view names)
{
    Spellings spellings;
    while (!names.empty()) {
        const std::size_t end = names.find(' ');
        const std::string name = "Ifc" + std::string(names.substr(0, end));
        spellings[upperCase(name)] = name;
        names.remove_prefix(end + 1);
    }
    return spellings;
}

const Spellings products = spellingsOf(productNames);
const Spellings others = spellingsOf(otherNames);

// Expects upper case. The name alone rules out IFCRELAGGREGATES by its start, IFCWALLTYPE by its
// ending and IFCPROJECT by the list, so no instance of theirs has to be parsed or could pass for a
// product by its attributes.
bool isKnownAsNoProduct(std::string_view type)
{
    const auto endsWith = [&](std::string_view ending) { return type.ends_with(ending); };
    return type.starts_with("IFCREL") || others.contains(std::string(type)) ||
           std::ranges::any_of(std::array{"TYPE", "STYLE", "RESOURCE", "PROPERTIES"}, endsWith);
}

/// A product's attributes start: GUID, history, name, description, object type, placement, representation.
bool looksLikeProduct(const Value &instance)
{
    const auto mayBe = [&](std::size_t index, Value::Kind kind) {
        return instance[index].kind == kind || instance[index].kind == Value::Kind::Null;
    };
    // The count comes first so that indexes 0 to 6 exist for the tests after it. A GUID is 22
    // characters long in IFC's compressed form, which sets it apart from a first text of another
    // length.
    return instance.items.size() >= 7 && instance[0].kind == Value::Kind::Text && instance[0].token.size() == 22 &&
           mayBe(1, Value::Kind::Reference) && mayBe(2, Value::Kind::Text) && mayBe(4, Value::Kind::Text) &&
           mayBe(5, Value::Kind::Reference) && mayBe(6, Value::Kind::Reference);
}

} // namespace

std::vector<InstanceId> findProducts(const StepFile &file)
{
    // Most of a file is geometry: the first instance of a type shows that it has no GUID, and the rest are not parsed.
    std::unordered_map<std::string_view, bool> isProduct;
    std::vector<InstanceId> ids;
    for (const StepFile::Instance &instance : file.instances()) {
        const auto [known, isNew] = isProduct.try_emplace(instance.type);
        if (isNew) {
            // The tests run from cheap to dear: IFCWALL is accepted by name, IFCRELVOIDSELEMENT is
            // refused by name, and just a type that neither settles has an instance parsed. A
            // first IFCCARTESIANPOINT has fewer than seven attributes and fails, so the thousands
            // after it cost one map lookup each.
            known->second = products.contains(std::string(instance.type)) ||
                            (!isKnownAsNoProduct(instance.type) && looksLikeProduct(file[instance.id]));
        }
        if (known->second)
            ids.push_back(instance.id);
    }
    return ids;
}

// An id that the file lacks gives an empty text.
std::string entityName(const StepFile &file, InstanceId id)
{
    const StepFile::Instance *instance = file.find(id);
    if (!instance)
        return {};
    // The whole name is tried before its stem, so IFCTYPEPRODUCT is found as it stands.
    // IFCWALLTYPE is in neither list, but without its last four characters it is IFCWALL, which
    // gives "IfcWall" and then "IfcWallType"; IFCDOORSTYLE gives "IfcDoorStyle" the same way.
    for (const std::string_view ending : {"", "Type", "Style"}) {
        if (!instance->type.ends_with(upperCase(ending)))
            continue;
        const std::string stem(instance->type.substr(0, instance->type.size() - ending.size()));
        for (const Spellings *spellings : {&products, &others}) {
            if (const auto found = spellings->find(stem); found != spellings->end())
                return found->second + std::string(ending);
        }
    }
    // For an entity outside both lists the upper-case type no longer shows the spelling, so it is
    // read again from the file's text.
    return std::string(file.writtenType(*instance));
}

} // namespace host::ifc

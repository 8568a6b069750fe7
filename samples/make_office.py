#!/usr/bin/env python3
"""Writes office.ifc beside this file: a made-up office building of three storeys, with data but no geometry."""

import hashlib
from pathlib import Path

GUID_DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$"
instances = []


class Raw(str):
    """Written as it stands, without quotes."""


def step(value):
    if value is None:
        return "$"
    if isinstance(value, Raw):
        return value
    if isinstance(value, bool):
        return ".T." if value else ".F."
    if isinstance(value, str):
        return "'" + "".join(c if c.isascii() else f"\\X2\\{ord(c):04X}\\X0\\" for c in value.replace("'", "''")) + "'"
    if isinstance(value, (list, tuple)):
        return "(" + ",".join(map(step, value)) + ")"
    return repr(round(value, 3))


def add(entity, *attributes):
    instances.append(f"#{len(instances) + 1}={entity.upper()}{step(attributes)};")
    return Raw(f"#{len(instances)}")


def rooted(entity, name, description, *attributes):
    """The GUID of a product or type comes from its name, so it is the same at each run: object lists rely on it."""
    key = len(instances) if entity.startswith(("IfcRel", "IfcProperty", "IfcElementQuantity")) else name
    number = int.from_bytes(hashlib.md5(f"{entity} {key}".encode()).digest(), "big")
    guid = "".join(GUID_DIGITS[number >> shift & 63] for shift in range(126, -1, -6))
    return add(entity, guid, None, name, description, *attributes)


def relate(entity, *attributes):
    rooted(entity, None, None, *attributes)


property_sets = {}


def property_set(name, values):
    def single(key, value):
        kind = {bool: "IFCBOOLEAN", str: "IFCLABEL", int: "IFCINTEGER", float: "IFCREAL"}[type(value)]
        return add("IfcPropertySingleValue", key, None, Raw(f"{kind}({step(value)})"), None)

    key = repr((name, values))
    if key not in property_sets:
        property_sets[key] = rooted("IfcPropertySet", name, None, [single(*item) for item in values.items()])
    return property_sets[key]


def quantity_set(name, values):
    def quantity(key, value):
        kind = next((kind for kind in ("Area", "Volume") if key.endswith(kind)), "Length")
        return add("IfcQuantity" + kind, key, None, None, float(value), None)

    key = repr((name, values))
    if key not in property_sets:
        property_sets[key] = rooted("IfcElementQuantity", name, None, None, [quantity(*item) for item in values.items()])
    return property_sets[key]


units = [add("IfcSIUnit", Raw("*"), Raw(f".{kind}UNIT."), None, Raw(f".{name}."))
         for kind, name in (("LENGTH", "METRE"), ("AREA", "SQUARE_METRE"), ("VOLUME", "CUBIC_METRE"))]
project = rooted("IfcProject", "Linden Court", None, None, None, None, None, add("IfcUnitAssignment", units))

references = {"": add("IfcClassification", "Tavrosk", "2024", None, "Building works", None, None, None)}
for code, name in (("1", "Structure"), ("1.1", "Foundations"), ("1.2", "Frame"), ("1.3", "Floors and stairs"),
                   ("2", "Envelope"), ("2.1", "External walls"), ("2.2", "Openings"), ("2.2.1", "Windows"),
                   ("2.2.2", "External doors"), ("3", "Interior"), ("3.1", "Partitions"), ("3.2", "Internal doors"),
                   ("3.3", "Furniture")):
    references[code] = add("IfcClassificationReference", None, code, name, references[code[:-2]], None, None)

materials = {name: add("IfcMaterial", name, None, None) for name in
             ("Concrete C30/37", "Brick", "Mineral wool", "Plasterboard", "Steel S355", "Aluminium", "Oak", "Screed")}


def layers(*pairs):
    return add("IfcMaterialLayerSet", [add("IfcMaterialLayer", materials[name], thickness, *[None] * 5)
                                       for name, thickness in pairs], None, None)


# The number of attributes that follow the tag, of a product and of its type.
EXTRA_ATTRIBUTES = {"Door": (5, 5), "Window": (5, 5), "Stair": (1, 2), "Furniture": (1, 3)}
users = {}  # of each property set, type and classification reference


class Type:
    def __init__(self, kind, name, material, code, manufacturer, **common):
        self.kind, self.code, self.common = kind, code, common
        sets = [property_set("Pset_ManufacturerTypeInformation", {"Manufacturer": manufacturer, "ModelLabel": name})]
        extra = [None] * EXTRA_ATTRIBUTES.get(kind, (1, 2))[1]
        extra[1] = Raw(".NOTDEFINED.")
        self.id = rooted(f"Ifc{kind}Type", name, None, None, sets, None, None, *extra)
        relate("IfcRelAssociatesMaterial", [self.id], materials.get(material, material))

    def place(self, name, status="New", **quantities):
        extra = [None] * EXTRA_ATTRIBUTES.get(self.kind, (1, 2))[0]
        product = rooted("Ifc" + self.kind, name, None, None, None, None, None, *extra)
        for relation, target in (
                ("IfcRelDefinesByType", self.id),
                ("IfcRelAssociatesClassification", references[self.code]),
                ("IfcRelDefinesByProperties", property_set(f"Pset_{self.kind}Common", {"Status": status, **self.common})),
                ("IfcRelDefinesByProperties", quantity_set(f"Qto_{self.kind}BaseQuantities", quantities))):
            users.setdefault((relation, target), []).append(product)
        return product


facade = Type("Wall", "Façade 420", layers(("Brick", 0.25), ("Mineral wool", 0.17)), "2.1", "Built on site",
              IsExternal=True, LoadBearing=True, FireRating="REI 90", ThermalTransmittance=0.19)
partition = Type("Wall", "Partition 125", layers(("Plasterboard", 0.025), ("Mineral wool", 0.075), ("Plasterboard", 0.025)),
                 "3.1", "Drywell", IsExternal=False, LoadBearing=False, FireRating="EI 30")
slab = Type("Slab", "Floor 280", layers(("Screed", 0.06), ("Concrete C30/37", 0.22)), "1.3", "Built on site",
            LoadBearing=True, FireRating="REI 120")
footing = Type("Footing", "Pad 1500", "Concrete C30/37", "1.1", "Built on site", LoadBearing=True)
column = Type("Column", "Column 400x400", "Concrete C30/37", "1.2", "Precasta", LoadBearing=True, FireRating="R 120")
beam = Type("Beam", "IPE 360", "Steel S355", "1.2", "Ferrum Works", LoadBearing=True, FireRating="R 60")
stair = Type("Stair", "Stair 1200", "Concrete C30/37", "1.3", "Precasta", NumberOfRiser=20, FireExit=True)
window = Type("Window", "Window 1800x1500", "Aluminium", "2.2.1", "Claro", IsExternal=True, ThermalTransmittance=0.9)
entrance = Type("Door", "Entrance 1800", "Aluminium", "2.2.2", "Claro", IsExternal=True, FireExit=True)
door = Type("Door", "Door 900", "Oak", "3.2", "Portalis", IsExternal=False, FireExit=False)
fire_door = Type("Door", "Fire door 1000", "Steel S355", "3.2", "Portalis", IsExternal=False, FireExit=True,
                 FireRating="EI 60")
desk = Type("Furniture", "Desk 1600", "Oak", "3.3", "Sedile", IsBuiltIn=False)

SIDES = {"north": 24, "east": 12, "south": 24, "west": 12}
STOREYS = {"Ground floor": ("Lobby", "Café", "Meeting room", "Plant room", "Stairwell"),
           "First floor": ("Open office", "Manager's office", "Meeting room", "Kitchen", "Stairwell"),
           "Second floor": ("Open office", "Studio", "Library", "Server room", "Stairwell")}
GRID = [f"{row}{number}" for row in "AB" for number in (1, 2, 3, 4)]

site = rooted("IfcSite", "Linden Court site", *[None] * 11)
building = rooted("IfcBuilding", "Office building", "Three storeys on a concrete frame", *[None] * 8)
relate("IfcRelAggregates", project, [site])
relate("IfcRelAggregates", site, [building])

for level, (title, rooms) in enumerate(STOREYS.items()):
    storey = rooted("IfcBuildingStorey", title, *[None] * 6, level * 3.4)
    relate("IfcRelAggregates", building, [storey])

    parts = [slab.place(f"Slab {level}", Width=0.28, NetArea=288, NetVolume=80.64)]
    parts += [facade.place(f"Façade {level} {side}", Length=length, Height=3.4, NetSideArea=length * 3.4)
              for side, length in SIDES.items()]
    parts += [partition.place(f"Partition {level}.{n}", "Temporary" if n == 6 else "New", Length=3 + n * 0.75, Height=3.1)
              for n in range(1, 7)]
    parts += [(fire_door if room in ("Stairwell", "Plant room", "Server room") else door)
              .place(f"Door {level} {room}", Width=0.9, Height=2.1) for room in rooms]
    parts += [window.place(f"Window {level} {side} {n + 1}", Width=1.8, Height=1.5, Area=2.7)
              for side, length in SIDES.items() for n in range(length // 6)]
    parts += [column.place(f"Column {level} {point}", Length=3.12, NetVolume=0.499) for point in GRID]
    parts += [beam.place(f"Beam {level}.{n}", Length=7.2 if n % 2 else 5.4) for n in range(1, 9)]
    parts += [stair.place(f"Stair {level}", Length=5.6)]
    if level == 0:
        parts += [entrance.place("Main entrance", Width=1.8, Height=2.4)]
        parts += [footing.place(f"Footing {point}", NetVolume=1.35) for point in GRID]
    else:
        parts += [slab.place("Roof slab", Width=0.28, NetArea=300, NetVolume=84)] if level == 2 else []

    for number, room in enumerate(rooms, 1):
        space = rooted("IfcSpace", f"{level}.{number:02} {room}", *[None] * 8)
        relate("IfcRelAggregates", storey, [space])
        relate("IfcRelDefinesByProperties", [space],
               quantity_set("Qto_SpaceBaseQuantities", {"Height": 3.1, "NetFloorArea": 120 / number}))
        if desks := {"Open office": 12, "Manager's office": 1, "Studio": 6}.get(room):
            relate("IfcRelContainedInSpatialStructure",
                   [desk.place(f"Desk {level}.{number:02}/{n + 1}", Length=1.6) for n in range(desks)], space)
    relate("IfcRelContainedInSpatialStructure", parts, storey)

for (relation, target), products in users.items():
    relate(relation, products, target)

Path(__file__).with_name("office.ifc").write_text("\n".join([
    "ISO-10303-21;", "HEADER;", "/* Written by make_office.py. */", "FILE_DESCRIPTION(('Sample office building'),'2;1');",
    "FILE_NAME('office.ifc','2024-01-01T00:00:00',(''),('Tavrosk'),'','','');", "FILE_SCHEMA(('IFC4'));", "ENDSEC;",
    "DATA;", *instances, "ENDSEC;", "END-ISO-10303-21;", ""]))

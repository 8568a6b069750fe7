/*
 * Turns IFC property sets and quantity sets into the model's properties. setOf starts from a set's
 * number and remembers the answer, readAll goes through the members, and read picks by type which
 * attributes hold the value and the unit. Simple values go to typed or joined, which choose the
 * model's kind of property. Complex properties lead back to readAll, so the stack of open ones and
 * the count for the current set bound the recursion.
 */
#include "host/ifc/property_reader.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace host::ifc {
namespace {

// Complex properties that share members could unfold without end.
constexpr std::size_t maximumNesting = 16;
// The depth alone does not bound the work: if each of 16 levels listed the next one twice, the
// last would come up 2^15 = 32768 times.
constexpr int maximumComplexesInSet = 1000;

const std::map<std::string_view, std::string_view> quantityMeasures = {
    {"IFCQUANTITYLENGTH", "IFCLENGTHMEASURE"}, {"IFCQUANTITYAREA", "IFCAREAMEASURE"},
    {"IFCQUANTITYVOLUME", "IFCVOLUMEMEASURE"}, {"IFCQUANTITYWEIGHT", "IFCMASSMEASURE"},
    {"IFCQUANTITYCOUNT", "IFCCOUNTMEASURE"},   {"IFCQUANTITYTIME", "IFCTIMEMEASURE"},
    {"IFCQUANTITYNUMBER", "IFCNUMERICMEASURE"}};

// A whole number may be written as a real: a count of 3. becomes an integer, while 2.5 stays real
// so that nothing is cut off.
bool isInteger(std::string_view type, double number)
{
    return (type.ends_with("INTEGER") || type == "IFCCOUNTMEASURE" || type == "IFCTIMESTAMP") &&
           number == std::trunc(number);
}

} // namespace

PropertyReader::PropertyReader(const StepFile &file, Model &model)
    : m_file(file)
    , m_model(model)
    , m_units(file)
{
}

std::optional<SetId> PropertyReader::setOf(InstanceId id)
{
    // An instance that is no set keeps an empty answer, so it is not parsed again either. The
    // iterator stays good during readAll, as nothing there adds to m_sets.
    const auto [known, isNew] = m_sets.try_emplace(id);
    if (isNew) {
        const Value set = m_file[id];
        m_complexesInSet = 0;
        if (set.token == "IFCPROPERTYSET")
            known->second = m_model.addPropertySet(set[2].text(), readAll(set[4]));
        else if (set.token == "IFCELEMENTQUANTITY")
            known->second = m_model.addPropertySet(set[2].text(), readAll(set[5]));
    }
    return known->second;
}

std::vector<Property> PropertyReader::readAll(const Value &list)
{
    std::vector<Property> properties;
    for (const InstanceId id : list.references()) {
        if (auto property = read(id))
            properties.push_back(std::move(*property));
    }
    return properties;
}

std::optional<Property> PropertyReader::read(InstanceId id)
{
    const Value property = m_file[id];
    const std::string_view type = property.token;
    const QString name = property[0].text();

    if (type == "IFCPROPERTYSINGLEVALUE")
        return typed(name, property[2], property[3].reference());
    // A quantity has a bare number at index 3. Wrapping it in the measure lets typed find its unit
    // and test for integers as for a single value.
    if (const auto measure = quantityMeasures.find(type); measure != quantityMeasures.end())
        return typed(name, {Value::Kind::Typed, measure->second, {property[3]}}, property[2].reference());
    if (type == "IFCPROPERTYENUMERATEDVALUE")
        return joined(name, property[2].items, 0, ", ");
    if (type == "IFCPROPERTYLISTVALUE")
        return joined(name, property[2].items, property[3].reference(), ", ");
    if (type == "IFCPROPERTYTABLEVALUE")
        return joined(name, property[3].items, property[6].reference(), ", ");
    // The file has the upper bound before the lower one, so the two are swapped to read as "lower
    // .. upper".
    if (type == "IFCPROPERTYBOUNDEDVALUE")
        return joined(name, {property[3], property[2]}, property[4].reference(), " .. ");
    if (type == "IFCPROPERTYREFERENCEVALUE")
        return text(name, m_file[property[3].reference()][0].text());
    if (type == "IFCCOMPLEXPROPERTY")
        return readComplex(id, name, property[3]);
    if (type == "IFCPHYSICALCOMPLEXQUANTITY")
        return readComplex(id, name, property[2]);
    return std::nullopt;
}

std::optional<Property> PropertyReader::readComplex(InstanceId id, QString name, const Value &members)
{
    // The order counts: a property that is too deep is refused before it is counted. The search
    // for the id stops a property that contains itself, directly or through others.
    if (m_openComplexes.size() == maximumNesting || ++m_complexesInSet > maximumComplexesInSet ||
        std::ranges::find(m_openComplexes, id) != m_openComplexes.end())
        return std::nullopt;
    m_openComplexes.push_back(id);
    Property property = complex(std::move(name), readAll(members));
    m_openComplexes.pop_back();
    return property;
}

Property PropertyReader::typed(QString name, const Value &value, InstanceId unit) const
{
    // For IFCLENGTHMEASURE(2.5) the type comes from the wrapper and the number from inside; a
    // value without a wrapper is its own content.
    const Value &content = value.kind == Value::Kind::Typed ? value[0] : value;
    const std::string type = upperCase(value.token);
    switch (content.kind) {
    case Value::Kind::Number: {
        const auto make = isInteger(type, content.number()) ? integer : real;
        return make(std::move(name), content.number(), m_units.nameFor(type, unit));
    }
    case Value::Kind::Enumeration:
        if (content.token == "T" || content.token == "F")
            return boolean(std::move(name), content.token == "T");
        return text(std::move(name),
                    QString::fromStdString(std::string(content.token == "U" ? "UNKNOWN" : content.token)));
    case Value::Kind::List:
        return joined(std::move(name), content.items, unit, ", ");
    default:
        return text(std::move(name), content.text());
    }
}

/// One value keeps its type; several become a text.
Property PropertyReader::joined(QString name, const std::vector<Value> &values, InstanceId unit,
                                const QString &separator) const
{
    if (values.size() == 1)
        return typed(std::move(name), values.front(), unit);
    // An empty list gets here too and gives an empty text.
    QStringList texts;
    for (const Value &value : values)
        texts += displayText(typed({}, value, unit));
    return text(std::move(name), texts.join(separator));
}

} // namespace host::ifc

#pragma once

#include "host/ifc/units.h"
#include "host/model/model.h"

namespace host::ifc {

/// Brings a file's property sets and quantity sets into the model, each once however many objects share it.
class PropertyReader {
public:
    PropertyReader(const StepFile &file, Model &model);

    /// Nothing for an instance that is no such set.
    std::optional<SetId> setOf(InstanceId id);

private:
    std::vector<Property> readAll(const Value &list);
    std::optional<Property> read(InstanceId id);
    std::optional<Property> readComplex(InstanceId id, QString name, const Value &members);
    Property typed(QString name, const Value &value, InstanceId unit) const;
    Property joined(QString name, const std::vector<Value> &values, InstanceId unit, const QString &separator) const;

    const StepFile &m_file;
    Model &m_model;
    Units m_units;
    std::unordered_map<InstanceId, std::optional<SetId>> m_sets;
    std::vector<InstanceId> m_openComplexes;
    int m_complexesInSet = 0;
};

} // namespace host::ifc

#pragma once

#include "engine/objects/value.h"
#include "engine/units/units.h"

#include <set>
#include <string_view>
#include <unordered_set>

namespace objects {

/// The distinct values of one property, in one unit: numbers by number, then all others by text.
/// Of several values with one text the first is kept.
class Values {
public:
    static const Value emptyValue;

    explicit Values(units::Type unit = units::Type::Unknown);

    const QString &getPropertyName() const { return m_propertyName; }
    void setPropertyName(const QString &name) { m_propertyName = name; }
    units::Type getUnit() const { return m_unit; }
    /// Converts the values gathered so far.
    void setUnit(units::Type unit);

    /// Converted from the row's unit.
    void addValue(const viewer::PropertySetData &row);
    void addValue(const viewer::PropertySetData2 &row) { addValue(row.data); }
    void addValue(QStringView text);
    void clear();

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }
    std::size_t getCount() const { return m_values.size(); }
    /// Both answer emptyValue when there is none.
    const Value &getFirstValue() const;
    const Value &getLastValue() const;

private:
    struct Less {
        bool operator()(const Value &a, const Value &b) const;
    };

    void insert(const Value &value);

    QString m_propertyName;
    units::Type m_unit;
    std::set<Value, Less> m_values;
    std::unordered_set<std::u16string_view> m_texts; ///< no order could make the text "10" equal to the number 10
};

} // namespace objects

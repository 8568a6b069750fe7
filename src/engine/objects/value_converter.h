#pragma once

#include "frame/viewer/records.h"

#include <QString>

namespace property {

/// Property values as texts like "1 234,5", whatever the user's number format.
class ValueConverter {
public:
    QString toString(int number) const;
    QString toString(double number) const;
    QString toString(const viewer::Property2 &property) const;
    /// Empty for any row but a property.
    QString toString(const viewer::PropertySetData &row) const;
    QString toString(const viewer::PropertySetData2 &row) const { return toString(row.data); }

    QString yesText = "yes";
    QString noText = "no";
    int decimals = 6; ///< negative: real values get their shortest text

private:
    QString numberToString(viewer::ValueType type, double number) const;
};

/// The number without its fraction, in full and ungrouped.
QString truncatedToString(double number);

} // namespace property

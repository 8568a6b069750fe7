#pragma once

#include "frame/viewer/records.h"

#include <QString>

namespace objects {

struct ValueView;

/// One typed property value with its display text. The text is shared or interned, so a Value may be kept.
class Value {
public:
    /// A host may use further types; they have no text.
    enum class Type : std::int32_t { None = -1, Text = 0, Real = 1, Integer = 2, Boolean = 3 };

    static constexpr char16_t EmptyString[] = u"";
    static constexpr char16_t YesString[] = u"yes";
    static constexpr char16_t NoString[] = u"no";

    void setValue(const viewer::PropertySetData &row);
    void setValue(const viewer::PropertySetData2 &row) { setValue(row.data); }
    void setValue(double number);
    void setValue(int number);
    /// Stored trimmed.
    void setValue(QStringView text);

    Type type() const { return m_type; }
    double number() const { return m_number; }
    /// Never null.
    viewer::WideText getStringValue() const { return m_text; }
    bool hasValue() const { return m_type != Type::None; }
    bool isNumeric() const { return m_type == Type::Real || m_type == Type::Integer; }

    /// Below, at or above 0: by number (to 1e-7) within one type that is not text, otherwise by text.
    int compare(const Value &other) const;

private:
    void internalSetValue(Type type, double number, QStringView text);

    Type m_type = Type::None;
    viewer::WideText m_text = EmptyString;
    double m_number = 0;
};

/// What matching needs of a value, with nothing formatted or interned. That of a row lasts as long as the row.
struct ValueView {
    ValueView(const Value &value);
    ValueView(const viewer::PropertySetData &row);

    Value::Type type;
    double number = 0; ///< of a real, an integer or a boolean
    QStringView text;  ///< of a text, trimmed
};

} // namespace objects

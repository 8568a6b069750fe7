#pragma once

#include "engine/predicate/predicate.h"

#include <memory>
#include <optional>

namespace objects {
struct ValueView;
}

namespace utils {
class Regex;
enum class RegexOperation : std::uint32_t;
} // namespace utils

namespace predicate {

/// Compares one piece of an object's data with a value that the user typed. Case never counts. Whatever follows from
/// the operation and the value alone is worked out when they change, not for each object.
class PredicateWithValue : public Predicate {
public:
    enum class BoolValue : std::uint32_t { No, Yes, NotBool };

    explicit PredicateWithValue(Operation operation = Operation::Any);
    ~PredicateWithValue() override;

    /// Null for any other predicate, and for null.
    static PredicateWithValue *cast(Predicate *predicate);
    static const PredicateWithValue *cast(const Predicate *predicate);

    static BoolValue tryParseBool(QStringView text);

    void copyFrom(const PredicateWithValue &other);

    /// As typed, never trimmed.
    const QString &getValue() const { return m_value; }
    void setValue(const QString &value);

    Operation getOperation() const { return m_operation; }
    void setOperation(Operation operation);
    bool hasNumericOperation() const;
    /// Whether an editor should leave out Greater to LowerEqual.
    virtual bool onlyStringOperations() const { return true; }

    /// As numbers where both sides are numbers, else by truth where both are yes or no, else as texts.
    bool matchValue(const objects::ValueView &value) const;
    /// The text is trimmed first.
    bool matchTextValue(QStringView text) const;
    bool matchNumberValue(double number) const;
    bool matchBoolValue(bool truth) const;

    /// Whether the pattern matches the whole text. Throws when it did not compile or proves too costly;
    /// tryMatchRegex() answers false instead.
    bool matchRegex(QStringView text) const;
    bool tryMatchRegex(QStringView text) const;
    utils::RegexOperation getOperationForRegex() const;
    void recreateRegex();

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

private:
    bool equalsValue(QStringView text) const;
    /// "1" or "0" when the value is the language's word for yes or no, else empty.
    QStringView substitute() const;

    Operation m_operation;
    QString m_value;
    std::optional<double> m_number;
    BoolValue m_boolValue = BoolValue::NotBool;
    std::unique_ptr<utils::Regex> m_regex; ///< never null
    mutable QStringView m_substitute;
    mutable unsigned m_substituteRevision = 0; ///< of the language that m_substitute was found in
};

} // namespace predicate

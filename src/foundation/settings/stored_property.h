// One Q_PROPERTY of one object, as settings files see it.
#pragma once

#include <QMetaProperty>

#include <optional>
#include <string_view>
#include <vector>

/// Values pass in their own type and never through QVariant, which would coerce those that do not fit and would leave
/// our types registered in Qt after the module is unloaded.
class StoredProperty {
public:
    enum class Kind {
        Bool,
        Int,
        UInt,
        Int64,
        Float,
        Double,
        WideText,
        NarrowText,
        Enumeration,
        Set,
        Object,
        Unsupported,
    };

    /// In the order of declaration, base class first, without objectName.
    static std::vector<StoredProperty> allOf(QObject &object);
    /// Names compare without case.
    static std::optional<StoredProperty> find(QObject &object, std::string_view name);

    const QMetaProperty &meta() const { return m_meta; }
    Kind kind() const;

    /// T is the type that the kind names; QObject * for an object.
    template <class T>
    T get() const
    {
        T value{};
        access(QMetaObject::ReadProperty, &value);
        return value;
    }

    template <class T>
    void set(T value) const
    {
        access(QMetaObject::WriteProperty, &value);
    }

    /// A boolean, 32-bit integer, enumeration or set as a number.
    int ordinal() const;
    void setOrdinal(int value) const;

    /// Whether the value stays out of the file.
    bool isDefault() const;

private:
    StoredProperty(QObject &object, const QMetaProperty &meta);

    void access(QMetaObject::Call call, void *value) const;
    std::optional<int> ordinalOf(const QByteArray &text) const;

    QObject *m_object;
    QMetaProperty m_meta;
};

/// Copies the stored properties between two objects of one class: the values, and the content of the lists,
/// collections and other objects that they own. Works on a list or a collection itself too.
void assign_properties(QObject &destination, const QObject &source);

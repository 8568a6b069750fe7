#pragma once

#include "foundation/settings/value_type.h"

#include <QString>

#include <string>
#include <variant>

class QObject;
class StoredProperty;

namespace platform {
class Collection;
class StringList;
} // namespace platform

/// Constructing it writes the object as the body of a settings document to the XML writer's current output.
class ObjectBinaryToXml {
public:
    ObjectBinaryToXml(QObject &root, int level);

private:
    struct Value {
        ValueType type;
        std::variant<QString, const platform::StringList *, const platform::Collection *> content;
    };

    static Value integerValue(qint64 number);
    static Value textValue(const QString &text);
    static Value valueOf(const StoredProperty &property);

    void ConvertObject(QObject &object);
    void convertProperties(QObject &object, const std::string &prefix);
    void convertObjectProperty(QObject *object, const std::string &path);
    void ConvertProperty(const std::string &path, const Value &value);
    void ConvertValue(const Value &value);
    void convertList(const platform::StringList &list);
    void convertCollection(const platform::Collection &collection);

    void WriteIndent() const;
    void NewLine(bool indent) const;
    /// Markup as it is; texts escaped, in Windows-1250 and in UTF-8.
    static void WriteElem(const char *markup);
    static void WriteStr(QStringView text);
    static void WriteWStr(QStringView text);

    int m_level;
};

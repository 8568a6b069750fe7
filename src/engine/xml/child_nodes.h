#pragma once

#include "engine/xml/interface.h"

#include <cstdint>

namespace xml {

/// Typed access to the texts of an element's children. Without an element or with a null name nothing happens.
class ChildNodes {
public:
    /// The element is not owned.
    explicit ChildNodes(Element *node = nullptr)
        : m_node(node)
    {
    }

    void setNode(Element *node) { m_node = node; }
    Element *findChild(QStringView name) const;

    /// False, with the value left alone, when there is no such child. A text of another form throws platform::Error.
    bool tryGetInt(QStringView name, std::int32_t &value) const;
    bool tryGetUInt(QStringView name, std::uint32_t &value) const;
    bool tryGetText(QStringView name, QString &value) const;
    bool tryGetBool(QStringView name, bool &value) const;
    bool tryGetId(QStringView name, std::uint64_t &value) const;

    /// The child is created when it is missing.
    void setInt(QStringView name, std::int32_t value);
    void setUInt(QStringView name, std::uint32_t value);
    void setText(QStringView name, const QString &value);
    void setBool(QStringView name, bool value);
    void setId(QStringView name, std::uint64_t value);

    /// Always appends a child.
    void addId(QStringView name, std::uint64_t value);

private:
    void addText(QStringView name, const QString &value);

    Element *m_node;
};

} // namespace xml

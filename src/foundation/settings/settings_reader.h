#pragma once

#include <array>
#include <functional>
#include <string_view>

class QObject;
class StoredProperty;
class Xml_Tree_Node;

namespace platform {
class Collection;
}

/// The names table of a settings document's tree.
inline constexpr std::array settings_names{"Aktywny", "encoding", "Name", "Item",    "Items",
                                           "Object",  "Property", "Type", "version", "xml"};

/// Applies a settings document to an existing object.
class SettingsReader {
public:
    /// Told of each property that is unknown or does not fit; unless it sets `handled`, reading ends there.
    using ErrorHandler = std::function<void(std::string_view message, bool &handled)>;

    explicit SettingsReader(ErrorHandler onError);

    /// Never throws: what was applied before a failure stays.
    void read(const Xml_Tree_Node &top, QObject &root);

private:
    void convert_object(const Xml_Tree_Node &element, QObject &object);
    void convert_property(const Xml_Tree_Node &element, QObject &object);

    bool applyPath(const Xml_Tree_Node &element, QObject &object, std::string_view path);
    bool applyObject(const Xml_Tree_Node &element, const StoredProperty &property);
    void applyItems(const Xml_Tree_Node *items, platform::Collection &collection);

    ErrorHandler m_onError;
    QObject *m_root = nullptr;
    bool m_stopped = false;
};

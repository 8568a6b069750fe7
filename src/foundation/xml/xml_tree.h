// An XML document as it was read, with all texts in Windows-1250. Names that the tree's table knows are kept as ids.
#pragma once

#include "foundation/trees/smp_tree.h"
#include "foundation/xml/xml_names.h"

#include <optional>
#include <string>
#include <utility>

struct Xml_Attribute {
    /// Empty when the name has an id.
    std::string name;
    int name_id = -1;
    std::string value;
};

/// Belongs in an Xml_Tree; outside one, no name has an id.
class Xml_Tree_Node : public Smp_Node {
public:
    static constexpr int NoId = -1;
    static constexpr int CdataId = -2;

    Xml_Tree_Node *parent_element() const { return static_cast<Xml_Tree_Node *>(parent()); }
    Xml_Tree_Node *first_element() const { return static_cast<Xml_Tree_Node *>(first_child()); }
    Xml_Tree_Node *next_element() const { return static_cast<Xml_Tree_Node *>(next_sibling()); }

    /// The table's spelling when the tag has an id; null when there is no tag.
    const char *get_tag() const;
    /// The table is searched without regard to case.
    void set_tag(const char *tag);
    int get_tag_id() const { return m_tagId; }
    void set_tag_id(int id);

    /// The text before the first child; null when there is none.
    const char *get_value() const { return m_value ? m_value->c_str() : nullptr; }
    /// Here and in add_attrib() the value is converted from the current encoding.
    void set_value(const char *value);
    void take_value_from(Xml_Tree_Node &other) { m_value = std::exchange(other.m_value, std::nullopt); }

    void add_attrib(const char *name, const char *value);
    std::size_t get_attrib_count() const { return m_attributes.size(); }
    const Xml_Attribute &get_attrib(std::size_t i) const { return m_attributes.at(i); }
    /// The first attribute of exactly this name, as the table spells it, or of this id; null when there is none.
    const char *get_attrib_value(const char *name) const;
    const char *get_attrib_value(int id) const;
    /// For conversions in place, which may shorten the value.
    char *get_attrib_value(const char *name);
    char *get_attrib_value(int id);

    std::span<const XML_NAME_ID> get_names() const;
    int get_names_count() const { return static_cast<int>(get_names().size()); }

    /// Drops tag, value and attributes.
    void reset();
    int print_data() override;

private:
    const char *name_of(const Xml_Attribute &attribute) const;

    int m_tagId = NoId;
    std::optional<std::string> m_tag;
    std::optional<std::string> m_value;
    std::vector<Xml_Attribute> m_attributes;
};

class Xml_Tree : public Smp_Tree {
public:
    /// The flag is the caller's own: it is only kept.
    explicit Xml_Tree(Xml_Names names = {}, bool flag = true);
    /// Fills the array from the callback; a last entry that is already set stays.
    Xml_Tree(std::span<const char *> names, Xml_Name_Callback callback);

    /// The root element.
    Xml_Tree_Node *top() const { return static_cast<Xml_Tree_Node *>(first_root()); }
    std::span<const XML_NAME_ID> names() const { return m_names; }
    bool flag() const { return m_flag; }

private:
    std::vector<XML_NAME_ID> m_names;
    bool m_flag = true;
};

/// Converts in place from the current encoding to Windows-1250.
char *decode(char *text);

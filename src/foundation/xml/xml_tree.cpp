/*
 * Keeps the names and values of a document's nodes and converts values as they come in. A tag or
 * attribute name that the tree's table knows is stored as an id, and any other name as text;
 * lookups translate ids back through the same table. Nodes reach the table through their tree, so
 * a node has to be in its tree before its names are set. Conversion follows the encoding in force
 * at the moment of the call.
 */
#include "foundation/xml/xml_tree.h"

#include "foundation/errors/log.h"
#include "foundation/text/code_pages.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::string decoded(const char *text)
{
    // Conversion can shorten the text within its buffer, so the string is cut to the new length: a
    // UTF-8 letter such as U+0142 takes two bytes on input and one afterwards. Null becomes an
    // empty string.
    std::string copy = text ? text : "";
    copy.resize(std::strlen(decode(copy.data())));
    return copy;
}

} // namespace

char *decode(char *text)
{
    if (!text || get_encoding_type() == ENCD_NONE)
        return text;
    // Whatever is neither ENCD_NONE nor UTF-8 takes the iso2_w1250() route.
    return get_encoding_type() == ENCD_UTF_8 ? utf8_w1250_str(text) : iso2_w1250(text);
}

const char *Xml_Tree_Node::get_tag() const
{
    return m_tag ? m_tag->c_str() : xml_name_of(m_tagId, get_names());
}

void Xml_Tree_Node::set_tag(const char *tag)
{
    // The name lives in one place only: a known tag leaves m_tag empty, an unknown one is kept
    // there with NoId, and null clears both. The id must be found first, as the next line depends
    // on it.
    m_tagId = tag ? xml_bsearch_i(tag, get_names()) : NoId;
    m_tag = tag && m_tagId == NoId ? std::optional<std::string>(tag) : std::nullopt;
}

void Xml_Tree_Node::set_tag_id(int id)
{
    m_tagId = id;
    // A text left here would win over the new id in get_tag().
    m_tag.reset();
}

void Xml_Tree_Node::set_value(const char *value)
{
    m_value = value ? std::optional(decoded(value)) : std::nullopt;
}

void Xml_Tree_Node::add_attrib(const char *name, const char *value)
{
    const int id = xml_bsearch_i(name, get_names());
    // The text is stored only for a name without an id. Repeated names are all appended, and
    // lookups then find the first.
    m_attributes.push_back({id == NoId && name ? name : "", id, decoded(value)});
}

const char *Xml_Tree_Node::get_attrib_value(const char *name) const
{
    const auto found = std::ranges::find_if(m_attributes, [&](const Xml_Attribute &attribute) {
        // This comparison respects case although the table search does not: if the table has
        // "Name", an attribute read as "NAME" is found as "Name" but not as "NAME".
        return name && std::strcmp(name_of(attribute), name) == 0;
    });
    return found == m_attributes.end() ? nullptr : found->value.c_str();
}

const char *Xml_Tree_Node::get_attrib_value(int id) const
{
    // Passing NoId finds the first attribute whose name is not in the table.
    const auto found = std::ranges::find(m_attributes, id, &Xml_Attribute::name_id);
    return found == m_attributes.end() ? nullptr : found->value.c_str();
}

char *Xml_Tree_Node::get_attrib_value(const char *name)
{
    // as_const() selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because the node itself is not const here.
    return const_cast<char *>(std::as_const(*this).get_attrib_value(name));
}

char *Xml_Tree_Node::get_attrib_value(int id)
{
    return const_cast<char *>(std::as_const(*this).get_attrib_value(id));
}

std::span<const XML_NAME_ID> Xml_Tree_Node::get_names() const
{
    // The cast gives null for a node outside an Xml_Tree; the empty table then makes its names be
    // kept as text.
    const auto *document = dynamic_cast<const Xml_Tree *>(tree());
    return document ? document->names() : std::span<const XML_NAME_ID>();
}

void Xml_Tree_Node::reset()
{
    set_tag_id(NoId);
    m_value.reset();
    m_attributes.clear();
}

int Xml_Tree_Node::print_data()
{
    // Three spaces for each level and three more, so a node at level 2 is indented by 9.
    const int indent = 3 * level() + 3;
    log_print("%hs%hs", std::string(indent, ' ').c_str(), m_tag ? m_tag->c_str() : "NULL");
    for (const Xml_Attribute &attribute : m_attributes)
        log_print(" %hs=%hs", attribute.name.c_str(), attribute.value.c_str());
    if (m_value)
        log_print("  %hs", m_value->c_str());
    log_print("\n");
    return indent;
}

const char *Xml_Tree_Node::name_of(const Xml_Attribute &attribute) const
{
    const char *known = xml_name_of(attribute.name_id, get_names());
    return known ? known : attribute.name.c_str();
}

Xml_Tree::Xml_Tree(Xml_Names names, bool flag)
    : m_names(prepare_names_tbl(names))
    , m_flag(flag)
{
}

Xml_Tree::Xml_Tree(std::span<const char *> names, Xml_Name_Callback callback)
{
    for (int id = 0; id < std::ssize(names); ++id) {
        // With three entries, ids 0 and 1 are asked of the callback in any case, and id 2 only if
        // its entry is null. The caller's array is overwritten, and the table is built from it
        // afterwards.
        if (id + 1 < std::ssize(names) || !names[id])
            names[id] = callback(id);
    }
    m_names = prepare_names_tbl(names);
}

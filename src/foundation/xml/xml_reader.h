// Reads plain XML into an Xml_Tree: a prolog, one root, attributes, text, the five named and the decimal entities,
// comments and CDATA. Text after a child element is dropped, and so is white space at the start of a text; line
// breaks arrive as CR LF. A document is UTF-8 unless its prolog says otherwise, and its encoding stays in force.
#pragma once

#include "foundation/xml/character_reader.h"
#include "foundation/xml/xml_tree.h"

#include <QString>

#include <stdexcept>

class Xml_Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Tag ids. Reading ends with success at the first of them whose start tag is a bare name.
using Xml_Stop_Ids = std::span<const int>;

// False after an error, which is logged; the nodes read before it stay in the tree.

bool read_xml_tree_from_buffer(Xml_Tree *tree, std::string_view text, Xml_Stop_Ids stop_ids = {});
bool read_xml_tree(Xml_Tree *tree, const QString &path, Xml_Stop_Ids stop_ids = {});
bool xml_read_tree_from_qvzip(Xml_Tree *tree, const QString &path, Xml_Stop_Ids stop_ids = {});
/// Returns the handle of the file, which stays open and unshared until qvfl_close(); -1 on failure.
int read_xml_tree_keep_file(Xml_Tree *tree, const QString &path, Xml_Stop_Ids stop_ids = {});

/// Reads one element as the parent's last child or, without a parent, as the last root. Throws Xml_Exception.
void read_xml(Xml_Tree *tree, Xml_Tree_Node *parent, Character_Reader *reader, Xml_Stop_Ids stop_ids = {});

// What the XML writer and reader share: names by id, and the encoding.
#pragma once

#include <span>
#include <vector>

enum ENCD_type : int {
    ENCD_NONE, ///< Windows-1250, as the library holds it
    ENCD_ISO_8859_2,
    ENCD_UTF_8,
};

/// As a prolog spells them.
inline constexpr const char *encd_name[] = {"none", "iso-8859-2", "utf-8"};

/// One setting for the whole process. Reading a document changes it, so a writer sets it right before opening.
void set_encoding_type(ENCD_type encoding);
ENCD_type get_encoding_type();

/// Element and attribute names; an id is an index. The texts must outlive whatever is given them.
using Xml_Names = std::span<const char *const>;
using Xml_Name_Callback = const char *(*)(int id);

/// An entry of a table sorted by name, without regard to case.
struct XML_NAME_ID {
    int id;
    /// In the entry at index k: the index of the entry with id k.
    int position;
    const char *name;
};

std::vector<XML_NAME_ID> prepare_names_tbl(Xml_Names names);
/// The id of the name, or -1.
int xml_bsearch_i(const char *name, std::span<const XML_NAME_ID> table);
/// Null for an id that the table lacks.
const char *xml_name_of(int id, std::span<const XML_NAME_ID> table);

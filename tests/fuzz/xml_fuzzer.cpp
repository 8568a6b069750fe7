// The foundation's XML reader, and the getters on whatever it has read.
#include "foundation/files/qv_buff.h"
#include "foundation/text/qv_str.h"
#include "foundation/xml/xml_getters.h"
#include "foundation/xml/xml_reader.h"
#include "fuzz/fuzz.h"

#include <array>

namespace {

// Reads one node in each way the getters offer. The results are thrown away, since only the
// running of the calls on arbitrary input counts here.
void readValues(Xml_Tree_Node *node, int id)
{
    get_int(node);
    get_double(node);
    get_mime_cdata(node);
    str_dup_utf_0D(node->get_value());

    get_int(node, id, 0);
    get_double(node, id, 0);
    get_int64_from_hex(node, id);
    if (platform::DateTime time{}; node->get_attrib_value(id)) // too slow for every node
        read_date_time(time, node, id);
    bool flags[4] = {};
    str_to_bools(node, id, &flags[0], &flags[3]);
    QvStr text;
    utf_to_qvstr(text, node, id);
    strdup_utf(node, id);
}

} // namespace

void fuzz::run(std::string_view input)
{
    static constexpr std::array names{"encoding", "Name", "Object", "Type", "version", "xml"};
    // The position of "Name" in names, so it has to follow when that list changes.
    constexpr int nameId = 1;
    Xml_Tree tree(names);
    read_xml_tree_from_buffer(&tree, input);
    // The walk starts at the top node and stays in its branch. When reading has left no top node,
    // the loop body does not run.
    for (Smp_Node *node = tree.top(); node; node = node->get_next_in_branch(tree.top()))
        readValues(static_cast<Xml_Tree_Node *>(node), nameId);
}

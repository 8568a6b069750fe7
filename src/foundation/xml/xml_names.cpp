#include "foundation/xml/xml_names.h"

#include <QByteArrayAlgorithms>

#include <algorithm>

namespace {

ENCD_type currentEncoding = ENCD_NONE;

bool sortsBefore(const char *a, const char *b)
{
    return qstricmp(a, b) < 0;
}

} // namespace

void set_encoding_type(ENCD_type encoding)
{
    currentEncoding = encoding;
}

ENCD_type get_encoding_type()
{
    return currentEncoding;
}

std::vector<XML_NAME_ID> prepare_names_tbl(Xml_Names names)
{
    std::vector<XML_NAME_ID> table(names.size());
    for (int id = 0; id < std::ssize(names); ++id)
        table[id] = {.id = id, .name = names[id]};
    std::ranges::stable_sort(table, sortsBefore, &XML_NAME_ID::name);
    for (int position = 0; position < std::ssize(table); ++position)
        table[table[position].id].position = position;
    return table;
}

int xml_bsearch_i(const char *name, std::span<const XML_NAME_ID> table)
{
    const auto found = std::ranges::lower_bound(table, name, sortsBefore, &XML_NAME_ID::name);
    return found != table.end() && qstricmp(found->name, name) == 0 ? found->id : -1;
}

const char *xml_name_of(int id, std::span<const XML_NAME_ID> table)
{
    return id >= 0 && id < std::ssize(table) ? table[table[id].position].name : nullptr;
}

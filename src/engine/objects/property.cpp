#include "engine/objects/property.h"

#include "engine/objects/property_iterator.h"
#include "engine/objects/string_pool.h"

namespace objects {
namespace {

template <class Iterator>
void copyRow(Property &property, Iterator &iterator)
{
    const viewer::PropertySetData &row = iterator.row();
    property.set = StringPool.alloc(iterator.getSetPath());
    property.name = StringPool.alloc(row.name);
    property.unit = row.unit ? row.unit : "";
    property.value.setValue(row);
}

} // namespace

Property::Property(property::FastIterator2 &iterator)
    : level(iterator.level())
{
    copyRow(*this, iterator);
}

Property::Property(property::FastStyleIterator &iterator)
{
    copyRow(*this, iterator);
}

} // namespace objects

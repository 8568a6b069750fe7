/*
 * Connects an object with its element inside a parent, leaving the content to the object's own
 * read() and write().
 */
#include "engine/xml/interface.h"

#include "platform/core/xml_element.h"

namespace xml {

void Interface::readAsChild(const Element &parent)
{
    if (const Element *element = parent.findChild(getTagName()))
        read(*element);
}

void Interface::writeAsChild(Element &parent) const
{
    if (needSave())
        write(parent.addChild(getTagName()));
}

} // namespace xml

/*
 * Reads and writes the children of an element as typed values, all of which are stored as text.
 * The getters share one path, which finds the child and converts its text; the setters format
 * their value and pass it to setText(), which overwrites the child found or appends a new one. The
 * checks for a missing element or null name sit in findChild() and addText(), so the other methods
 * need none.
 */
#include "engine/xml/child_nodes.h"

#include "engine/xml/value_forms.h"

namespace xml {
namespace {

template <class Value, class Convert>
bool readText(const Element *child, Value &value, Convert convert)
{
    // The conversion runs before the assignment, so a text that makes it throw leaves the value as
    // it was.
    if (child)
        value = convert(child->text());
    return child != nullptr;
}

} // namespace

Element *ChildNodes::findChild(QStringView name) const
{
    return m_node && !name.isNull() ? m_node->findChild(name) : nullptr;
}

bool ChildNodes::tryGetInt(QStringView name, std::int32_t &value) const
{
    return readText(findChild(name), value, toInt);
}

bool ChildNodes::tryGetUInt(QStringView name, std::uint32_t &value) const
{
    return readText(findChild(name), value, toUInt);
}

bool ChildNodes::tryGetText(QStringView name, QString &value) const
{
    return readText(findChild(name), value, std::identity());
}

bool ChildNodes::tryGetBool(QStringView name, bool &value) const
{
    return readText(findChild(name), value, toBool);
}

bool ChildNodes::tryGetId(QStringView name, std::uint64_t &value) const
{
    return readText(findChild(name), value, toId);
}

void ChildNodes::setInt(QStringView name, std::int32_t value)
{
    setText(name, QString::number(value));
}

void ChildNodes::setUInt(QStringView name, std::uint32_t value)
{
    setText(name, QString::number(value));
}

void ChildNodes::setText(QStringView name, const QString &value)
{
    if (Element *child = findChild(name))
        child->setText(value);
    else
        addText(name, value);
}

void ChildNodes::setBool(QStringView name, bool value)
{
    setText(name, fromBool(value));
}

void ChildNodes::setId(QStringView name, std::uint64_t value)
{
    setText(name, QString::number(value));
}

// Skips the lookup that setId() makes, so repeated calls with one name build up a list of
// children.
void ChildNodes::addId(QStringView name, std::uint64_t value)
{
    addText(name, QString::number(value));
}

void ChildNodes::addText(QStringView name, const QString &value)
{
    if (m_node && !name.isNull())
        m_node->addChild(name.toString()).setText(value);
}

} // namespace xml

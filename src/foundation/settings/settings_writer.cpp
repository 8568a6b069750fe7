/*
 * Writes an object as indented XML in the form that SettingsReader reads, to the XML writer's
 * current output. The constructor does all the work: ConvertObject() writes an object's
 * properties, then calls itself for the child settings objects. A plain property first becomes a
 * Value, a type together with its content; ConvertProperty() writes the type as an attribute and
 * ConvertValue() the content. m_level holds the depth of indentation, and each method that raises
 * it lowers it again before returning.
 */
#include "foundation/settings/settings_writer.h"

#include "foundation/settings/qv_config.h"
#include "foundation/settings/stored_property.h"
#include "foundation/xml/xml_writer.h"
#include "platform/core/collection.h"
#include "platform/core/format_settings.h"
#include "platform/core/string_list.h"

#include <algorithm>
#include <utility>

namespace {

/// Always with a point, and fixed down to 0.00001: one place further than FloatToStr() goes.
QString numberText(double value)
{
    // 0.000012345 comes as "1.2345E-5": without the exponent and the point it is "12345", and with
    // the zeros in front "0.000012345". For a negative number the zeros go after the sign.
    QString text = platform::FloatToStr(value).replace(platform::formatSettings().DecimalSeparator, u'.');
    if (text.endsWith(u"E-5"))
        return text.chopped(3).remove(u'.').insert(value < 0 ? 1 : 0, u"0.0000");
    return text;
}

QString memberNames(const QMetaEnum &members, int set)
{
    QStringList names;
    for (int i = 0; i < members.keyCount(); ++i) {
        const int bits = members.value(i);
        if (bits != 0 && (set & bits) == bits) {
            names.append(members.key(i));
            // Bits already named are cleared, so a later member that repeats them is not listed as
            // well. With StoredFont's styles, 3 gives "fsBold, fsItalic".
            set &= ~bits;
        }
    }
    return names.join(u", ");
}

} // namespace

ObjectBinaryToXml::ObjectBinaryToXml(QObject &root, int level)
    : m_level(level)
{
    ConvertObject(root);
}

ObjectBinaryToXml::Value ObjectBinaryToXml::integerValue(qint64 number)
{
    // Takes the narrowest type that holds the number: 127 is Int8, 128 is Int16 and 40000 is
    // Int32.
    const ValueType type = std::in_range<qint8>(number)    ? ValueType::Int8
                           : std::in_range<qint16>(number) ? ValueType::Int16
                           : std::in_range<qint32>(number) ? ValueType::Int32
                                                           : ValueType::Int64;
    return {type, QString::number(number)};
}

ObjectBinaryToXml::Value ObjectBinaryToXml::textValue(const QString &text)
{
    // One character outside ASCII makes the text a WideString, written as UTF-8, so nothing is
    // lost to Windows-1250. The reader treats the other two types alike.
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 128; }))
        return {ValueType::WideString, text};
    return {text.size() <= 255 ? ValueType::String : ValueType::LongString, text};
}

ObjectBinaryToXml::Value ObjectBinaryToXml::valueOf(const StoredProperty &property)
{
    using Kind = StoredProperty::Kind;
    switch (property.kind()) {
    case Kind::Bool:
        return property.get<bool>() ? Value{ValueType::True, QString("1")} : Value{ValueType::False, QString("0")};
    case Kind::Int:
    case Kind::UInt:
        return integerValue(property.ordinal());
    case Kind::Int64:
        return integerValue(property.get<qint64>());
    case Kind::Float:
        return {ValueType::Extended, numberText(property.get<float>())};
    case Kind::Double:
        return {ValueType::Extended, numberText(property.get<double>())};
    case Kind::WideText:
        return textValue(property.get<QString>());
    case Kind::NarrowText:
        return textValue(platform::fromWindows1250(property.get<QByteArray>().constData()));
    case Kind::Enumeration:
        return {ValueType::Identifier, QString(property.meta().enumerator().valueToKey(property.ordinal()))};
    case Kind::Set:
        return {ValueType::Set, memberNames(property.meta().enumerator(), property.ordinal())};
    default:
        return {ValueType::Null, QString("0")};
    }
}

void ObjectBinaryToXml::ConvertObject(QObject &object)
{
    NewLine(true);
    WriteElem("<Object");
    if (!object.objectName().isEmpty()) {
        WriteElem(" Name=\"");
        WriteStr(object.objectName());
        WriteElem("\"");
    }
    WriteElem(">\n");

    ++m_level;
    convertProperties(object, "");
    // Direct children only: each writes its own children in turn, and a deep search would write
    // those twice.
    for (QV_config *child : object.findChildren<QV_config *>(Qt::FindDirectChildrenOnly))
        ConvertObject(*child);
    --m_level;

    WriteIndent();
    WriteElem("</Object>");
}

void ObjectBinaryToXml::convertProperties(QObject &object, const std::string &prefix)
{
    for (const StoredProperty &property : StoredProperty::allOf(object)) {
        // A property left out here keeps its constructor's value at the next load.
        if (!property.meta().isStored() || property.isDefault())
            continue;
        const std::string path = prefix + property.meta().name();
        // An object needs no WRITE, as the reader fills it in place; a plain value without one is
        // left out, because the reader would refuse it.
        if (property.kind() == StoredProperty::Kind::Object)
            convertObjectProperty(property.get<QObject *>(), path);
        else if (property.meta().isWritable())
            ConvertProperty(path, valueOf(property));
    }
}

void ObjectBinaryToXml::convertObjectProperty(QObject *object, const std::string &path)
{
    // Runs from the special kinds to the general one. A component is written only as a reference
    // by name. Any other object gets no element of its own: its properties are written with a
    // longer path, such as "FontTitle.Size".
    if (!object)
        ConvertProperty(path, {ValueType::Nil, QString("0")});
    else if (const auto *collection = qobject_cast<const platform::Collection *>(object))
        ConvertProperty(path, {ValueType::Collection, collection});
    else if (const auto *list = qobject_cast<const platform::StringList *>(object))
        ConvertProperty(path + ".Strings", {ValueType::List, list});
    else if (const auto *component = qobject_cast<const QV_config *>(object))
        ConvertProperty(path, {ValueType::Identifier, component->Name()});
    else
        convertProperties(*object, path + '.');
}

void ObjectBinaryToXml::ConvertProperty(const std::string &path, const Value &value)
{
    WriteIndent();
    // The path consists of property names joined by points, so it needs no escaping.
    xml_print(R"(<Property Name="%s" Type="%d">)", path, static_cast<int>(value.type));
    ConvertValue(value);
    WriteElem("</Property>\n");
}

void ObjectBinaryToXml::ConvertValue(const Value &value)
{
    // The type must agree with the content: a list or collection pointer for the first two, a
    // QString for all others. Otherwise std::get throws.
    switch (value.type) {
    case ValueType::List:
        return convertList(*std::get<const platform::StringList *>(value.content));
    case ValueType::Collection:
        return convertCollection(*std::get<const platform::Collection *>(value.content));
    case ValueType::WideString:
        return WriteWStr(std::get<QString>(value.content));
    default:
        return WriteStr(std::get<QString>(value.content));
    }
}

void ObjectBinaryToXml::convertList(const platform::StringList &list)
{
    ++m_level;
    for (const QString &text : list.strings()) {
        // Each text gets its own type, so one with Polish letters does not change how its
        // neighbours are stored.
        const Value item = textValue(text);
        NewLine(true);
        xml_print(R"(<Property Type="%d">)", static_cast<int>(item.type));
        ConvertValue(item);
        WriteElem("</Property>");
    }
    --m_level;
    // Puts the closing tag, which ConvertProperty() writes next, on a line of its own.
    NewLine(true);
}

void ObjectBinaryToXml::convertCollection(const platform::Collection &collection)
{
    ++m_level;
    NewLine(true);
    // The reader expects this single element between the property and its items. An empty
    // collection still writes it, and the reader then leaves the existing items alone.
    WriteElem("<Items>");

    ++m_level;
    for (int i = 0; i < collection.count(); ++i) {
        NewLine(true);
        WriteElem("<Item>");
        // No indent here, because each property line writes its own.
        NewLine(false);
        ++m_level;
        convertProperties(*collection.item(i), "");
        --m_level;
        WriteIndent();
        WriteElem("</Item>");
    }
    --m_level;

    NewLine(true);
    WriteElem("</Items>");
    --m_level;
    NewLine(true);
}

void ObjectBinaryToXml::WriteIndent() const
{
    for (int i = 0; i < m_level; ++i)
        WriteElem("   ");
}

void ObjectBinaryToXml::NewLine(bool indent) const
{
    xml_put('\n');
    if (indent)
        WriteIndent();
}

void ObjectBinaryToXml::WriteElem(const char *markup)
{
    xml_write(markup);
}

void ObjectBinaryToXml::WriteStr(QStringView text)
{
    // Object and component names come this way too, and the reader decodes them as Windows-1250.
    xml_txt(platform::toWindows1250(text).c_str());
}

void ObjectBinaryToXml::WriteWStr(QStringView text)
{
    xml_txt(text.toUtf8().constData());
}

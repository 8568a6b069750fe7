/*
 * Walks a parsed XML tree and sets the properties of objects that already exist. convert_object()
 * handles an element's properties, then its child objects; convert_property() passes each property
 * to applyPath(), which follows a dotted name to its owner and chooses between a list, an object
 * and a plain value. The helpers at the top return nothing when the stored type does not fit; for
 * a property this becomes a false result that convert_property() reports. The whole walk shares
 * m_stopped, which ends it once an error is left unhandled.
 */
#include "foundation/settings/settings_reader.h"

#include "foundation/settings/qv_config.h"
#include "foundation/settings/stored_property.h"
#include "foundation/settings/value_type.h"
#include "foundation/text/csv_buffer.h"
#include "foundation/text/number_text.h"
#include "foundation/xml/xml_getters.h"
#include "platform/core/collection.h"
#include "platform/core/string_list.h"
#include "platform/core/windows1250.h"

#include <QScopeGuard>

#include <utility>

namespace {

bool hasTag(const Xml_Tree_Node &element, const char *tag)
{
    return qstricmp(element.get_tag(), tag) == 0;
}

const char *rawText(const Xml_Tree_Node &element)
{
    // An element without text has a null value; callers get an empty string and need no check.
    return element.get_value() ? element.get_value() : "";
}

ValueType typeOf(const Xml_Tree_Node &element)
{
    const auto type = static_cast<ValueType>(get_int(&element, "Type", 0));
    if (type != ValueType::Identifier)
        return type;

    // An identifier spelt as one of these words stands for the constant itself: "true" becomes
    // True, so boolOf() accepts it and enumerationOf() does not.
    constexpr std::pair<const char *, ValueType> reserved[] = {
        {"True", ValueType::True}, {"False", ValueType::False}, {"Null", ValueType::Null}, {"nil", ValueType::Nil}};
    for (const auto &[word, meaning] : reserved) {
        if (qstricmp(rawText(element), word) == 0)
            return meaning;
    }
    return type;
}

// Each of these gives the element's value as one kind, or nothing when the element holds another kind.

std::optional<bool> boolOf(const Xml_Tree_Node &element)
{
    const ValueType type = typeOf(element);
    if (type != ValueType::True && type != ValueType::False)
        return std::nullopt;
    return type == ValueType::True;
}

std::optional<qint64> integerOf(const Xml_Tree_Node &element)
{
    switch (typeOf(element)) {
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
        return get_int(&element);
    case ValueType::Int64:
        // Text that cannot be scanned counts as 0, so the property is still set and nothing is
        // reported.
        return scan_int64(rawText(element)).value_or(0);
    default:
        return std::nullopt;
    }
}

/// An unsigned value is written as the signed one of the same bits.
std::optional<int> int32Of(const Xml_Tree_Node &element, bool isUnsigned)
{
    const std::optional<qint64> number = integerOf(element);
    // For a uint, both -16777208 and 4278190088 are accepted and give the same bits, 0xFF000008.
    // For an int the second is out of range, so it is refused rather than wrapped.
    if (number && (std::in_range<qint32>(*number) || (isUnsigned && std::in_range<quint32>(*number))))
        return static_cast<int>(*number);
    return std::nullopt;
}

std::optional<double> realOf(const Xml_Tree_Node &element)
{
    switch (typeOf(element)) {
    case ValueType::Extended:
    case ValueType::Double:
    case ValueType::Date:
        return get_double(&element);
    case ValueType::Single:
        // Rounded to float first, so that a double property gets exactly the value the float had.
        return static_cast<float>(get_double(&element));
    case ValueType::Currency:
        // Currency is a whole number of ten-thousandths: 12500 gives 1.25.
        return get_double(&element) / 10000;
    default:
        // Whole numbers suit a real property as well: 5 is read as 5.0.
        return integerOf(element);
    }
}

std::optional<QString> textOf(const Xml_Tree_Node &element)
{
    switch (typeOf(element)) {
    case ValueType::String:
    case ValueType::LongString:
    case ValueType::Utf8String:
        // The type decides how the bytes are decoded: Windows-1250 for these three, UTF-8 for
        // WideString. This mirrors WriteStr() and WriteWStr() in the writer.
        return platform::fromWindows1250(rawText(element));
    case ValueType::WideString:
        return QString::fromUtf8(rawText(element));
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> narrowTextOf(const Xml_Tree_Node &element)
{
    const std::optional<QString> text = textOf(element);
    // The detour through QString lets a WideString, stored as UTF-8, arrive as Windows-1250 bytes
    // too.
    return text ? std::optional(QByteArray::fromStdString(platform::toWindows1250(*text))) : std::nullopt;
}

std::optional<int> memberValue(const QMetaEnum &members, const char *name)
{
    // Compares without regard to case, which QMetaEnum::keyToValue() does not do.
    for (int i = 0; i < members.keyCount(); ++i) {
        if (qstricmp(members.key(i), name) == 0)
            return members.value(i);
    }
    return std::nullopt;
}

std::optional<int> enumerationOf(const Xml_Tree_Node &element, const QMetaEnum &members)
{
    // typeOf() has already taken out True, False, Null and nil, so an enumeration member with such
    // a name could not be read.
    return typeOf(element) == ValueType::Identifier ? memberValue(members, rawText(element)) : std::nullopt;
}

std::optional<int> setOf(const Xml_Tree_Node &element, const QMetaEnum &members)
{
    if (typeOf(element) != ValueType::Set)
        return std::nullopt;

    // "fsBold, fsItalic" is split at the comma, trimmed, and joined from 1 and 2 into 3. Blank
    // names add no bits, so an empty text gives the empty set.
    Csv_Buffer names(',', false);
    names.copy_into_buffer(rawText(element));
    int set = 0;
    for (std::size_t i = 0; i < names.count(); ++i) {
        const QByteArray name = QByteArray(names.Col(i)).trimmed();
        const std::optional<int> bits = name.isEmpty() ? 0 : memberValue(members, name);
        // One unknown name refuses the whole set, and the property keeps its former value.
        if (!bits)
            return std::nullopt;
        set |= *bits;
    }
    return set;
}

// Sets the property only when there is a value; the result tells the caller whether the element
// fitted.
template <class Stored, class Read>
bool store(const StoredProperty &property, const std::optional<Read> &value)
{
    if (value)
        property.set(static_cast<Stored>(*value));
    return value.has_value();
}

bool storeOrdinal(const StoredProperty &property, std::optional<int> value)
{
    if (value)
        property.setOrdinal(*value);
    return value.has_value();
}

bool applyValue(const Xml_Tree_Node &element, const StoredProperty &property)
{
    using Kind = StoredProperty::Kind;
    switch (property.kind()) {
    case Kind::Bool:
        return store<bool>(property, boolOf(element));
    case Kind::Int:
    case Kind::UInt:
        return storeOrdinal(property, int32Of(element, property.kind() == Kind::UInt));
    case Kind::Int64:
        return store<qint64>(property, integerOf(element));
    case Kind::Float:
        return store<float>(property, realOf(element));
    case Kind::Double:
        return store<double>(property, realOf(element));
    case Kind::WideText:
        return store<QString>(property, textOf(element));
    case Kind::NarrowText:
        return store<QByteArray>(property, narrowTextOf(element));
    case Kind::Enumeration:
        return storeOrdinal(property, enumerationOf(element, property.meta().enumerator()));
    case Kind::Set:
        return storeOrdinal(property, setOf(element, property.meta().enumerator()));
    default:
        return false;
    }
}

bool applyList(const Xml_Tree_Node &element, platform::StringList &list)
{
    if (typeOf(element) != ValueType::List)
        return false;

    // The texts are gathered first and then replace the old ones together. An item that is not a
    // text is skipped without a report, and an element without items empties the list.
    QStringList texts;
    for (const Xml_Tree_Node *item = element.first_element(); item; item = item->next_element()) {
        if (const std::optional<QString> text = textOf(*item))
            texts.append(*text);
    }
    list.setStrings(texts);
    return true;
}

} // namespace

SettingsReader::SettingsReader(ErrorHandler onError)
    : m_onError(std::move(onError))
{
}

void SettingsReader::read(const Xml_Tree_Node &top, QObject &root)
{
    // applyObject() looks up components from this root, and clearing m_stopped lets one reader be
    // used again after a failed document.
    m_root = &root;
    m_stopped = false;
    try {
        convert_object(top, root);
    } catch (const std::exception &) {
        // Exceptions from setters are already caught in convert_property(); this catches what
        // escapes it, such as one thrown by the error handler.
        m_stopped = true;
    }
}

void SettingsReader::convert_object(const Xml_Tree_Node &element, QObject &object)
{
    object.setObjectName(platform::fromWindows1250(element.get_attrib_value("Name")));

    // Properties get a pass of their own, so they are set before any child object wherever they
    // stand in the document.
    for (const Xml_Tree_Node *child = element.first_element(); child; child = child->next_element()) {
        if (hasTag(*child, "Property"))
            convert_property(*child, object);
    }
    // The document does not record classes, so a child is filled only when it exists already.
    for (const Xml_Tree_Node *child = element.first_element(); child; child = child->next_element()) {
        const QString name = platform::fromWindows1250(child->get_attrib_value("Name"));
        // A nameless element is passed over, since findChild() with a null name would match any
        // child.
        if (m_stopped || !hasTag(*child, "Object") || name.isEmpty())
            continue;
        if (auto *component = object.findChild<QV_config *>(name, Qt::FindDirectChildrenOnly))
            convert_object(*child, *component);
    }
}

void SettingsReader::convert_property(const Xml_Tree_Node &element, QObject &object)
{
    const char *path = element.get_attrib_value("Name");
    const ValueType type = typeOf(element);
    // These are passed over silently, unlike a value that does not fit, which is reported below.
    if (m_stopped || !path || type == ValueType::Binary || type > ValueType::Double)
        return;

    std::string reason = "no such property, or a value of another kind";
    try {
        if (applyPath(element, object, path))
            return;
    } catch (const std::exception &refusal) {
        // A setter may refuse a value by throwing; its message then replaces the general reason.
        reason = refusal.what();
    }
    bool handled = false;
    m_onError(std::string(path) + ": " + reason, handled);
    // An earlier stop is kept even when this error is handled.
    m_stopped = m_stopped || !handled;
}

bool SettingsReader::applyPath(const Xml_Tree_Node &element, QObject &object, std::string_view path)
{
    QObject *owner = &object;
    // For "FontTitle.Size" the first step finds the FontTitle property and makes its object the
    // owner, leaving "Size". A step that is unknown, not an object or null makes the whole path
    // fail.
    for (std::size_t point = path.find('.'); point != std::string_view::npos; point = path.find('.')) {
        const std::optional<StoredProperty> outer = StoredProperty::find(*owner, path.substr(0, point));
        owner = outer && outer->kind() == StoredProperty::Kind::Object ? outer->get<QObject *>() : nullptr;
        if (!owner)
            return false;
        path.remove_prefix(point + 1);
    }

    // "Strings" is not looked up as a property: it is the fixed last step that the writer adds to
    // the path of a list.
    if (auto *list = qobject_cast<platform::StringList *>(owner))
        return qstrnicmp(path.data(), std::ssize(path), "Strings") == 0 && applyList(element, *list);
    const std::optional<StoredProperty> property = StoredProperty::find(*owner, path);
    if (!property)
        return false;
    // Tested before isWritable(), because an object is filled through its pointer and needs no
    // WRITE.
    if (property->kind() == StoredProperty::Kind::Object)
        return applyObject(element, *property);
    return property->meta().isWritable() && applyValue(element, *property);
}

bool SettingsReader::applyObject(const Xml_Tree_Node &element, const StoredProperty &property)
{
    const ValueType type = typeOf(element);
    if (type == ValueType::Collection) {
        auto *collection = qobject_cast<platform::Collection *>(property.get<QObject *>());
        if (collection)
            applyItems(element.first_element(), *collection);
        return collection != nullptr;
    }

    // Only a reference to a component is ever pointed elsewhere; other objects are owned.
    const QMetaObject *referred = property.meta().metaType().metaObject();
    if (!referred->inherits(&QV_config::staticMetaObject) || !property.meta().isWritable())
        return false;
    QObject *component = nullptr;
    // The text is the component's object name, sought at any depth below the root. The cast gives
    // null when the component found is not of the property's class.
    if (type == ValueType::Identifier && *rawText(element))
        component = referred->cast(m_root->findChild<QV_config *>(platform::fromWindows1250(rawText(element))));
    // Nil clears the reference on purpose, while a name that is not found leaves it as it was and
    // is reported.
    if (!component && type != ValueType::Nil)
        return false;
    property.set(component);
    return true;
}

void SettingsReader::applyItems(const Xml_Tree_Node *items, platform::Collection &collection)
{
    // A document without items leaves those that the constructor made.
    if (!items || !items->first_element())
        return;

    collection.beginUpdate();
    // Ends the update even if reading an item throws.
    const auto end = qScopeGuard([&] { collection.endUpdate(); });
    // Stored items replace the present ones; the two are not merged.
    collection.clear();
    for (const Xml_Tree_Node *item = items->first_element(); item && !m_stopped; item = item->next_element()) {
        // A new item starts with its constructor's values, which stand for whatever the document
        // leaves out.
        platform::CollectionItem *added = collection.add();
        for (const Xml_Tree_Node *child = item->first_element(); child; child = child->next_element())
            convert_property(*child, *added);
    }
}

/*
 * Reads and writes the Qt properties of an object in their own C++ types and copies them between
 * objects. Access goes through one metacall on a raw pointer, so the type a caller asks for must
 * agree with kind(). Copying pairs properties by name and type and picks the accessor from the
 * kind. Objects held in properties and items of collections lead back into the same copy, so it
 * descends through what the source holds. A StoredProperty keeps a plain pointer to its object and
 * must not outlive it.
 */
#include "foundation/settings/stored_property.h"

#include "foundation/settings/qv_config.h"
#include "platform/core/collection.h"
#include "platform/core/string_list.h"

#include <QScopeGuard>

#include <bit>

StoredProperty::StoredProperty(QObject &object, const QMetaProperty &meta)
    : m_object(&object)
    , m_meta(meta)
{
}

std::vector<StoredProperty> StoredProperty::allOf(QObject &object)
{
    std::vector<StoredProperty> properties;
    const QMetaObject *type = object.metaObject();
    // Property indexes run on from base to derived class, so starting at QObject's own count skips
    // exactly what QObject declares.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i)
        properties.push_back({object, type->property(i)});
    return properties;
}

std::optional<StoredProperty> StoredProperty::find(QObject &object, std::string_view name)
{
    for (const StoredProperty &property : allOf(object)) {
        // The given name needs no terminator because its length is passed. The whole name has to
        // match: "Col" does not find "Color".
        if (qstrnicmp(name.data(), std::ssize(name), property.m_meta.name()) == 0)
            return property;
    }
    return std::nullopt;
}

StoredProperty::Kind StoredProperty::kind() const
{
    // Comes before the switch because an enumeration has a type id of its own and would end up as
    // Unsupported.
    if (m_meta.isEnumType())
        return m_meta.isFlagType() ? Kind::Set : Kind::Enumeration;
    if (m_meta.metaType().flags() & QMetaType::PointerToQObject)
        return Kind::Object;

    switch (m_meta.typeId()) {
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::Int:
        return Kind::Int;
    case QMetaType::UInt:
        return Kind::UInt;
    case QMetaType::LongLong:
        return Kind::Int64;
    case QMetaType::Float:
        return Kind::Float;
    case QMetaType::Double:
        return Kind::Double;
    case QMetaType::QString:
        return Kind::WideText;
    case QMetaType::QByteArray:
        return Kind::NarrowText;
    default:
        return Kind::Unsupported;
    }
}

// Ordinals come in every width; all of them sit at the start of a 64-bit word.
static_assert(std::endian::native == std::endian::little);

// get() starts from a zeroed 64-bit word and the property fills only its own low bytes, so a bool
// gives 0 or 1. The cast keeps the low 32 bits: an int of -1 reads as 0xFFFFFFFF and becomes -1
// again, and an unsigned value above INT_MAX comes out negative.
int StoredProperty::ordinal() const
{
    return static_cast<int>(get<qint64>());
}

void StoredProperty::setOrdinal(int value) const
{
    // The property takes as many low bytes of the word as its type is wide, so one call serves
    // every ordinal kind.
    set<qint64>(value);
}

bool StoredProperty::isDefault() const
{
    const QMetaObject *type = m_object->metaObject();
    // The default is declared as class info under "default:" and the property's name. "nodefault"
    // there keeps any value in the file, even zero or an empty text.
    const int index = type->indexOfClassInfo("default:" + QByteArray(m_meta.name()));
    const QByteArray declared = index < 0 ? "" : type->classInfo(index).value();
    if (declared == "nodefault")
        return false;

    switch (kind()) {
    case Kind::Int64:
        return get<qint64>() == 0;
    case Kind::Float:
        return get<float>() == 0;
    case Kind::Double:
        return get<double>() == 0;
    case Kind::WideText:
        return get<QString>().isEmpty();
    case Kind::NarrowText:
        return get<QByteArray>().isEmpty();
    case Kind::Object:
    case Kind::Unsupported:
        return false;
    default:
        // An ordinal with no declared default is never a default, not even 0. Neither is one whose
        // declaration cannot be read, since an empty optional equals no number.
        return index >= 0 && ordinalOf(declared) == ordinal();
    }
}

// The slots follow Qt's convention for property calls: the value first, the status third, the
// flags fourth. The status is not examined, so a read that the object does not handle leaves get()
// with its zeroed value.
void StoredProperty::access(QMetaObject::Call call, void *value) const
{
    int status = -1;
    int flags = 0;
    void *arguments[] = {value, nullptr, &status, &flags};
    QMetaObject::metacall(m_object, call, m_meta.propertyIndex(), arguments);
}

/// "true", "false", a number in C notation, or identifiers joined by '|'.
std::optional<int> StoredProperty::ordinalOf(const QByteArray &text) const
{
    if (text == "true")
        return 1;
    if (text == "false" || text.isEmpty())
        return 0;

    bool ok = false;
    // Base 0 accepts "16" and "0x10" alike. The cast wraps as ordinal() does: "4294967295" becomes
    // -1, which is also what an unsigned property holding that number reports.
    const int value =
        m_meta.isEnumType() ? m_meta.enumerator().keysToValue(text, &ok) : static_cast<int>(text.toLongLong(&ok, 0));
    return ok ? std::optional(value) : std::nullopt;
}

namespace {

// Contents are copied when both sides have an object and the source is not a QV_config. Otherwise
// the pointer itself is passed on, but only where the destination is empty or holds a QV_config;
// any other object stays as it is, even when the source is null.
void assignObject(const StoredProperty &to, const StoredProperty &from)
{
    auto *owned = to.get<QObject *>();
    auto *source = from.get<QObject *>();
    if (owned && source && !qobject_cast<QV_config *>(source))
        assign_properties(*owned, *source);
    else if (!owned || qobject_cast<QV_config *>(owned))
        to.set(source);
}

void assignValue(const StoredProperty &to, const StoredProperty &from)
{
    using enum StoredProperty::Kind;
    // The kind of the source decides for both sides, as assign_properties() lets through only
    // pairs of the same type name.
    switch (from.kind()) {
    case Int64:
        return to.set(from.get<qint64>());
    case Float:
        return to.set(from.get<float>());
    case Double:
        return to.set(from.get<double>());
    case WideText:
        return to.set(from.get<QString>());
    case NarrowText:
        return to.set(from.get<QByteArray>());
    case Object:
        return assignObject(to, from);
    case Unsupported:
        return;
    default:
        return to.setOrdinal(from.ordinal());
    }
}

void assignItems(platform::Collection &destination, const platform::Collection &source)
{
    destination.beginUpdate();
    // Closes the update on every way out, including an exception while an item is being copied.
    const auto end = qScopeGuard([&] { destination.endUpdate(); });
    destination.clear();
    for (int i = 0; i < source.count(); ++i)
        assign_properties(*destination.add(), *source.item(i));
}

} // namespace

void assign_properties(QObject &destination, const QObject &source)
{
    // Without this a collection assigned to itself would be cleared before its items were read.
    if (&destination == &source)
        return;

    auto *list = qobject_cast<platform::StringList *>(&destination);
    if (const auto *sourceList = qobject_cast<const platform::StringList *>(&source); list && sourceList)
        list->assign(*sourceList);
    auto *items = qobject_cast<platform::Collection *>(&destination);
    if (const auto *sourceItems = qobject_cast<const platform::Collection *>(&source); items && sourceItems)
        assignItems(*items, *sourceItems);

    // The meta-object reads through a mutable pointer.
    for (const StoredProperty &from : StoredProperty::allOf(const_cast<QObject &>(source))) {
        // A property that the destination lacks, or has under another type, is skipped, so objects
        // of different classes exchange what they share.
        const std::optional<StoredProperty> to = StoredProperty::find(destination, from.meta().name());
        if (to && qstrcmp(to->meta().typeName(), from.meta().typeName()) == 0)
            assignValue(*to, from);
    }
}

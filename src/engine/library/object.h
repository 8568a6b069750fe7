#pragma once

#include "engine/xml/interface.h"
#include "foundation/text/guid.h"
#include "platform/core/date_time.h"

#include <memory>

namespace library {

/// Something with an identity that is stored as a whole XML document.
class Object : public virtual xml::Interface {
public:
    Object() = default;
    Q_DISABLE_COPY_MOVE(Object)

    /// A new, empty object of the same class.
    virtual std::unique_ptr<Object> create() const = 0;

    /// The name and the GUID.
    void copyFrom(const Object &other);
    void reset();
    void changeGuid() { guid = qv::Guid::create(); }
    QString getGuidString() const { return guid.toString(); }

    /// False for any failure, a document of another kind included; the object may then be partly read. A file also
    /// gives its time as `date`.
    [[nodiscard]] bool loadFromFile(const QString &path);
    [[nodiscard]] bool loadFromStream(const QByteArray &stream);

    /// False for any failure, whose reason goes to `error`; the target then keeps its old content.
    [[nodiscard]] bool saveToFile(const QString &path, QString *error = nullptr) const;
    [[nodiscard]] bool saveToStream(QByteArray &stream, QString *error = nullptr) const;
    /// The root element, still empty.
    xml::Element createDocumentToSave() const;

    QString name;
    qv::Guid guid = qv::Guid::create();
    platform::DateTime date = platform::now(); ///< 0 means none
    bool inGroup = false;                      ///< a member of some group of the library
};

} // namespace library

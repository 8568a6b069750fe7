// The base of every settings object: its Q_PROPERTYs live in one XML file.
//
//     class Options : public QV_config {
//         Q_OBJECT
//         Q_PROPERTY(bool highlight MEMBER highlight)
//         Q_CLASSINFO("default:highlight", "true")
//         ...
//     };
//     Persistent<Options> options(path); // read now, written when it goes
//
// A property is a bool, int, uint, qint64, float, double, QString, QByteArray (Windows-1250 text), a Q_ENUM or Q_FLAG,
// or a pointer to a platform::StringList, a platform::Collection or any other QObject with such properties. Objects
// are filled in place, so their properties need no WRITE. A Q_FLAG needs accessors: moc cannot make it a MEMBER.
//
// A value equal to its "default:<name>" stays out of the file; so do an empty text and a real or 64-bit zero, unless
// the default is given as "nodefault". The constructor must set what is declared.
#pragma once

#include "platform/core/event.h"

#include <QObject>

#include <concepts>
#include <string_view>

class QvBuff;
class Xml_Tree_Node;

class QV_config : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 Tag MEMBER Tag)

public:
    /// Reads nothing yet: see Persistent.
    explicit QV_config(QString fileName = {});

    /// Stored with the root element.
    QString Name() const { return objectName(); }
    void setName(const QString &name) { setObjectName(name); }

    /// A path that is not empty replaces FileName. Loading changes only what the document names and reports nothing.
    void load_config(const QString &path = {});
    void load_config(const QvBuff *buffer);
    /// Creates missing folders. When it fails, saved_ok is false and the old file is untouched.
    void save_config(const QString &path = {});
    void save_config(QvBuff *buffer);

    qint64 Tag = 0;
    /// Empty for an object without a file.
    QString FileName;
    bool saved_ok = true;

protected:
    virtual void read_config(const Xml_Tree_Node *top);
    /// Writes to the XML writer's current output, indented from the given level.
    virtual void write_config(int level);
    /// Follows every load that found a document, even a damaged one.
    virtual void AfterLoadConfig() {}
    /// Told of each property that is unknown or does not fit. Reading goes on when it is handled, as it is by default.
    virtual void reader_error(std::string_view message, bool &handled);

    void AfterConstruction() { load_config(); }
    void BeforeDestruction() { save_config(); }
};

/// A settings object that is read when constructed and written when destroyed. QV_config cannot do that itself: in its
/// constructor and destructor the derived class's properties do not exist.
template <std::derived_from<QV_config> Config>
class Persistent final : public Config {
public:
    template <class... Arguments>
    explicit Persistent(Arguments &&...arguments)
        : Config(std::forward<Arguments>(arguments)...)
    {
        this->AfterConstruction();
    }

    ~Persistent() override
    {
        platform::guarded([this] { this->BeforeDestruction(); });
    }
};

#pragma once

#include "engine/xml/interface.h"
#include "foundation/text/guid.h"

#include <map>
#include <set>

namespace library {

template <class Item>
class Groups;

/// A group of library items. Its name and members are changed through Groups.
template <class Item>
class Group final : public xml::Interface {
public:
    explicit Group(QString name = {})
        : m_name(std::move(name))
    {
    }

    const QString &name() const { return m_name; }
    /// The items belong to the library.
    const std::map<qv::Guid, Item *> &members() const { return m_members; }

    /// A GUID that cannot be read is skipped.
    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;
    QString getTagName() const override { return "Group"; }

    bool expanded = true; ///< in the library window

private:
    friend class Groups<Item>;

    void add(Item &item);
    bool holds(const Item &item) const;
    void remove(const Item &item);

    QString m_name;
    std::map<qv::Guid, Item *> m_members;
    std::set<qv::Guid> m_listed; ///< what the file lists: the members, and items that could not be loaded
};

} // namespace library

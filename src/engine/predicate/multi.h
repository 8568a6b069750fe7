#pragma once

#include "engine/predicate/predicate.h"

#include <memory>
#include <vector>

namespace predicate {

/// A predicate that owns a list of others, none of them null. An index out of range changes nothing, and a predicate
/// that is refused stays with the caller.
class Multi : public Predicate {
public:
    void copyFrom(const Multi &other);
    void reset();

    int getCount() const { return static_cast<int>(m_children.size()); }
    /// Null for an index out of range.
    const Predicate *getPredicate(int index) const;
    Predicate *getPredicate(int index);

    void add(std::unique_ptr<Predicate> child);
    /// Before the index; the count appends.
    void insert(int index, std::unique_ptr<Predicate> &&child);
    /// The new child takes the old one's colour and, when both are composites, its children.
    void replace(int index, std::unique_ptr<Predicate> &&child);
    void remove(int index);
    /// Hands the child over to the caller.
    [[nodiscard]] std::unique_ptr<Predicate> erase(int index);
    void swap(int first, int second);
    void clear() { m_children.clear(); }

    /// Colours every direct child; false when there is none.
    bool setColor(objects::Argb value);
    /// The colour of the last active, coloured child that matches the object.
    objects::Argb getObjectColor(viewer::ObjectId id) const;

    bool isActive(bool onlySelf) const override;

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

protected:
    const std::vector<std::unique_ptr<Predicate>> &children() const { return m_children; }

private:
    bool isValidIndex(int index) const { return index >= 0 && index < getCount(); }

    std::vector<std::unique_ptr<Predicate>> m_children;
};

} // namespace predicate

#pragma once

#include "engine/objects/object_id.h"
#include "engine/predicate/color.h"
#include "engine/predicate/enums.h"

namespace predicate {

struct MatchResult {
    bool matched = false;
    bool withChildren = false; ///< the children of a matched object belong to the result too

    bool operator==(const MatchResult &) const = default;
};

/// A test of one model object. On its own it is the placeholder for a rule that the user has not chosen yet.
/// Predicates are copied with copyFrom(), or with create() where the class is not known.
class Predicate : public virtual xml::Interface {
public:
    Predicate() = default;
    Q_DISABLE_COPY_MOVE(Predicate)

    /// The flags and the colour.
    void copyFrom(const Predicate &other);
    void reset();

    virtual Type getType() const { return Type::None; }

    /// With `onlySelf` the predicate's own switch; without, also whether it holds anything to test.
    virtual bool isActive(bool onlySelf) const;
    void setActive(bool active) { m_active = active; }

    /// Looks at neither the predicate's own switch nor its negation: those are for the caller.
    MatchResult evaluate(viewer::ObjectId id) const { return matchObject(id); }
    virtual MatchResult matchObject(viewer::ObjectId id) const;

    /// Counts only on the predicate handed to objects::Info, which then answers the complement.
    bool getNegation() const { return m_negation; }
    void setNegation(bool negation) { m_negation = negation; }

    bool getWithChildren() const { return m_withChildren; }
    void setWithChildren(bool withChildren) { m_withChildren = withChildren; }

    bool hasColor() const { return !color.isDefault(); }

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;
    QString getTagName() const override;
    bool needSave() const override { return getType() != Type::None; }

    Color color;

protected:
    MatchResult resultOf(bool matched) const { return {matched, m_withChildren}; }

private:
    bool m_active = true;
    bool m_negation = false;
    bool m_withChildren = false;
};

} // namespace predicate

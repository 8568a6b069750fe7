#pragma once

#include "engine/library/object.h"
#include "engine/predicate/bool.h"
#include "engine/predicate/list.h"

namespace predicate {

/// The definition of a group: rules (mode Custom) or a list of objects (mode List). It keeps both in either mode.
class Selector final : public Predicate, public library::Object {
public:
    explicit Selector(Mode mode = Mode::Custom)
        : mode(mode)
    {
    }

    std::unique_ptr<library::Object> create() const override;

    /// Takes over the name and the GUID too.
    void copyFrom(const Selector &other, bool withList);
    /// Also empties the name and makes a new GUID.
    void reset(bool setCustom, bool clearList);

    Type getType() const override { return Type::Selector; }
    /// By the rules, whatever the mode: `include` matches and `exclude` does not.
    MatchResult matchObject(viewer::ObjectId id) const override;

    /// The colours of `include` in mode Custom, where single objects cannot be coloured; otherwise those of `list`.
    bool setColor(objects::Argb value);
    objects::Argb getObjectColor(viewer::ObjectId id) const;
    bool setObjectColor(viewer::ObjectId id, objects::Argb value);

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;

    Mode mode;
    Include include;
    Exclude exclude;
    List list;
};

} // namespace predicate

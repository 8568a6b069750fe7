#pragma once

#include "engine/objects/argb.h"
#include "engine/xml/interface.h"

namespace predicate {

/// The colour that a predicate gives the objects it matches.
class Color final : public xml::Interface {
public:
    explicit Color(objects::Argb value = objects::NoColor, bool withChildren = false)
        : value(value)
        , withChildren(withChildren)
    {
    }

    bool isDefault() const { return value == objects::NoColor; }
    void reset() { *this = Color(); }

    void read(const xml::Element &element) override;
    void write(xml::Element &element) const override;
    QString getTagName() const override;
    bool needSave() const override { return !isDefault() || withChildren; }

    objects::Argb value;
    bool withChildren; ///< descendants without a colour of their own inherit this one
};

} // namespace predicate

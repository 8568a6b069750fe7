#pragma once

#include <QString>

namespace platform {
class XmlElement;
}

namespace xml {

using Element = platform::XmlElement;

/// Something that is stored as one XML element.
class Interface {
public:
    virtual ~Interface() = default;

    /// What the element does not mention stays as it is. Throws platform::Error for a text that cannot be converted,
    /// and the object may then be partly read.
    virtual void read(const Element &element) = 0;
    virtual void write(Element &element) const = 0;
    virtual QString getTagName() const = 0;
    virtual bool needSave() const { return true; }

    /// Reads the first child named getTagName(), if there is one.
    void readAsChild(const Element &parent);
    /// Appends a new child, if needSave().
    void writeAsChild(Element &parent) const;

protected:
    Interface() = default;
    Interface(const Interface &) = default;
    Interface &operator=(const Interface &) = default;
};

} // namespace xml

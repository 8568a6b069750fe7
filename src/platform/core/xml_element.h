#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform {

/// An XML element with everything below it; the root element stands for the document. Attributes and children keep
/// their order, and names are compared exactly. An element holds children or a text, never both.
class XmlElement {
public:
    /// Deeper documents are neither read nor written, so code may walk a tree by recursion.
    static constexpr int maxDepth = 256;

    explicit XmlElement(QString name);

    /// Throws Error for a document that is not well-formed, is nested too deeply or declares entities.
    static XmlElement parse(const QByteArray &document);
    /// The document in UTF-8, without indentation. Throws Error for whatever parse() would not give back: too deep a
    /// nesting, or a character that XML cannot hold.
    QByteArray toDocument() const;

    const QString &name() const { return m_name; }

    /// Exactly as written, blanks included. Text beside child elements is dropped.
    const QString &text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }

    /// Null when there is none.
    const QString *attribute(QStringView name) const;
    void setAttribute(const QString &name, QString value);

    const std::vector<XmlElement> &children() const { return m_children; }
    /// The first of that name, or null.
    const XmlElement *findChild(QStringView name) const;
    XmlElement *findChild(QStringView name);
    /// The reference is valid until this element gets another child.
    XmlElement &addChild(QString name);
    void reserveChildren(std::size_t additional) { m_children.reserve(m_children.size() + additional); }

private:
    class Writer;

    struct Attribute {
        QString name;
        QString value;
    };

    QString m_name;
    QString m_text;
    std::vector<Attribute> m_attributes;
    std::vector<XmlElement> m_children;
};

} // namespace platform

#include "platform/core/xml_element.h"

#include "platform/core/error.h"
#include "platform/core/format.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr char16_t tooDeep[] = u"The XML elements are nested too deeply.";

/// Lets equal names share one text: a long list has a million elements but only two names.
class NamePool {
public:
    QString share(QStringView name)
    {
        if (const auto known = std::ranges::find(m_names, name); known != m_names.end())
            return *known;
        // The 33rd distinct name empties the pool, which keeps the linear search short. Names
        // handed out earlier live on, since each QString shares ownership of its text.
        if (m_names.size() == capacity)
            m_names.clear();
        return m_names.emplace_back(name.toString());
    }

private:
    static constexpr std::size_t capacity = 32;
    std::vector<QString> m_names;
};

bool isXmlCharacter(QChar unit)
{
    // Both halves of a surrogate pair pass here; whether they are properly paired is left to
    // isValidUtf16() in checked().
    return unit >= u' ' ? unit.unicode() < 0xFFFE : unit == u'\t' || unit == u'\n' || unit == u'\r';
}

/// QXmlStreamWriter would silently drop the offending character.
const QString &checked(const QString &text)
{
    if (!std::ranges::all_of(text, isXmlCharacter) || !text.isValidUtf16())
        throw Error(format(u"The text \"%s\" holds a character that cannot be stored in XML.", text));
    return text;
}

} // namespace

class XmlElement::Writer : public QXmlStreamWriter {
public:
    using QXmlStreamWriter::QXmlStreamWriter;

    void writeElement(const XmlElement &element, int depth)
    {
        if (depth > maxDepth)
            throw Error(QString::fromUtf16(tooDeep));
        writeStartElement(element.m_name);
        for (const auto &[name, value] : element.m_attributes)
            writeAttribute(name, checked(value));
        for (const XmlElement &child : element.m_children)
            writeElement(child, depth + 1);
        // A text set on an element that also has children is left out, just as parse() drops it.
        if (element.m_children.empty() && !element.m_text.isEmpty())
            writeText(checked(element.m_text));
        writeEndElement();
    }

private:
    /// writeCharacters() leaves a carriage return raw, and that is read back as a line feed.
    void writeText(const QString &text)
    {
        // Each pass writes the piece before a carriage return and then the return as a character
        // reference: "a\rb" becomes "a&#13;b". The rest follows after the loop.
        qsizetype start = 0;
        for (qsizetype end = 0; (end = text.indexOf(u'\r', start)) >= 0; start = end + 1) {
            writeCharacters(text.mid(start, end - start));
            writeEntityReference("#13");
        }
        writeCharacters(text.mid(start));
    }
};

XmlElement::XmlElement(QString name)
    : m_name(std::move(name))
{
}

XmlElement XmlElement::parse(const QByteArray &document)
{
    // From a device the reader decodes piece by piece; from an array, all at once.
    QBuffer input;
    input.setData(document);
    input.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&input);
    // Prefixed names stay as written, and xmlns declarations arrive as ordinary attributes, so
    // they are kept in the tree.
    reader.setNamespaceProcessing(false);

    // A nameless holder above the root, so that the root is added like any other child.
    XmlElement top{QString()};
    // The path from the holder to the innermost open element. Its pointers survive the growth of
    // the child vectors because a child is added only to the last element of the path: the
    // siblings that may move then are closed and no longer on it.
    std::vector<XmlElement *> open{&top};
    NamePool names;
    while (!reader.atEnd()) {
        XmlElement &current = *open.back();
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The holder counts too, so the size equals the depth of the element about to open: 1
            // for the root, while 257 is refused.
            if (open.size() > maxDepth) {
                reader.raiseError(QString::fromUtf16(tooDeep));
                break;
            }
            // Text before the first child goes here and text after it is skipped below: of
            // "<a>x<b/>y</a>" only the element b remains in a.
            current.m_text.clear();
            open.push_back(&current.addChild(names.share(reader.qualifiedName())));
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                open.back()->m_attributes.push_back(
                    {names.share(attribute.qualifiedName()), attribute.value().toString()});
            break;
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // One text may arrive in several pieces, hence the appending.
            if (current.m_children.empty())
                current.m_text += reader.text();
            break;
        case QXmlStreamReader::DTD:
            // Qt limits each expansion, but not how often an entity is used.
            if (!reader.entityDeclarations().isEmpty())
                reader.raiseError("Entity declarations are not allowed.");
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || top.m_children.empty()) {
        throw Error(format(u"XML error in line %d, column %d: %s", reader.lineNumber(), reader.columnNumber(),
                           reader.errorString()));
    }
    return std::move(top.m_children.front());
}

QByteArray XmlElement::toDocument() const
{
    QByteArray document;
    Writer writer(&document);
    writer.writeStartDocument();
    writer.writeElement(*this, 1);
    writer.writeEndDocument();
    if (writer.hasError())
        throw Error("The XML document could not be written.");
    return document;
}

const QString *XmlElement::attribute(QStringView name) const
{
    const auto found = std::ranges::find(m_attributes, name, &Attribute::name);
    return found == m_attributes.end() ? nullptr : &found->value;
}

void XmlElement::setAttribute(const QString &name, QString value)
{
    const auto found = std::ranges::find(m_attributes, name, &Attribute::name);
    if (found == m_attributes.end())
        m_attributes.push_back({name, std::move(value)});
    else
        found->value = std::move(value);
}

const XmlElement *XmlElement::findChild(QStringView name) const
{
    const auto found = std::ranges::find(m_children, name, &XmlElement::m_name);
    return found == m_children.end() ? nullptr : &*found;
}

XmlElement *XmlElement::findChild(QStringView name)
{
    // as_const() picks the const overload; without it the function would call itself without end.
    return const_cast<XmlElement *>(std::as_const(*this).findChild(name));
}

XmlElement &XmlElement::addChild(QString name)
{
    return m_children.emplace_back(std::move(name));
}

} // namespace platform

/*
 * Stores objects as whole XML documents and manages their identity. The file calls go through the
 * stream calls: loading parses the bytes, checks the root's tag and passes the root to read(),
 * while saving has write() fill a fresh root before the target is touched. A platform::Error on
 * either path ends as false.
 */
#include "engine/library/object.h"

#include "platform/core/error.h"
#include "platform/core/os.h"
#include "platform/core/xml_element.h"

#include <QFile>

namespace library {

// `date` and `inGroup` keep the values this object had.
void Object::copyFrom(const Object &other)
{
    name = other.name;
    guid = other.guid;
}

void Object::reset()
{
    name.clear();
    changeGuid();
    date = platform::now();
    inGroup = false;
}

bool Object::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !loadFromStream(file.readAll()))
        return false;
    // Set after the document is read, so the file's time wins over a date that read() may have
    // set.
    date = platform::toDateTime(file.fileTime(QFile::FileModificationTime));
    return true;
}

bool Object::loadFromStream(const QByteArray &stream)
{
    try {
        // Any other document would read as an object with nothing set.
        const xml::Element root = xml::Element::parse(stream);
        if (root.name() != getTagName())
            return false;
        read(root);
        return true;
    } catch (const platform::Error &) {
        return false;
    }
}

bool Object::saveToFile(const QString &path, QString *error) const
{
    QByteArray document;
    return saveToStream(document, error) && platform::replaceFile(path, document, error);
}

bool Object::saveToStream(QByteArray &stream, QString *error) const
{
    try {
        xml::Element root = createDocumentToSave();
        write(root);
        stream = root.toDocument();
        return true;
    } catch (const platform::Error &failure) {
        if (error)
            *error = platform::messageOf(failure);
        return false;
    }
}

xml::Element Object::createDocumentToSave() const
{
    return xml::Element(getTagName());
}

} // namespace library

#include "engine/model/selectors_file.h"

#include "engine/text/text_source.h"
#include "engine/xml/value_forms.h"
#include "platform/core/format.h"
#include "platform/core/os.h"

#include <QFileInfo>

namespace {

constexpr std::uint32_t formatVersion = 1;

/// A document without its language still has to say what went wrong.
QString message(const char *key)
{
    const QString text = engine::getText(key);
    return text.isEmpty() ? key : text;
}

} // namespace

SelectorsFile::SelectorsFile(const QString &path)
{
    if (tryOpenFile(path, /*create=*/false))
        load();
}

bool SelectorsFile::tryOpenFile(const QString &path, bool create)
{
    if (path.isEmpty())
        return false;
    if (!create && !QFile::exists(path))
        throw platform::Error(platform::format(message("message.FileDoesNotExist"), path));
    // Opened a second time, our own file would be refused by our own lock.
    if (m_file && m_file->isAt(path))
        m_file->tryMakeWritable();
    else
        m_file = model::HeldFile(path, create);
    return true;
}

void SelectorsFile::load(const SelectorsFile &other, bool append)
{
    if (other.m_file)
        load(other.m_file->read(), append);
}

void SelectorsFile::load(const QByteArray &stream, bool append)
{
    // Two statements, so that the elements of a long list are gone before its group is built.
    Selectors selectors = selectorsOf(xml::Element::parse(stream));
    loadSelectors(std::move(selectors), append);
}

void SelectorsFile::load(const xml::Element *document, bool append)
{
    if (document)
        loadSelectors(selectorsOf(*document), append);
}

void SelectorsFile::readSelectors(const xml::Element &node, bool append)
{
    Selectors selectors;
    collectSelectors(node, selectors);
    addGroups(std::move(selectors), append);
}

void SelectorsFile::collectSelectors(const xml::Element &node, Selectors &selectors)
{
    for (const xml::Element &child : node.children()) {
        if (child.name() == u"Selector")
            selectors.emplace_back(std::make_unique<predicate::Selector>())->read(child);
    }
}

SelectorsFile::Selectors SelectorsFile::selectorsOf(const xml::Element &root)
{
    const QString *version = root.attribute(u"Version");
    if (!version || xml::toUInt(*version) != formatVersion)
        throw platform::Error(message("message.InvalidVersion"));
    Selectors selectors;
    for (const xml::Element &child : root.children()) {
        if (child.name() == u"Selectors")
            collectSelectors(child, selectors);
    }
    return selectors;
}

void SelectorsFile::loadSelectors(Selectors selectors, bool append)
{
    if (!append)
        groups.clear();
    addGroups(std::move(selectors), append);
}

void SelectorsFile::addGroups(Selectors selectors, bool append)
{
    for (auto &selector : selectors) {
        if (append)
            selector->name = groups.getUniqueGroupName(selector->name);
        if (groups.isUniqueGroupName(selector->name))
            groups.addGroup(std::make_unique<model::Group>(std::move(selector)));
    }
}

bool SelectorsFile::save()
{
    if (!canWrite())
        return false;
    save(*this);
    return true;
}

bool SelectorsFile::saveAs(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (m_file && m_file->isAt(path))
        return m_file->tryMakeWritable() && save();

    const QByteArray stream = toStream();
    // An existing target is locked before it is replaced; a new one appears only when it is complete.
    std::optional<model::HeldFile> target;
    if (QFileInfo(path).isFile() && !target.emplace(path, /*create=*/false).isWritable())
        return false;
    if (QString reason; !platform::replaceFile(path, stream, &reason))
        throw model::CantWriteFileError(path, reason);
    m_file = model::HeldFile(path, /*create=*/false);
    return true;
}

void SelectorsFile::save(SelectorsFile &other) const
{
    if (!other.canWrite())
        throw model::CantWriteFileError(other.getFilePath(), "It is not open for writing.");
    other.m_file->replaceContent(toStream());
}

void SelectorsFile::save(QByteArray &stream) const
{
    stream = toStream();
}

QByteArray SelectorsFile::toStream() const
{
    xml::Element document = createDocumentToSave();
    save(document);
    return document.toDocument();
}

void SelectorsFile::save(xml::Element &document) const
{
    writeInfo(document);
    writeSelectors(document);
}

xml::Element SelectorsFile::createDocumentToSave()
{
    xml::Element root("SelectorsFile");
    root.setAttribute("Version", QString::number(formatVersion));
    return root;
}

void SelectorsFile::writeInfo(xml::Element &root)
{
    writeCreatedIn(root.addChild("Info"));
}

void SelectorsFile::writeCreatedIn(xml::Element &info)
{
    xml::Element &createdIn = info.addChild("CreatedIn");
    createdIn.addChild("Name").setText("pentrova.dll"); // the name the host knows, on every system
    createdIn.addChild("Version").setText(engine::getVersion());
}

void SelectorsFile::writeSelectors(xml::Element &root) const
{
    xml::Element &selectors = root.addChild("Selectors");
    for (const auto &group : groups.getGroups())
        group->getSelector()->writeAsChild(selectors);
}

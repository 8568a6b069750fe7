// Passing library items on as zip archives.
#include "engine/library/library.h"

#include "engine/model/held_file.h"
#include "engine/predicate/selector.h"
#include "foundation/archive/zip_write_file.h"
#include "platform/core/os.h"
#include "platform/core/windows1250.h"

#include <QFileInfo>

#include <optional>

namespace library {
namespace {

/// Several times a list of a million coloured objects. A small archive can unpack to any size.
constexpr qsizetype maxItemBytes = qsizetype{256} << 20;

/// Nothing for an entry that is damaged or too large.
std::optional<QByteArray> readCurrentEntry(Zip_File &archive)
{
    constexpr std::size_t pieceSize = 16384;
    QByteArray content;
    const auto append = [&](std::string_view piece) { return content.append(piece).size() <= maxItemBytes; };
    if (!archive.begin_read_current_file() || !archive.read_rest(pieceSize, append))
        return std::nullopt;
    return content;
}

} // namespace

template <class Item>
void Library<Item>::exportItems(const QString &archivePath, const std::set<const Item *> &items) const
{
    // All documents first: a writer that is left half-way still closes its archive.
    std::map<QByteArray, QByteArray> documents;
    for (const Item *item : items) {
        if (QString reason; !item->saveToStream(documents[fileNameFor(item->guid).toUtf8()], &reason))
            throw model::CantWriteFileError(archivePath, reason);
    }
    std::optional<Zip_Write_File> archive;
    try {
        archive.emplace(archivePath, /*create=*/true);
        for (const auto &[entryName, document] : documents) {
            archive->begin_write_file(entryName.constData());
            archive->write_file(document.constData(), document.size());
        }
        archive->close();
    } catch (const std::runtime_error &failure) {
        const QString reason = archive ? archive->failure_reason() : QString();
        throw model::CantWriteFileError(archivePath, reason.isEmpty() ? platform::messageOf(failure) : reason);
    }
}

template <class Item>
Group<Item> *Library<Item>::importItems(const QString &archivePath)
{
    Zip_File archive(archivePath);
    if (!archive.is_open())
        throw CantLoadFromPathException(archivePath);

    const std::set<qv::Guid> present = guidsIn(m_userFolder);
    Group<Item> *group = nullptr;
    for (bool more = archive.goto_first_file(); more; more = archive.goto_next_file()) {
        // Of the entry's name only the GUID is used, so it cannot lead out of the folder.
        const auto entryGuid = guidOfFile(platform::fromWindows1250(archive.current().name).replace(u'\\', u'/'));
        if (!entryGuid || present.contains(*entryGuid) || m_userItems.contains(*entryGuid))
            continue;
        const auto document = readCurrentEntry(archive);
        if (!document || !Item().loadFromStream(*document))
            continue;

        const QString path = newUserPath(*entryGuid);
        if (QString reason; !platform::replaceFile(path, *document, &reason))
            throw model::CantWriteFileError(path, reason);
        Item *item = loadFile(path, m_userItems);
        if (!item) {
            QFile::remove(path);
            continue;
        }
        if (!group)
            group = this->addGroup(QFileInfo(archivePath).completeBaseName());
        // The item stays in the groups that list its GUID already, such as a built-in item's.
        this->addObjectToGroup(*item, *group);
    }
    return group;
}

template void Library<predicate::Selector>::exportItems(const QString &,
                                                        const std::set<const predicate::Selector *> &) const;
template Group<predicate::Selector> *Library<predicate::Selector>::importItems(const QString &);

} // namespace library

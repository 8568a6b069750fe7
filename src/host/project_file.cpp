#include "host/project_file.h"

#include "platform/core/error.h"
#include "platform/core/os.h"

#include <QFileInfo>

#include <zip.h>

#include <memory>
#include <optional>

namespace host {
namespace {

/// The host functions count an entry's bytes in 32 bits.
constexpr qsizetype maximumMemberSize = std::numeric_limits<std::int32_t>::max();

template <auto release>
struct Releaser {
    void operator()(auto *pointer) const { release(pointer); }
};
using Source = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;
using Archive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using Member = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;

/// The bytes must outlive the source.
Source sourceOf(const QByteArray &bytes)
{
    return Source(zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr));
}

Archive openArchive(const Source &source, int flags)
{
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

/// Reads until the end is reported, since only that last read tells of a wrong checksum.
std::optional<QByteArray> readToEnd(auto read, auto *from)
{
    QByteArray bytes;
    char block[1 << 16];
    for (;;) {
        const zip_int64_t count = read(from, block, sizeof block);
        if (count == 0)
            return bytes;
        if (count < 0 || bytes.size() + count > maximumMemberSize)
            return std::nullopt;
        bytes.append(block, count);
    }
}

std::optional<ProjectContent> unpack(const QByteArray &bytes)
{
    const Source source = sourceOf(bytes);
    // libzip takes an empty file for an empty archive.
    const Archive archive = bytes.isEmpty() ? nullptr : openArchive(source, ZIP_RDONLY);
    if (!archive)
        return std::nullopt;

    ProjectContent content;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, 0));
        const Member member(zip_fopen_index(archive.get(), index, 0));
        const auto memberBytes = member ? readToEnd(zip_fread, member.get()) : std::nullopt;
        if (!memberBytes)
            return std::nullopt;
        if (name.endsWith(u'/'))
            continue;
        if (isModelName(name))
            content.models.push_back({name.section(u'/', -1), *memberBytes});
        else
            content.entries[name] = *memberBytes;
    }
    return content;
}

bool addMember(zip_t *archive, const QString &name, const QByteArray &bytes)
{
    Source source = sourceOf(bytes);
    const zip_int64_t index =
        source ? zip_file_add(archive, name.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        return false;
    std::ignore = source.release(); // the archive has taken it
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 3) == 0;
}

std::optional<QByteArray> pack(const ProjectContent &content)
{
    // libzip writes nothing for an archive without members; this is one's end record.
    if (content.models.empty() && content.entries.empty())
        return QByteArray("PK\5\6").leftJustified(22, '\0');

    const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive archive = openArchive(target, ZIP_TRUNCATE);
    bool ok = archive != nullptr;
    int number = 0;
    for (const ModelFile &model : content.models)
        ok = ok && addMember(archive.get(), QString("models/%1/").arg(++number) + model.name, model.content);
    for (const auto &[name, bytes] : content.entries)
        ok = ok && addMember(archive.get(), name, bytes);
    if (!ok || zip_close(archive.get()) != 0)
        return std::nullopt;
    std::ignore = archive.release(); // closing freed it
    return zip_source_open(target.get()) == 0 ? readToEnd(zip_source_read, target.get()) : std::nullopt;
}

} // namespace

bool isProjectPath(const QString &path)
{
    return path.endsWith(".kxf", Qt::CaseInsensitive);
}

ProjectContent readContent(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw platform::Error(QString("%1 cannot be read: %2.").arg(path, file.errorString()));
    if (!isProjectPath(path))
        return {.models = {{QFileInfo(path).fileName(), bytes}}};
    if (auto content = unpack(bytes))
        return std::move(*content);
    throw platform::Error(path + " is damaged, or is not a project file.");
}

void writeProject(const QString &path, const ProjectContent &content)
{
    QString reason = "the archive cannot be built";
    const auto bytes = pack(content);
    if (!bytes || !platform::replaceFile(path, *bytes, &reason))
        throw platform::Error(QString("%1 cannot be written: %2.").arg(path, reason));
}

} // namespace host

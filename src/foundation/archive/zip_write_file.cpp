/*
 * Builds an archive with libzip, whose entries wait in the spool until finish() has libzip read
 * and compress them. begin_write_file() makes an entry the open one and write_file() adds to it,
 * until another begins, it is discarded or the archive is closed. m_openEntry holds its index, or
 * -1 for none. m_failed is never cleared: once it is set, further writes throw and finish() drops
 * the archive instead of saving it.
 */
#include "foundation/archive/zip_write_file.h"

#include "foundation/archive/archive_progress.h"
#include "foundation/archive/zip_spool.h"
#include "foundation/text/text_edit.h"
#include "platform/core/os.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringEncoder>

#include <new>
#include <stdexcept>
#include <utility>

namespace {

constexpr int compressionLevel = 3;

/// libzip finds out only when closing; it writes beside the file and renames.
bool canReplace(const QFileInfo &file)
{
    const QFileInfo folder(file.absolutePath());
    return !file.fileName().isEmpty() && folder.isDir() && folder.isWritable() &&
           (!file.exists() || (file.isFile() && file.isWritable()));
}

/// A date that the format cannot hold becomes its earliest one.
std::time_t toTime(const Zip_Date &date)
{
    const QDateTime moment(QDate(date.year, date.month + 1, date.day), QTime(date.hour, date.minute, date.second));
    const bool fits = moment.isValid() && date.year >= 1980 && date.year <= 2107;
    // 31 February and any day in 1970 both become the start of 1 January 1980.
    return (fits ? moment : QDate(1980, 1, 1).startOfDay()).toSecsSinceEpoch();
}

// Sets what is stored about an entry besides its name and content. An empty password means no
// encryption. The first step that fails ends the chain, and the caller then discards the entry.
bool describeEntry(zip_t *archive, zip_uint64_t index, const char *password, const zip_fileinfo_l &info)
{
    const auto attributes = static_cast<zip_uint32_t>(info.external_attributes);
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compressionLevel) == 0 &&
           zip_file_set_mtime(archive, index, toTime(info.date), 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_WINDOWS_NTFS, attributes) == 0 &&
           (str_is_empty(password) || zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password) == 0);
}

bool hasEntries(zip_t *archive)
{
    // A discarded entry keeps its index but loses its name.
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        if (zip_get_name(archive, index, ZIP_FL_ENC_RAW))
            return true;
    }
    return false;
}

} // namespace

Zip_Write_File::Zip_Write_File(const QString &path, bool create, const char *password)
    : m_password(password ? password : "")
    , m_spool(std::make_unique<Zip_Spool>())
{
    const QFileInfo given(path);
    // An existing file is resolved through links, so that the real file is replaced and not the
    // link to it. A file that does not exist has no canonical path, hence the absolute one.
    m_path = given.exists() ? given.canonicalFilePath() : given.absoluteFilePath();
    // Tested before anything is written, so an unusable target shows here and not after all the
    // entries have been prepared.
    if (canReplace(QFileInfo(m_path)) && m_spool->open())
        m_archive.reset(zip_open(m_path.toUtf8().constData(), create ? ZIP_CREATE | ZIP_TRUNCATE : 0, nullptr));
    if (!m_archive)
        throw std::runtime_error("zipOpen");
}

Zip_Write_File::~Zip_Write_File()
{
    finish();
}

void Zip_Write_File::close()
{
    if (!finish())
        throw std::runtime_error("zipClose");
}

bool Zip_Write_File::finish()
{
    m_openEntry = -1;
    // Taking the archive out of the member makes a second call repeat the first result, so the
    // destructor does nothing more after close(). When an earlier step failed, this local handle
    // discards the archive on return.
    Zip_Archive_Handle archive = std::move(m_archive);
    if (!archive || m_failed)
        return !m_failed;

    // Also the case when each entry was discarded again. The record is 22 bytes: a signature of 4
    // and 18 zeros, which stand for no entries and no comment.
    if (!hasEntries(archive.get())) {
        // libzip would delete the file. An empty archive is just the record that ends the directory.
        m_failed = !platform::replaceFile(m_path, QByteArray("PK\5\6").leftJustified(22, '\0'), &m_reason);
    } else if (zip_close(archive.get()) == 0) {
        // A successful zip_close() has already freed the archive, so the handle must let go of it.
        // After a failure the archive still exists, and the handle discards it.
        std::ignore = archive.release();
    } else {
        m_failed = true;
        m_reason = QString::fromUtf8(zip_error_strerror(zip_get_error(archive.get())));
    }
    return !m_failed;
}

void Zip_Write_File::begin_write_file(const char *name, const zip_fileinfo_l *info)
{
    begin_write_file(name, m_password.c_str(), info);
}

void Zip_Write_File::begin_write_file(const char *name, const char *password, const zip_fileinfo_l *info)
{
    zip_source_t *source = m_archive ? m_spool->beginEntry(m_archive.get()) : nullptr;
    // Without ZIP_FL_OVERWRITE, a name that the archive already has is refused.
    m_openEntry = source ? zip_file_add(m_archive.get(), name ? name : "-", source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive takes over the source only when adding succeeds; otherwise it has to be freed
    // here.
    if (m_openEntry < 0)
        zip_source_free(source);
    else if (!describeEntry(m_archive.get(), m_openEntry, password, info ? *info : zip_fileinfo_l()))
        discard_current_file();
    // Discarding sets m_openEntry to -1, so this test covers a failed description as well as a
    // failed start.
    if (m_openEntry < 0)
        throw std::runtime_error("begin_write_file");
}

void Zip_Write_File::discard_current_file()
{
    // The index is cleared as it is passed on, so a later write throws instead of adding to a
    // deleted entry. If the deletion fails, the unwanted entry is still there, and the archive
    // must not be saved. Without an open entry nothing happens.
    if (m_openEntry >= 0 && zip_delete(m_archive.get(), std::exchange(m_openEntry, -1)) != 0)
        m_failed = true;
}

void Zip_Write_File::write_file(const void *buffer, std::uint64_t size)
{
    // A size of 0 adds nothing, but still throws when no entry is open.
    if (m_openEntry >= 0 && size > 0 && !m_spool->append(buffer, static_cast<qint64>(size)))
        m_failed = true;
    if (m_openEntry < 0 || m_failed)
        throw std::runtime_error("write_file");
}

void Zip_Write_File::write_whole_file(const QString &path, Archive_Progress *progress, long steps)
{
    QFile file(path);
    // Does not throw by itself, so that a lack of memory also ends in the std::runtime_error that
    // callers expect.
    const std::unique_ptr<char[]> piece(new (std::nothrow) char[ZIP_PIECE_SIZE]);
    if (!piece || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("write_whole_file");
    while (const qint64 size = file.read(piece.get(), ZIP_PIECE_SIZE)) {
        if (size < 0) {
            // Part of the content may already be in the entry, so the whole archive counts as
            // failed. A source that cannot be opened adds nothing, and the archive can still be
            // closed.
            m_failed = true;
            throw std::runtime_error("write_whole_file");
        }
        write_file(piece.get(), size);
        if (progress)
            progress->update_steps(steps);
    }
}

void Zip_Write_File::write_text_file(const char *name, QStringView text, bool byte_order_mark)
{
    begin_write_file(name);
    if (byte_order_mark)
        write_file("\xFF\xFE", 2);
    // This encoder writes no byte-order mark unless told to, so the mark above is not doubled.
    const QByteArray bytes = QStringEncoder(QStringEncoder::Utf16LE)(text);
    write_file(bytes.constData(), bytes.size());
}

bool zip_copy_file_to_from(Zip_Write_File &writer, Zip_File &reader, const char *name)
{
    // The entry is opened before the writer starts one, so a missing name leaves the writer as it
    // was.
    if (!reader.goto_file(name) || !reader.begin_read_current_file())
        return false;
    writer.begin_write_file(name);
    const bool copied = reader.read_rest(ZIP_PIECE_SIZE, [&](std::string_view piece) {
        writer.write_file(piece.data(), piece.size());
        return true;
    });
    reader.end_read_current_file();
    // Damage may show only at the checksum, after all the pieces have been handed over, so the new
    // entry has to be taken out again.
    if (!copied)
        writer.discard_current_file();
    return copied;
}

/*
 * Reads a zip archive through libzip, with one current entry at a time. Each change of position
 * goes through moveTo(), which closes the open entry and refreshes m_info; an index equal to
 * m_count means that there is no current entry. begin_read_current_file() opens the entry and
 * resets m_unread and m_damaged, which the private read() then keeps up to date for both
 * read_current_file() and read_rest(). Unzipping and reading a text run that whole sequence and
 * close the entry afterwards.
 */
#include "foundation/archive/zip_file.h"

#include "foundation/text/text_compare.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <zip.h>

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t maxNameLength = 259;
constexpr std::size_t smallPieceSize = 16384;

std::string withForwardSlashes(std::string name)
{
    std::ranges::replace(name, '\\', '/');
    return name;
}

Zip_Date toZipDate(std::time_t seconds)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds);
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {time.second(), time.minute(), time.hour(), date.day(), date.month() - 1, date.year()};
}

std::uint32_t toDosDate(const Zip_Date &date)
{
    // Years are counted from 1980, so an earlier date has no form here and gives 0.
    if (date.year < 1980)
        return 0;
    // 15 March 2024, 10:30:20 gives 44 << 9 | 3 << 5 | 15 = 0x586F for the day and 0x53CA for the
    // time, together 0x586F53CA. Seconds are halved, so an odd one is rounded down.
    const std::uint32_t day = (date.year - 1980) << 9 | (date.month + 1) << 5 | date.day;
    return day << 16 | date.hour << 11 | date.minute << 5 | date.second / 2;
}

} // namespace

Zip_File::Zip_File(const QString &path, const char *password)
    : m_path(path)
    , m_archive(zip_open(path.toUtf8().constData(), ZIP_RDONLY, nullptr))
{
    // Only null leaves m_password unset; an empty password still counts as one that was given.
    if (password)
        m_password = password;
    if (m_archive) {
        const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
        // Indexes are 32-bit, so the count is held to their range, and a negative count becomes no
        // entries.
        m_count =
            static_cast<std::int32_t>(std::clamp<zip_int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
    }
    get_current_file_info();
}

bool Zip_File::moveTo(std::int32_t index)
{
    end_read_current_file();
    m_index = index;
    return get_current_file_info();
}

bool Zip_File::goto_first_file()
{
    return moveTo(0);
}

bool Zip_File::goto_next_file()
{
    // Stops at m_count, so calls after the last entry keep failing instead of running further.
    return moveTo(m_index < m_count ? m_index + 1 : m_count);
}

bool Zip_File::goto_file(const char *name)
{
    if (!name)
        return moveTo(m_count);
    const std::string wanted = withForwardSlashes(name);
    std::int32_t index = 0;
    for (; index < m_count; ++index) {
        const char *stored = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_RAW);
        if (stored && str_icmp(withForwardSlashes(stored).c_str(), wanted.c_str()) == 0)
            break;
    }
    // Without a match the index has reached m_count, which leaves no current entry and returns
    // false.
    return moveTo(index);
}

bool Zip_File::get_current_file_info()
{
    zip_stat_t facts;
    zip_uint32_t attributes = 0;
    // The bounds come first: an archive that did not open has a count of 0, so libzip is not asked
    // about a null archive.
    if (m_index >= m_count || zip_stat_index(m_archive.get(), m_index, ZIP_FL_ENC_RAW, &facts) != 0 ||
        zip_file_get_external_attributes(m_archive.get(), m_index, 0, nullptr, &attributes) != 0) {
        m_info = {};
        return false;
    }
    const Zip_Date date = toZipDate(facts.mtime);
    m_info = {std::string(facts.name).substr(0, maxNameLength), facts.size, date, toDosDate(date), attributes};
    return true;
}

bool Zip_File::begin_read_current_file()
{
    return begin_read_current_file(m_password ? m_password->c_str() : nullptr);
}

bool Zip_File::begin_read_current_file(const char *password)
{
    // Moving to the same index closes an entry that is already open, so reading starts again at
    // its first byte.
    if (!moveTo(m_index))
        return false;
    m_entry.reset(zip_fopen_index_encrypted(m_archive.get(), m_index, 0, m_password ? password : nullptr));
    // The claimed size is the budget for reading: read() hands out no byte beyond it.
    m_unread = m_info.size;
    m_damaged = false;
    return m_entry != nullptr;
}

std::optional<std::uint64_t> Zip_File::read(void *buffer, std::uint64_t size)
{
    size = std::min(size, m_unread);
    // zip_fread() may deliver less than was asked, so the loop goes on until the request is
    // filled. A count of 0 means that the data ended before the claimed size, which is damage just
    // like a negative count.
    for (std::uint64_t done = 0; done < size && !m_damaged;) {
        const std::uint64_t piece = std::min<std::uint64_t>(size - done, ZIP_PIECE_SIZE);
        const zip_int64_t count = zip_fread(m_entry.get(), static_cast<char *>(buffer) + done, piece);
        m_damaged = count <= 0;
        done += count;
    }
    m_unread -= size;

    // libzip checks the checksum only on the read after the last byte.
    if (char surplus = 0; m_unread == 0 && !m_damaged)
        m_damaged = zip_fread(m_entry.get(), &surplus, 1) != 0;
    return m_damaged ? std::nullopt : std::optional(size);
}

std::uint64_t Zip_File::read_current_file(void *buffer, std::uint64_t size)
{
    // After the end the entry stays open, so further calls give 0 and do not start over.
    if ((!m_entry && !begin_read_current_file()) || !buffer || size == 0)
        return 0;
    return read(buffer, size).value_or(0);
}

bool Zip_File::read_rest(std::size_t piece_size, const std::function<bool(std::string_view)> &take)
{
    if (!m_entry || piece_size == 0)
        return false;
    const std::size_t size = std::min<std::uint64_t>(piece_size, m_unread);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    // Runs once even when nothing is left, so an empty entry still gets its checksum tested and
    // `take` receives one empty piece.
    do {
        const std::optional<std::uint64_t> count = read(buffer.get(), size);
        if (!count || !take({buffer.get(), *count}))
            return false;
    } while (m_unread > 0);
    return true;
}

bool Zip_File::unzip_current_file(const QString &target)
{
    return unzip_current_file(target, m_password ? m_password->c_str() : nullptr);
}

bool Zip_File::unzip_current_file(const QString &target, const char *password)
{
    QFile file(target);
    const auto write = [&](std::string_view piece) {
        return file.write(piece.data(), std::ssize(piece)) == std::ssize(piece);
    };
    // The entry is opened before the target, so a missing entry leaves an existing file untouched.
    // flush() brings out a write error that would otherwise pass unnoticed when the file closes.
    const bool copied = begin_read_current_file(password) && file.open(QIODevice::WriteOnly) &&
                        read_rest(smallPieceSize, write) && file.flush();
    end_read_current_file();
    return copied;
}

bool Zip_File::read_text_file(const char *name, QString &text)
{
    // The text grows with what arrives, because the stored size may lie.
    QString content;
    const auto append = [&](std::string_view piece) {
        // The piece size is even and read() fills each piece but the last, so no code unit is
        // split between two pieces. A single odd byte at the very end is dropped.
        for (; piece.size() >= 2; piece.remove_prefix(2))
            content += QChar(qFromLittleEndian<quint16>(piece.data()));
        return true;
    };
    const bool complete = goto_file(name) && begin_read_current_file() && read_rest(smallPieceSize, append);
    end_read_current_file();
    text = complete ? content : QString();
    return complete;
}

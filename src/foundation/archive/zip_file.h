#pragma once

#include "foundation/archive/zip_handles.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A local time, as zip entries carry it.
struct Zip_Date {
    std::int32_t second = 0;
    std::int32_t minute = 0;
    std::int32_t hour = 0;
    std::int32_t day = 1;
    std::int32_t month = 0; ///< 0 to 11
    std::int32_t year = 1980;
};

struct Zip_Entry_Info {
    /// As stored, cut to 259 bytes. It comes from outside: never use it as a path unchecked.
    std::string name;
    /// Uncompressed, as the archive claims.
    std::uint64_t size = 0;
    Zip_Date date;
    std::uint64_t dos_date = 0;
    std::uint64_t external_attributes = 0;
};

/// Reads an archive entry by entry. Failure shows in the results; a missing or broken archive has no entries.
class Zip_File {
public:
    explicit Zip_File(const QString &path, const char *password = nullptr);

    bool is_open() const { return m_archive != nullptr; }
    const QString &path() const { return m_path; }
    std::int32_t entry_count() const { return m_count; }
    /// The current entry. After a move or a reading of its information that failed there is none, and it is empty.
    const Zip_Entry_Info &current() const { return m_info; }

    /// Each closes an open entry first.
    bool goto_first_file();
    bool goto_next_file();
    /// Ignores the case of A to Z and the direction of slashes.
    bool goto_file(const char *name);
    bool get_current_file_info();

    bool begin_read_current_file();
    /// The password counts only if the reader was given one.
    bool begin_read_current_file(const char *password);
    /// Opens the entry if need be, and goes on where the last read stopped. 0 at the end and on any error.
    std::uint64_t read_current_file(void *buffer, std::uint64_t size);
    /// Hands what is left of the open entry to `take`, piece by piece. False when the entry is damaged or `take` says
    /// so.
    bool read_rest(std::size_t piece_size, const std::function<bool(std::string_view piece)> &take);
    void end_read_current_file() { m_entry.reset(); }

    /// Creates or replaces the file. After a failure it may hold part of the entry.
    bool unzip_current_file(const QString &target);
    bool unzip_current_file(const QString &target, const char *password);
    /// Takes the entry as UTF-16LE and keeps a byte-order mark. After a failure the text is empty.
    bool read_text_file(const char *name, QString &text);

private:
    bool moveTo(std::int32_t index);
    std::optional<std::uint64_t> read(void *buffer, std::uint64_t size);

    QString m_path;
    std::optional<std::string> m_password;
    Zip_Archive_Handle m_archive;
    Zip_Entry_Handle m_entry;
    std::int32_t m_count = 0;
    std::int32_t m_index = 0;
    Zip_Entry_Info m_info;
    std::uint64_t m_unread = 0; ///< of the open entry
    bool m_damaged = false;     ///< the open entry
};

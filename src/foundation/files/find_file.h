// Searching a folder, and facts about single files.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

enum File_Attribute : unsigned {
    FA_READ_ONLY = 0x01,
    FA_HIDDEN = 0x02, ///< the name starts with a point
    FA_SYSTEM = 0x04, ///< a device, pipe or socket
    FA_DIRECTORY = 0x10,
    FA_ARCHIVE = 0x20, ///< every ordinary file
};

struct Date_Record {
    std::int32_t year = 0;
    std::uint8_t day = 0;
    std::uint8_t month = 0;
};

struct Time_Record {
    std::uint8_t minutes = 0;
    std::uint8_t hours = 0;
    std::uint8_t hundredths = 0;
    std::uint8_t seconds = 0;
};

/// Walks the matches of a mask in the order of their names:
///
///     for (Find_File file(folder + "/*.xml", 0); file.get_name(); file.Next())
class Find_File {
public:
    /// A file name with * or ? matches without regard to case, and "*.*" matches all but "." and "..". Hidden and
    /// system entries and folders are found only when `attributes` has their bits.
    explicit Find_File(const QString &mask, unsigned attributes = 0);
    virtual ~Find_File() = default;

    bool Next();

    /// Without its folder; null when there is no current entry. Valid while the search lives.
    const char16_t *get_name() const;
    /// The low 32 bits; all set when there is no current entry.
    std::uint32_t get_size() const;
    unsigned get_attributes() const;
    bool IsDirectory() const { return get_attributes() & FA_DIRECTORY; }
    /// Of the last change, in local time. A null record is left alone.
    void GetDate(Date_Record *date) const;
    void GetTime(Time_Record *time) const;

private:
    struct Entry {
        QString name;
        qint64 size;
        qint64 modified; ///< milliseconds since the epoch
        unsigned attributes;
    };

    void consider(const QString &folder, const QString &name, unsigned wanted);
    const Entry *current() const { return m_index < m_entries.size() ? &m_entries[m_index] : nullptr; }

    std::vector<Entry> m_entries;
    std::size_t m_index = 0;
};

/// Whether the mask finds an entry which, unless `attributes` is 0, has one of those bits.
bool is_file(const QString &mask, unsigned attributes = 0);
/// The size of that entry, or -1.
std::int32_t file_size(const QString &mask, unsigned attributes = 0);
std::int32_t file_size_kb(const QString &mask, unsigned attributes = 0);
std::int32_t file_size_date_time(const QString &mask, unsigned attributes, Date_Record *date, Time_Record *time);

/// Whether the file can be opened and nobody holds it open, through the file layer or under a lock.
bool file_enable_exclusive_open(const QString &path);

#pragma once

#include "foundation/archive/zip_file.h"

class Archive_Progress;
class Zip_Spool;

/// The date and attributes of a new entry.
struct zip_fileinfo_l {
    Zip_Date date;
    std::uint64_t external_attributes = 0; ///< the low 32 bits are stored
};

/// Writes an archive of deflated entries, encrypted with AES when they have a password. The file itself changes only
/// on closing, all at once. A failure throws std::runtime_error with the name of the step as its text.
class Zip_Write_File {
public:
    /// Starts a new archive, which replaces any file of that name, or adds to an existing one. Throws "zipOpen".
    Zip_Write_File(const QString &path, bool create, const char *password = nullptr);
    /// Closes without reporting a failure: call close() to learn of one.
    ~Zip_Write_File();
    Q_DISABLE_COPY_MOVE(Zip_Write_File)

    /// Ends the open entry and starts another. The name is UTF-8 and new to the archive; null stands for "-".
    /// Throws "begin_write_file".
    void begin_write_file(const char *name, const zip_fileinfo_l *info = nullptr);
    void begin_write_file(const char *name, const char *password, const zip_fileinfo_l *info);
    /// Adds to the open entry. Throws "write_file".
    void write_file(const void *buffer, std::uint64_t size);
    /// Adds a file's content to the open entry, advancing the progress after each 16 MiB. Throws "write_whole_file".
    void write_whole_file(const QString &path, Archive_Progress *progress = nullptr, long steps = 1);
    /// Starts an entry with the text as UTF-16LE, and leaves it open.
    void write_text_file(const char *name, QStringView text, bool byte_order_mark);
    /// Takes the open entry out of the archive again.
    void discard_current_file();

    /// Writes the archive. Throws "zipClose", also when an earlier write failed; an old file then stays as it was.
    void close();
    /// Why writing the archive failed, such as a full disk, in the system's or libzip's words; empty when unknown.
    const QString &failure_reason() const { return m_reason; }

private:
    bool finish();

    QString m_path;
    std::string m_password;
    std::unique_ptr<Zip_Spool> m_spool;
    Zip_Archive_Handle m_archive; ///< reads from the spool
    std::int64_t m_openEntry = -1;
    bool m_failed = false;
    QString m_reason;
};

/// Copies an entry's content, without its date and attributes. False, adding nothing, when it is missing or unreadable.
bool zip_copy_file_to_from(Zip_Write_File &writer, Zip_File &reader, const char *name);

#pragma once

#include <QTemporaryFile>

#include <zip.h>

#include <deque>

/// libzip asks for the content of new entries only when the archive is closed. Until then it waits here, entry after
/// entry, in a nameless temporary file.
class Zip_Spool {
public:
    bool open() { return m_file.open(); }

    /// Starts an entry; the source that delivers it must not outlive the spool. Null on failure.
    zip_source_t *beginEntry(zip_t *archive);
    /// Adds to the entry that was started last.
    bool append(const void *bytes, qint64 size);

private:
    struct Entry {
        QFile *file;
        qint64 start;
        qint64 size = 0;
        qint64 delivered = 0;
    };

    static zip_int64_t serve(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command);

    QTemporaryFile m_file;
    std::deque<Entry> m_entries; ///< sources point at the elements
};

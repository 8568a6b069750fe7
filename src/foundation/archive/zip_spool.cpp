/*
 * Stores the contents of entries back to back in one file and plays them back to libzip.
 * beginEntry() notes where an entry starts, append() lengthens the last one, and serve() is the
 * callback that reads that stretch again.
 */
#include "foundation/archive/zip_spool.h"

#include <algorithm>

zip_source_t *Zip_Spool::beginEntry(zip_t *archive)
{
    m_entries.push_back({&m_file, m_file.pos()});
    // A deque does not move its elements when it grows at the end, so this address stays valid.
    return zip_source_function(archive, serve, &m_entries.back());
}

bool Zip_Spool::append(const void *bytes, qint64 size)
{
    m_entries.back().size += size;
    return m_file.write(static_cast<const char *>(bytes), size) == size && m_file.flush();
}

zip_int64_t Zip_Spool::serve(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    Entry &entry = *static_cast<Entry *>(state);
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    case ZIP_SOURCE_STAT: {
        auto *facts = static_cast<zip_stat_t *>(data);
        zip_stat_init(facts);
        facts->size = entry.size;
        facts->valid = ZIP_STAT_SIZE;
        return sizeof *facts;
    }
    case ZIP_SOURCE_OPEN:
        entry.delivered = 0;
        // All entries share one file position, which this moves, so appending must be over before
        // libzip reads.
        return entry.file->seek(entry.start) ? 0 : -1;
    case ZIP_SOURCE_READ: {
        // Stops at the end of this entry, because the next one's bytes follow directly.
        const auto count = static_cast<qint64>(std::min<zip_uint64_t>(length, entry.size - entry.delivered));
        entry.delivered += count;
        return entry.file->read(static_cast<char *>(data), count) == count ? count : -1;
    }
    case ZIP_SOURCE_ERROR: {
        const zip_error_t error{ZIP_ER_READ, 0, nullptr};
        return zip_error_to_data(&error, data, length);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    default:
        return -1;
    }
}

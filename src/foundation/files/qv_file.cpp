/*
 * Creates, opens and closes files that begin with a QV_HEADER and keeps the header's open counter
 * in step. Opening runs in a fixed order: check access, open, store the mode, test the header,
 * count, then move behind the header. close_qv_file() takes the count back according to the stored
 * mode, so handles from here should be closed with it rather than with mmsm_close(). Failed opens
 * and creations pass through fail(), which records the reason and gives -1. Reading or changing a
 * header by path uses a handle already open for that path, or else opens the file briefly.
 */
#include "foundation/files/qv_file.h"

#include <QFile>

#include <cerrno>

#include <unistd.h>

namespace {

// The low two bits hold the mode itself, so QVFL_MODE_NO_COUNTER can be added: 8 + 2 is 10, and 10
// & 3 is 2 again.
constexpr int ModeMask = 3;

int fail(int error)
{
    qv_file_error = error;
    return -1;
}

int errorOfOpen(int error)
{
    switch (error) {
    case ENOENT:
        return QVFL_ERR_NOT_FOUND;
    case EMFILE:
        return QVFL_ERR_TOO_MANY_FILES;
    case EACCES:
        return QVFL_ERR_ACCESS;
    default:
        return QVFL_ERR_OTHER;
    }
}

int readAndTest(int handle, QV_HEADER *header, int testFlags, int version, QVFL_type type)
{
    QV_HEADER read;
    // A file shorter than a header counts as not being a QV file.
    if (mmsm_lread(handle, 0, &read, sizeof read) != sizeof read)
        return QVFL_ERR_NOT_QV;
    // Copied before the test, so the caller can look at a header that was rejected.
    if (header)
        *header = read;
    return test_qv_header(&read, testFlags, version, type);
}

/// Changes the open counter if the handle's mode counts.
void countOpen(int handle, int step)
{
    if (qvfl_get_access(handle) == QVFL_MODE_PEEK || (qvfl_dsc[handle].open_mode & QVFL_MODE_NO_COUNTER))
        return;

    constexpr std::int64_t position = offsetof(QV_HEADER, open_counter);
    std::uint8_t counter = 0;
    // The counter stops at both ends: below 0 it would mark the file as open for good, above 255 as not open.
    if (mmsm_lread(handle, position, &counter, 1) != 1 || counter + step < 0 || counter + step > UINT8_MAX)
        return;
    counter += step;
    // The result is not looked at: a file whose counter cannot be written still opens, uncounted.
    mmsm_lwrite(handle, position, &counter, 1);
    mmsm_commit_file(handle);
}

int openDirect(const QString &path, int mode, QV_HEADER *header, int testFlags, QVFL_type type)
{
    return mmsm_open_qv_file(path, MMSM_DIRECT, mode, header, testFlags, 0, type);
}

} // namespace

int mmsm_create_qv_file(const QString &path, MMSM_FILE_type kind, QV_HEADER *header, int version, QVFL_type type)
{
    const int temporary = kind == MMSM_MEMORY ? QVFL_TEMPORARY : 0;
    const int handle = mmsm_open(path, kind, QVFL_BINARY | QVFL_CREAT | QVFL_TRUNC | QVFL_RDWR | temporary);
    if (handle < 0)
        return fail(QVFL_ERR_OTHER);

    // close_qv_file() finds a mode without QVFL_MODE_NO_COUNTER here and will count down.
    qvfl_dsc[handle].open_mode = QVFL_MODE_EXCLUSIVE;
    header->type = type;
    header->version = version;
    // The creator's own count is written with the header, so countOpen() is not called. Closing
    // brings it from 1 to 0.
    header->open_counter = 1;
    if (mmsm_write(handle, header, sizeof *header) != sizeof *header) {
        mmsm_close(handle);
        return fail(QVFL_ERR_OTHER);
    }
    qv_file_error = QVFL_OK;
    return handle;
}

int mmsm_open_qv_file(const QString &path, MMSM_FILE_type kind, int mode, QV_HEADER *header, int test_flags,
                      int version, QVFL_type type)
{
    // QVFL_MODE_SHARED and QVFL_MODE_EXCLUSIVE, 0 and 1, are the writing modes.
    const bool writes = (mode & ModeMask) < QVFL_MODE_READ;
    // For a writing mode, a missing file ends here as QVFL_ERR_OTHER. A direct open for reading
    // gets as far as errorOfOpen() and reports QVFL_ERR_NOT_FOUND.
    if (writes && access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0)
        return fail(QFile::exists(path) ? QVFL_ERR_READ_ONLY : QVFL_ERR_OTHER);

    // Indexed by mode: shared denies nothing, exclusive denies reading and writing, read denies
    // writing, and peek denies nothing.
    constexpr int shareOfMode[] = {QVFL_DENYNO, QVFL_DENYRW, QVFL_DENYWR, QVFL_DENYNO};
    // Cleared so that an older error is not taken for the reason. If the open fails without
    // setting errno, the result is QVFL_ERR_OTHER.
    errno = 0;
    const int handle =
        mmsm_sopen(path, kind, QVFL_BINARY | (writes ? QVFL_RDWR : QVFL_RDONLY), shareOfMode[mode & ModeMask]);
    // A file held in memory may fail after it opened, and then errno says nothing.
    if (handle < 0)
        return fail(kind == MMSM_DIRECT ? errorOfOpen(errno) : QVFL_ERR_TOO_MANY_FILES);

    // Must be stored before countOpen(), which reads it.
    qvfl_dsc[handle].open_mode = mode;
    // The test comes before counting. Otherwise QVFL_TEST_NOT_OPEN would trip over this very open,
    // and the caller's copy would include it.
    if (const int result = readAndTest(handle, header, test_flags, version, type); result != QVFL_OK) {
        // Nothing has been counted yet, so close_qv_file() would take away someone else's count.
        mmsm_close(handle);
        return fail(result);
    }
    countOpen(handle, +1);
    mmsm_lseek(handle, sizeof(QV_HEADER), SEEK_SET);
    qv_file_error = QVFL_OK;
    return handle;
}

int close_qv_file(int handle)
{
    // Needs the handle, so it comes before the close.
    countOpen(handle, -1);
    mmsm_close(handle);
    return 0;
}

int qvfl_check_file(const QString &path, int test_flags, QVFL_type type)
{
    // The answer is what the open left in qv_file_error. Peeking leaves the counter as it is.
    close_qv_file(openDirect(path, QVFL_MODE_PEEK, nullptr, test_flags, type));
    return qv_file_error;
}

int get_qv_header(int handle, QV_HEADER *header, int test_flags, QVFL_type type)
{
    if (handle < 0)
        return -1;
    qv_file_error = readAndTest(handle, header, test_flags, 0, type);
    return qv_file_error;
}

int get_qv_header(const QString &path, QV_HEADER *header, int test_flags, QVFL_type type)
{
    // The two ways report differently. An open handle returns the code of the test, such as -3 for
    // a wrong type; a fresh open returns -1 and leaves the code in qv_file_error.
    if (const int open = qvfl_get_handle(path); open >= 0)
        return get_qv_header(open, header, test_flags, type);

    const int handle = openDirect(path, QVFL_MODE_PEEK, header, test_flags, type);
    close_qv_file(handle);
    return handle < 0 ? -1 : QVFL_OK;
}

int set_qv_header_vers(int handle, int version)
{
    const std::int64_t position = mmsm_get_file_offset(handle);
    // Narrowed to the field's two bytes, so that the fields behind it are not overwritten. Higher
    // bits are lost: 65537 is stored as 1.
    const auto stored = static_cast<std::uint16_t>(version);
    const std::int64_t written = mmsm_lwrite(handle, offsetof(QV_HEADER, version), &stored, sizeof stored);
    mmsm_lseek(handle, position, SEEK_SET);
    return static_cast<int>(written);
}

bool read_qv_header_desc(int handle, QV_HEADER *header)
{
    return mmsm_lread(handle, offsetof(QV_HEADER, description), header->description, sizeof header->description) ==
           sizeof header->description;
}

bool write_qv_header_desc(int handle, const QV_HEADER *header)
{
    return mmsm_lwrite(handle, offsetof(QV_HEADER, description), header->description, sizeof header->description) ==
           sizeof header->description;
}

bool qvfl_get_qv_header_desc(const QString &path, QVFL_HDR_STRING *text)
{
    *text = {};
    QV_HEADER header;
    // Without test flags, a complete header with the right magic is enough, whatever its type or
    // version.
    if (get_qv_header(path, &header, 0, QVFL_NONE) != QVFL_OK)
        return false;
    qvfl_unpack_header_description(text, header.description);
    return true;
}

const QVFL_HDR_STRING *qvfl_get_qv_header_desc(const QString &path)
{
    static QVFL_HDR_STRING text;
    return qvfl_get_qv_header_desc(path, &text) ? &text : nullptr;
}

bool qvfl_set_qv_header_desc(const QString &path, const QVFL_HDR_STRING *text)
{
    // Serves only to hold the packed lines; the rest of it is not written to the file.
    QV_HEADER header;
    qvfl_pack_header_description(header.description, text);
    if (const int open = qvfl_get_handle(path); open >= 0)
        return write_qv_header_desc(open, &header);

    // A shared open counts itself in the header and the close below takes that back, so the
    // counter is written as well as the description.
    const int handle = openDirect(path, QVFL_MODE_SHARED, nullptr, 0, QVFL_NONE);
    const bool written = write_qv_header_desc(handle, &header);
    close_qv_file(handle);
    return written;
}

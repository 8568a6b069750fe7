// One set of calls for a file on disk, in memory, or in memory and compressed on disk. The handles are those of
// qvfl.h; one that was not opened here counts as a direct file. An image that cannot grow throws std::bad_alloc.
#pragma once

#include "foundation/files/qvfl.h"

#include <functional>

enum MMSM_FILE_type : int {
    MMSM_FREE,
    MMSM_DIRECT,
    MMSM_MEMORY,
    MMSM_ZIP, ///< a QV_HEADER and its extension, then a body that is compressed on disk
};

struct QV_FH_str {
    bool in_memory() const { return kind == MMSM_MEMORY || kind == MMSM_ZIP; }
    /// A multiple of 8192.
    std::uint64_t capacity() const { return image.size(); }

    MMSM_FILE_type kind = MMSM_FREE;
    std::uint64_t offset = 0;
    std::vector<char> image;
    /// How much of the image is data.
    std::uint64_t length = 0;
    /// Written since the last save.
    bool dirty = false;
    /// Saved since it was opened.
    bool changed = false;
};

/// Indexed by handle.
extern std::vector<QV_FH_str> mmsm_dsc;
/// Null for a handle that was not opened here.
QV_FH_str *mmsm_record(int handle);
/// Null also for a direct file.
QV_FH_str *mmsm_image(int handle);

/// The handle, or -1. MMSM_MEMORY refuses a compressed file; MMSM_ZIP loads any other file as it is.
int mmsm_open(const QString &path, MMSM_FILE_type kind, int flags, int permissions = 0);
/// Only a direct file can be shared.
int mmsm_sopen(const QString &path, MMSM_FILE_type kind, int flags, int share, int permissions = 0);
/// Unsaved changes are dropped.
bool mmsm_close(int handle);
/// Writes and flushes a dirty file; it stays dirty when that fails.
bool mmsm_save_file(int handle);

/// Writes an image, compressed, into a file. An image that does not start with a whole header is refused.
bool mmsm_zip(int file, int memory);
/// Fills the image from the handle's compressed file.
bool mmsm_unzip(int handle);

enum MMSM_COPY_result : int { MMSM_COPY_DONE = 0, MMSM_COPY_FAILED = 1, MMSM_COPY_STOPPED = 4 };
/// Receives the size of each chunk copied; false stops the copy.
using MMSM_progress = std::function<bool(std::size_t bytes, void *user_data)>;
/// An MMSM_ZIP source arrives compressed.
MMSM_COPY_result mmsm_copy_file_h_h(int to, int from, const MMSM_progress &progress = {}, void *user_data = nullptr);
/// Moves the record, and with it the image, to another handle; both files stay open.
void mmsm_change_file_handle(int to, int from);

// As their namesakes in qvfl.h. A position may lie past the end; a write there fills the gap with zeros.

std::int64_t mmsm_read(int handle, void *buffer, std::size_t count);
std::int64_t mmsm_write(int handle, const void *buffer, std::size_t count);
std::int64_t mmsm_lread(int handle, std::int64_t position, void *buffer, std::size_t count);
std::int64_t mmsm_lwrite(int handle, std::int64_t position, const void *buffer, std::size_t count);
std::int64_t mmsm_lseek(int handle, std::int64_t offset, int origin);
std::int64_t mmsm_get_file_offset(int handle);
std::int64_t mmsm_filelength(int handle);
/// The bytes from the position to the end.
std::uint64_t mmsm_remaining(int handle);
int mmsm_chsize(int handle, std::int64_t size);
bool mmsm_commit_file(int handle);
/// Adds count bytes at the end and returns where they start. A failure goes to error_exit().
std::int64_t qvfl_expand_file(int handle, std::size_t count);
/// Adds every byte from the start position on to the sum. False when the file cannot be read.
bool calc_file_checksum_uint32(int handle, std::int64_t start, std::uint32_t *sum);

// The image itself. Pointers into it last until it grows.

/// Null for a position past the end.
char *mmsm_get_file_buffer(int handle, std::uint64_t position);
/// The next count bytes, which are then passed over; null when fewer remain.
char *mmsm_get_mem_buff(int handle, std::size_t count);
/// Sets the capacity, though never below the length.
void mmsm_realoc(int handle, std::uint64_t size);
// NOLINTBEGIN(bugprone-reserved-identifier): the library's names for the forms that ignore the kind
std::int64_t mmsm_lseek__(int handle, std::int64_t offset, int origin);
std::int64_t mmsm_read__(QV_FH_str *file, void *buffer, std::size_t count);
std::int64_t mmsm_write__(QV_FH_str *file, const void *buffer, std::size_t count);
void mmsm_realoc__(QV_FH_str *file, std::uint64_t size);
// NOLINTEND(bugprone-reserved-identifier)

void mmsm_set_clean(int handle);
void mmsm_set_dirty(int handle);
/// Sets both dirty and changed.
void mmsm_set_changed(int handle, bool changed);
bool mmsm_is_clean(int handle);
bool mmsm_is_dirty(int handle);
/// The same as mmsm_is_dirty().
bool mmsm_changed_lastly(int handle);
/// Dirty, or saved since it was opened.
bool mmsm_was_changed(int handle);

// Files by small integer handles. Every call accepts a negative or closed handle and reports failure by its result.
#pragma once

#include "platform/core/date_time.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// Open flags. The values are the library's own, not the C library's.
enum : int {
    QVFL_RDONLY = 0,
    QVFL_WRONLY = 1,
    QVFL_RDWR = 2,
    QVFL_CREAT = 0x100,
    QVFL_TRUNC = 0x200,
    QVFL_EXCL = 0x400,
    QVFL_TEXT = 0x4000, ///< like QVFL_BINARY without effect: all transfers are binary
    QVFL_BINARY = 0x8000,
    QVFL_TEMPORARY = 0x10000000, ///< deleted when closed
};

/// Share flags: what other opens of the file, in this process or another, may not do while this one lasts. An open
/// is refused when it would do what an earlier one denies, or deny what an earlier one does. They are advisory: they
/// keep out only the opens of this layer.
enum : int {
    QVFL_DENYRW = 0x10,
    QVFL_DENYWR = 0x20,
    QVFL_DENYRD = 0x30,
    QVFL_DENYNO = 0x40,
};

struct Qvfl_Slot {
    bool is_free() const { return descriptor < 0; }

    /// As given to the open call.
    QString name;
    /// The mode of mmsm_open_qv_file(); 0 for every other open.
    int open_mode = 0;
    int descriptor = -1;
    /// The absolute path of a file that goes when it is closed.
    QString temporary_path;
};

/// Indexed by handle. An open takes the lowest free slot.
extern std::vector<Qvfl_Slot> qvfl_dsc;
int get_first_empty_slot();

/// Opens unshared. -1 with errno EMFILE, whatever the cause. The permission mode is ignored.
int qvfl_open(const QString &path, int flags, int permissions = 0);
/// -1 with errno EACCES, EMFILE or, for every other cause, ENOENT.
int qvfl_sopen(const QString &path, int flags, int share, int permissions = 0);
/// Takes over a file descriptor opened elsewhere.
int register_file(int descriptor, const QString &path);
bool qvfl_close(int handle);

/// The bytes transferred: -1 on failure, 0 for a negative handle. Only the end of the file makes a count short.
std::int64_t qvfl_read(int handle, void *buffer, std::size_t count);
std::int64_t qvfl_write(int handle, const void *buffer, std::size_t count);
/// The same after moving to the position.
std::int64_t qvfl_lread(int handle, std::int64_t position, void *buffer, std::size_t count);
std::int64_t qvfl_lwrite(int handle, std::int64_t position, const void *buffer, std::size_t count);

/// The origin is SEEK_SET, SEEK_CUR or SEEK_END. Returns the new position, or -1.
std::int64_t qvfl_lseek(int handle, std::int64_t offset, int origin);
/// 0xFFFFFFFF on failure.
std::uint32_t qvfl_tell(int handle);
std::int64_t qvfl_filelength(int handle);
/// Grows or cuts the file and moves to its new end. 0, or -1 on failure.
int qvfl_chsize(int handle, std::int64_t size);
/// Flushes to disk. False only when that was tried and failed.
bool qvfl_commit_file(int handle);

/// In UTC; 0 when unknown. A file's birth time cannot be changed, so a time that is set goes to an extended attribute.
platform::DateTime qvfl_get_creation_time(int handle);
void qvfl_set_creation_time(int handle, platform::DateTime time);

/// The handle that has this path open, or -1. Letter case is ignored unless the path names a file of its own.
int qvfl_get_handle(const QString &path);
bool qvfl_is_opened(const QString &path);
/// Null for a free slot.
QString qvfl_get_file_name(int handle);
/// Bits 0-1 of the slot's open mode; 3 for a handle outside the table.
int qvfl_get_access(int handle);

/// 1 when the first version is older, 2 when they are equal, 3 when it is newer.
int qvfl_compare_version(int major1, int minor1, int major2, int minor2);

// What open and share flags mean to the system

/// O_RDONLY, O_WRONLY or O_RDWR.
int get_desired_access(int flags);
/// A combination of O_CREAT, O_TRUNC and O_EXCL.
int get_creation_disposition(int flags);

enum class FileAttributes { Normal, DeleteOnClose };
FileAttributes get_flags_and_attributes(int flags);

struct ShareMode {
    bool others_read;
    bool others_write;
};
ShareMode get_share_mode(int share);

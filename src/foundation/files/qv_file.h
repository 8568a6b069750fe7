// Files that start with a QV_HEADER: creating, opening with a test of the header, and counting who has them open.
// The reason for a failure is left in qv_file_error.
#pragma once

#include "foundation/files/mmsm.h"
#include "foundation/files/qv_header.h"

/// Open modes. All but QVFL_MODE_PEEK count in the header while open, if the file can be written.
enum : int {
    QVFL_MODE_SHARED = 0,    ///< read and write, as others may
    QVFL_MODE_EXCLUSIVE = 1, ///< read and write, alone
    QVFL_MODE_READ = 2,      ///< read, as others may
    QVFL_MODE_PEEK = 3,      ///< read, while others may also write
    QVFL_MODE_NO_COUNTER = 8 ///< added to a mode, leaves the counter alone
};

/// Gives the header the type, the version and a count of one, and starts a new file with it. The extension is the
/// caller's to write. An MMSM_MEMORY file is temporary. Returns the handle, or -1.
int mmsm_create_qv_file(const QString &path, MMSM_FILE_type kind, QV_HEADER *header, int version, QVFL_type type);
/// Returns the handle, positioned after the header, or -1. `header` may be null. A file held in memory is open
/// exclusively, and its counter reaches the disk only when it is saved.
int mmsm_open_qv_file(const QString &path, MMSM_FILE_type kind, int mode, QV_HEADER *header, int test_flags,
                      int version, QVFL_type type);
/// Unsaved changes are dropped. Returns 0.
int close_qv_file(int handle);

// The next three test against version 0.

int qvfl_check_file(const QString &path, int test_flags, QVFL_type type);
/// The result of the test; -1 for a negative handle.
int get_qv_header(int handle, QV_HEADER *header, int test_flags, QVFL_type type);
/// Goes through the handle when the path is open. Otherwise -1 stands for every failure.
int get_qv_header(const QString &path, QV_HEADER *header, int test_flags, QVFL_type type);

/// Keeps the position. Returns the number of bytes written, 2 on success.
int set_qv_header_vers(int handle, int version);
bool read_qv_header_desc(int handle, QV_HEADER *header);
bool write_qv_header_desc(int handle, const QV_HEADER *header);

/// On failure the text is empty.
bool qvfl_get_qv_header_desc(const QString &path, QVFL_HDR_STRING *text);
/// A text that the next call overwrites; null on failure.
const QVFL_HDR_STRING *qvfl_get_qv_header_desc(const QString &path);
bool qvfl_set_qv_header_desc(const QString &path, const QVFL_HDR_STRING *text);

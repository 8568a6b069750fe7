// The life of a memory file: opening, saving, copying and closing.
#include "foundation/files/mmsm.h"
#include "foundation/files/qv_header.h"

#include <QScopeGuard>

#include <utility>

// Built first and so destroyed last, like qvfl_dsc.
[[gnu::init_priority(101)]] std::vector<QV_FH_str> mmsm_dsc;

namespace {

// The table grows to fit the handle: with 3 records, handle 7 makes it 8 long. The handle must not
// be negative. Growth may move the records, so a pointer from mmsm_record() must not be used after
// this call.
QV_FH_str &recordAt(int handle)
{
    if (handle >= std::ssize(mmsm_dsc))
        mmsm_dsc.resize(handle + 1);
    return mmsm_dsc[handle];
}

bool loadImage(int handle, QV_FH_str &file)
{
    const std::int64_t size = qvfl_filelength(handle);
    QV_HEADER header;
    // The length test comes first, so a file shorter than a header is loaded as plain bytes.
    if (size >= std::int64_t{sizeof header} && qvfl_lread(handle, 0, &header, sizeof header) == sizeof header &&
        header.is_compressed()) {
        // MMSM_MEMORY is saved uncompressed by writeImage(), and a compressed file is refused for
        // that kind.
        if (file.kind == MMSM_MEMORY)
            return false;
        if (header.size_of_ex() <= size)
            return mmsm_unzip(handle);
    }

    // Makes room before the length is set, because the read below writes straight into the image.
    mmsm_realoc__(&file, size);
    file.length = size;
    return qvfl_lread(handle, 0, file.image.data(), size) == size;
}

/// Gives a freshly opened file its record, or closes it.
int attach(int handle, MMSM_FILE_type kind)
{
    if (handle < 0)
        return handle;

    // Armed before the table grows and the image is loaded, so the handle is also closed when an
    // allocation throws.
    auto close = qScopeGuard([handle] { mmsm_close(handle); });
    // A whole new record replaces whatever an earlier file with the same handle number left
    // behind.
    QV_FH_str &file = recordAt(handle) = {.kind = kind};
    if (file.in_memory() && !loadImage(handle, file))
        return -1;
    // mmsm_unzip() fills the image through mmsm_write__(), which leaves the offset at the end and
    // the dirty flag set. A fresh file must start at zero and clean.
    file.offset = 0;
    file.dirty = false;
    close.dismiss();
    return handle;
}

bool writeImage(int handle, const QV_FH_str &file)
{
    const auto length = static_cast<std::int64_t>(file.length);
    switch (file.kind) {
    case MMSM_MEMORY:
        // Writes the length in use, not the capacity. The size is set afterwards to cut off the
        // tail of a longer file that was there before.
        return qvfl_lwrite(handle, 0, file.image.data(), file.length) == length && qvfl_chsize(handle, length) == 0 &&
               qvfl_commit_file(handle);
    case MMSM_ZIP:
        return mmsm_zip(handle, handle);
    default:
        // The data of this kind went to disk as it was written, so a flush is enough.
        return qvfl_commit_file(handle);
    }
}

} // namespace

QV_FH_str *mmsm_record(int handle)
{
    const bool known = handle >= 0 && handle < std::ssize(mmsm_dsc) && mmsm_dsc[handle].kind != MMSM_FREE;
    return known ? &mmsm_dsc[handle] : nullptr;
}

// Null means there is no image, and the transfer functions then turn to the disk.
QV_FH_str *mmsm_image(int handle)
{
    QV_FH_str *file = mmsm_record(handle);
    return file && file->in_memory() ? file : nullptr;
}

int mmsm_open(const QString &path, MMSM_FILE_type kind, int flags, int permissions)
{
    return attach(qvfl_open(path, flags, permissions), kind);
}

int mmsm_sopen(const QString &path, MMSM_FILE_type kind, int flags, int share, int permissions)
{
    // The share mode counts for direct files alone; the other kinds drop it here.
    if (kind != MMSM_DIRECT)
        return mmsm_open(path, kind, flags, permissions);
    return attach(qvfl_sopen(path, flags, share, permissions), kind);
}

// Drops the image without saving it, so mmsm_save_file() has to come first if the changes matter.
bool mmsm_close(int handle)
{
    if (QV_FH_str *file = mmsm_record(handle))
        *file = {};
    return qvfl_close(handle);
}

bool mmsm_save_file(int handle)
{
    QV_FH_str *file = mmsm_record(handle);
    if (!file)
        return false;
    if (!file->dirty)
        return true;
    // After a failure the file stays dirty, so a later call tries again.
    if (!writeImage(handle, *file))
        return false;
    file->dirty = false;
    file->changed = true;
    return true;
}

MMSM_COPY_result mmsm_copy_file_h_h(int to, int from, const MMSM_progress &progress, void *user_data)
{
    // Compresses the source's image straight to the target; progress is not called on this path.
    if (const QV_FH_str *source = mmsm_record(from); source && source->kind == MMSM_ZIP)
        return mmsm_zip(to, from) ? MMSM_COPY_DONE : MMSM_COPY_FAILED;
    if (mmsm_lseek(to, 0, SEEK_SET) < 0 || mmsm_lseek(from, 0, SEEK_SET) < 0)
        return MMSM_COPY_FAILED;

    std::vector<char> chunk(65536);
    // A source of 150000 bytes goes over in chunks of 65536, 65536 and 18928; a read of zero ends
    // the loop.
    while (const std::int64_t read = mmsm_read(from, chunk.data(), chunk.size())) {
        if (read < 0)
            return MMSM_COPY_FAILED;
        const std::int64_t written = mmsm_write(to, chunk.data(), read);
        // Progress receives the size of this chunk, not the total. A stop wins over a short write
        // of the same chunk.
        if (progress && !progress(read, user_data))
            return MMSM_COPY_STOPPED;
        if (written != read)
            return MMSM_COPY_FAILED;
    }
    // When the target has an image, this writes nothing to disk; the target stays dirty until it
    // is saved.
    return mmsm_commit_file(to) ? MMSM_COPY_DONE : MMSM_COPY_FAILED;
}

void mmsm_change_file_handle(int to, int from)
{
    if (QV_FH_str *source = mmsm_record(from); source && to >= 0) {
        // The record is taken out first, because recordAt() may move the table and leave the
        // source pointer dangling. This order also works when both handles are equal.
        QV_FH_str moved = std::exchange(*source, {});
        recordAt(to) = std::move(moved);
    }
}

void mmsm_set_clean(int handle)
{
    if (QV_FH_str *file = mmsm_record(handle))
        file->dirty = false;
}

void mmsm_set_dirty(int handle)
{
    if (QV_FH_str *file = mmsm_record(handle))
        file->dirty = true;
}

void mmsm_set_changed(int handle, bool changed)
{
    // Passing false also forgets earlier saves, unlike mmsm_set_clean(), which leaves the changed
    // flag alone.
    if (QV_FH_str *file = mmsm_record(handle))
        file->dirty = file->changed = changed;
}

bool mmsm_is_clean(int handle)
{
    return !mmsm_is_dirty(handle);
}

bool mmsm_is_dirty(int handle)
{
    const QV_FH_str *file = mmsm_record(handle);
    // A handle without a record counts as not dirty, hence as clean.
    return file && file->dirty;
}

bool mmsm_changed_lastly(int handle)
{
    return mmsm_is_dirty(handle);
}

// Stays true after a save, because mmsm_save_file() moves the news from the dirty flag to the
// changed flag.
bool mmsm_was_changed(int handle)
{
    const QV_FH_str *file = mmsm_record(handle);
    return file && (file->changed || file->dirty);
}

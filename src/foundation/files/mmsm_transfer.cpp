// Reading, writing and positioning, on the image or on disk.
#include "foundation/errors/error_exit.h"
#include "foundation/files/mmsm.h"

#include <algorithm>
#include <numeric>

namespace {

// Images have a capacity that is a multiple of this.
constexpr std::uint64_t CapacityUnit = 8192;
// The least room a growing write asks for beyond its offset, so that a run of small writes does
// not reallocate each time.
constexpr std::uint64_t GrowthStep = 1024 * 1024;

std::uint64_t remaining(const QV_FH_str &file)
{
    // The offset may lie past the end after a seek. With length 100 and offset 150 this gives 100
    // - 100 = 0, where a plain subtraction would wrap to a huge number.
    return file.length - std::min(file.offset, file.length);
}

/// The capacity must suffice. What a longer image held before does not come back.
void setLength(QV_FH_str &file, std::uint64_t length)
{
    // Bytes past the length may be left over from before a cut: going from 100 to 40 and back to
    // 100 clears the last 60.
    if (length > file.length)
        std::fill_n(file.image.data() + file.length, length - file.length, 0);
    file.length = length;
}

} // namespace

std::int64_t mmsm_read__(QV_FH_str *file, void *buffer, std::size_t count)
{
    count = std::min<std::uint64_t>(count, remaining(*file));
    // With nothing to copy, the offset may lie outside the image, and not even a pointer may be
    // formed from it.
    if (count > 0)
        std::copy_n(file->image.data() + file->offset, count, static_cast<char *>(buffer));
    file->offset += count;
    return static_cast<std::int64_t>(count);
}

// The buffer must not point into the image itself, since growing may free the old storage before
// the copy.
std::int64_t mmsm_write__(QV_FH_str *file, const void *buffer, std::size_t count)
{
    file->dirty = true;
    if (count == 0)
        return 0;

    const std::uint64_t end = file->offset + count;
    // Ten bytes at offset 8190 of a capacity of 8192 end at 8200, so 8190 + 1048576 = 1056766 is
    // requested, which becomes 1056768, or 129 units.
    if (end > file->capacity())
        mmsm_realoc__(file, file->offset + std::max<std::uint64_t>(count, GrowthStep));
    // A write in the middle keeps the length, and one past the end fills the gap with zeros. This
    // must precede the copy, or the zeros would wipe out the new bytes.
    setLength(*file, std::max(end, file->length));
    std::copy_n(static_cast<const char *>(buffer), count, file->image.data() + file->offset);
    file->offset = end;
    return static_cast<std::int64_t>(count);
}

// Changes the capacity but not the length or the offset. Pointers into the image become invalid
// when its storage moves.
void mmsm_realoc__(QV_FH_str *file, std::uint64_t size)
{
    // A request below the length is raised to it, so no content is lost.
    size = std::max(size, file->length);
    // Leaves room for the rounding below, which could otherwise overflow.
    if (size > file->image.max_size() - CapacityUnit)
        throw std::bad_alloc();
    // Rounds up to whole units: 8193 becomes 16384, and 0 stays 0.
    file->image.resize((size + CapacityUnit - 1) / CapacityUnit * CapacityUnit);
}

std::int64_t mmsm_lseek__(int handle, std::int64_t offset, int origin)
{
    QV_FH_str *file = mmsm_record(handle);
    if (!file || origin < SEEK_SET || origin > SEEK_END)
        return -1;

    const std::uint64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? file->offset : file->length;
    // The sum wraps as unsigned, so negative offsets work: 100 with -30 gives 70, while 100 with
    // -130 gives -30 and is refused with the offset unchanged. A position past the end is
    // accepted.
    const auto position = static_cast<std::int64_t>(base + offset);
    if (position < 0)
        return -1;
    file->offset = position;
    return position;
}

std::int64_t mmsm_read(int handle, void *buffer, std::size_t count)
{
    QV_FH_str *file = mmsm_image(handle);
    return file ? mmsm_read__(file, buffer, count) : qvfl_read(handle, buffer, count);
}

std::int64_t mmsm_write(int handle, const void *buffer, std::size_t count)
{
    // Marked here as well as in mmsm_write__(), because a direct file has to become dirty too.
    mmsm_set_dirty(handle);
    QV_FH_str *file = mmsm_image(handle);
    return file ? mmsm_write__(file, buffer, count) : qvfl_write(handle, buffer, count);
}

std::int64_t mmsm_lread(int handle, std::int64_t position, void *buffer, std::size_t count)
{
    // A negative handle skips the seek and leaves the answer to the read. The position stays
    // behind the bytes read and is not put back.
    return handle >= 0 && mmsm_lseek(handle, position, SEEK_SET) < 0 ? -1 : mmsm_read(handle, buffer, count);
}

std::int64_t mmsm_lwrite(int handle, std::int64_t position, const void *buffer, std::size_t count)
{
    return handle >= 0 && mmsm_lseek(handle, position, SEEK_SET) < 0 ? -1 : mmsm_write(handle, buffer, count);
}

std::int64_t mmsm_lseek(int handle, std::int64_t offset, int origin)
{
    return mmsm_image(handle) ? mmsm_lseek__(handle, offset, origin) : qvfl_lseek(handle, offset, origin);
}

std::int64_t mmsm_get_file_offset(int handle)
{
    return mmsm_lseek(handle, 0, SEEK_CUR);
}

std::int64_t mmsm_filelength(int handle)
{
    const QV_FH_str *file = mmsm_image(handle);
    return file ? static_cast<std::int64_t>(file->length) : qvfl_filelength(handle);
}

std::uint64_t mmsm_remaining(int handle)
{
    const std::int64_t offset = mmsm_get_file_offset(handle);
    // A failed length query or a position past the end gives a negative difference, which becomes
    // 0.
    return offset < 0 ? 0 : std::max<std::int64_t>(mmsm_filelength(handle) - offset, 0);
}

int mmsm_chsize(int handle, std::int64_t size)
{
    if (size < 0)
        return -1;
    mmsm_set_dirty(handle);
    QV_FH_str *file = mmsm_image(handle);
    if (!file)
        return qvfl_chsize(handle, size);
    // The capacity comes first, because setLength() writes zeros into the new part. Shrinking
    // keeps the storage, and the offset may then lie past the end.
    if (static_cast<std::uint64_t>(size) > file->capacity())
        mmsm_realoc__(file, size);
    setLength(*file, size);
    return 0;
}

bool mmsm_commit_file(int handle)
{
    // An image counts as committed without touching the disk; mmsm_save_file() is what writes it
    // out.
    return mmsm_image(handle) || qvfl_commit_file(handle);
}

// Returns the old length, which is where the added bytes begin.
std::int64_t qvfl_expand_file(int handle, std::size_t count)
{
    const std::int64_t length = mmsm_filelength(handle);
    if (mmsm_chsize(handle, static_cast<std::int64_t>(length + count)) != 0)
        error_exit(u"expand_file");
    return length;
}

// Adds to the value already in sum, so the caller must set it first and can chain several files:
// 10 with bytes 1, 2 and 255 gives 268. The sum wraps at 32 bits, and a read that fails midway
// leaves a partial sum.
bool calc_file_checksum_uint32(int handle, std::int64_t start, std::uint32_t *sum)
{
    if (mmsm_lseek(handle, start, SEEK_SET) < 0)
        return false;
    std::vector<std::uint8_t> chunk(32768);
    while (const std::int64_t read = mmsm_read(handle, chunk.data(), chunk.size())) {
        if (read < 0)
            return false;
        *sum = std::accumulate(chunk.begin(), chunk.begin() + read, *sum);
    }
    return true;
}

char *mmsm_get_file_buffer(int handle, std::uint64_t position)
{
    QV_FH_str *file = mmsm_image(handle);
    // A position equal to the length is accepted and points just behind the last byte. The pointer
    // holds until the image is reallocated, and writing through it does not mark the file dirty.
    return file && position <= file->length ? file->image.data() + position : nullptr;
}

char *mmsm_get_mem_buff(int handle, std::size_t count)
{
    QV_FH_str *file = mmsm_image(handle);
    // Refuses before moving the offset, so a failed call leaves the position as it was.
    if (!file || count > remaining(*file))
        return nullptr;
    char *bytes = mmsm_get_file_buffer(handle, file->offset);
    file->offset += count;
    return bytes;
}

void mmsm_realoc(int handle, std::uint64_t size)
{
    if (QV_FH_str *file = mmsm_image(handle))
        mmsm_realoc__(file, size);
}

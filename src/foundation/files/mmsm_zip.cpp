// A compressed file is its header and extension as they are, then a zlib stream whose first word is masked.
#include "foundation/files/inflate_all.h"
#include "foundation/files/mmsm.h"
#include "foundation/files/qv_header.h"

#include <QtEndian>

#include <cstring>
#include <utility>

#include <zlib.h>

namespace {

/// Part of the format, and no secret: it only keeps the body from looking like a plain zlib stream.
constexpr std::uint32_t FirstWordMask = 0x5A17C3E9;

void toggleFirstWord(void *stream)
{
    qToLittleEndian(qFromLittleEndian<quint32>(stream) ^ FirstWordMask, stream);
}

/// From the rest of the file to the end of the image.
struct BodyEnds {
    static constexpr int pieceSize = 32768;

    qint64 read(Bytef *piece)
    {
        const qint64 size = qvfl_read(handle, piece, pieceSize);
        if (std::exchange(atStart, false))
            toggleFirstWord(piece);
        return size;
    }
    bool write(const Bytef *bytes, qint64 size) const { return mmsm_write__(&image, bytes, size) == size; }

    int handle;
    QV_FH_str &image;
    bool atStart = true;
};

} // namespace

bool mmsm_zip(int file, int memory)
{
    QV_FH_str *source = mmsm_image(memory);
    QV_HEADER header;
    if (!source || source->length < sizeof header)
        return false;
    std::memcpy(&header, source->image.data(), sizeof header);
    const std::size_t prefix = header.size_of_ex();
    // Without the magic the file would not be recognised as compressed again.
    if (!header.has_magic() || source->length < prefix)
        return false;

    const std::size_t bodyLength = source->length - prefix;
    uLongf packedLength = compressBound(bodyLength);
    std::vector<Bytef> packed(prefix + packedLength);
    const auto *image = reinterpret_cast<const Bytef *>(source->image.data());
    if (compress2(&packed[prefix], &packedLength, image + prefix, bodyLength, Z_BEST_SPEED) != Z_OK)
        return false;
    toggleFirstWord(&packed[prefix]);

    header.flags |= QV_HEADER::Compressed;
    std::memcpy(source->image.data(), &header, sizeof header);
    std::memcpy(packed.data(), image, prefix);
    const auto size = static_cast<std::int64_t>(prefix + packedLength);
    return qvfl_lwrite(file, 0, packed.data(), size) == size && qvfl_chsize(file, size) == 0 && qvfl_commit_file(file);
}

bool mmsm_unzip(int handle)
{
    QV_FH_str *file = mmsm_image(handle);
    QV_HEADER header;
    if (!file || qvfl_lread(handle, 0, &header, sizeof header) != sizeof header)
        return false;
    std::vector<char> prefix(header.size_of_ex());
    if (qvfl_lread(handle, 0, prefix.data(), prefix.size()) != std::ssize(prefix))
        return false;

    QV_FH_str inflated{.kind = file->kind, .changed = file->changed};
    mmsm_write__(&inflated, prefix.data(), prefix.size());
    if (inflate_all(BodyEnds{handle, inflated}) != Z_OK)
        return false;
    *file = std::move(inflated);
    return true;
}

#pragma once

#include <QScopeGuard>

#include <zlib.h>

#include <vector>

/// Decompresses one zlib stream between two ends, which have a `pieceSize`, `read(piece)` that answers the count or
/// a negative number, and `write(bytes, size)` that answers success. Z_OK only when the stream reaches its own end;
/// Z_ERRNO when an end fails; else Z_DATA_ERROR.
template <class Ends>
int inflate_all(Ends ends)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return Z_DATA_ERROR;
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });

    std::vector<Bytef> input(Ends::pieceSize);
    std::vector<Bytef> output(Ends::pieceSize);
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.avail_in == 0) {
            const qint64 size = ends.read(input.data());
            if (size < 0)
                return Z_ERRNO;
            stream.next_in = input.data();
            stream.avail_in = size;
        }
        stream.next_out = output.data();
        stream.avail_out = Ends::pieceSize;
        status = inflate(&stream, Z_NO_FLUSH); // Z_BUF_ERROR once the input has run out
        if (status != Z_OK && status != Z_STREAM_END)
            return Z_DATA_ERROR;
        if (!ends.write(output.data(), Ends::pieceSize - stream.avail_out))
            return Z_ERRNO;
    }
    return Z_OK;
}

/*
 * Compresses and decompresses whole files as bare zlib streams. deflateAll() and inflate_all()
 * work on a pair of ends, and DeviceEnds and HandleEnds fit them to Qt devices and to the file
 * layer's handles. The versions that take paths open both files in betweenFiles() and pass them on
 * to the device versions. Only compression between handles can report progress.
 */
#include "foundation/archive/zlib_stream.h"

#include "foundation/archive/archive_progress.h"
#include "foundation/files/inflate_all.h"
#include "foundation/files/qvfl.h"

#include <QFile>
#include <QScopeGuard>

#include <zlib.h>

#include <vector>

namespace {

constexpr int stepsPerReport = 20;

/// The two ends of a transfer. read() fills the piece unless the input ends, and is negative on failure.
struct DeviceEnds {
    static constexpr int pieceSize = 16 * 1024;

    qint64 read(Bytef *piece) const { return source.read(reinterpret_cast<char *>(piece), pieceSize); }
    bool write(const Bytef *bytes, qint64 size) const
    {
        return target.write(reinterpret_cast<const char *>(bytes), size) == size;
    }

    QIODevice &source;
    QIODevice &target;
};

struct HandleEnds {
    static constexpr int pieceSize = 128 * 1024;

    qint64 read(Bytef *piece) const { return source < 0 ? -1 : qvfl_read(source, piece, pieceSize); }
    bool write(const Bytef *bytes, qint64 size) const { return qvfl_write(target, bytes, size) == size; }

    int source;
    int target;
};

template <class Ends>
int deflateAll(const Ends &ends, int level, Archive_Progress *progress)
{
    z_stream stream{};
    if (const int status = deflateInit(&stream, level); status != Z_OK)
        return status;
    // Set up only after deflateInit() has succeeded; it then frees zlib's state on every return
    // below.
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });

    std::vector<Bytef> input(Ends::pieceSize);
    std::vector<Bytef> output(Ends::pieceSize);
    for (int step = 0, flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const qint64 size = ends.read(input.data());
        if (size < 0)
            return Z_ERRNO;
        // A short piece is the last one. With pieces of 16384 bytes, a source of 32768 takes three
        // reads, of 16384, 16384 and 0, and the empty one carries Z_FINISH. An empty source ends
        // the same way at its first read.
        flush = size < Ends::pieceSize ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = size;
        // A full output buffer may mean that more is waiting, so deflate() is called until it
        // leaves room. Only then is the input used up, so that its buffer can be filled again.
        do {
            stream.next_out = output.data();
            stream.avail_out = Ends::pieceSize;
            deflate(&stream, flush);
            if (!ends.write(output.data(), Ends::pieceSize - stream.avail_out))
                return Z_ERRNO;
            // A step is one call of deflate(), not one piece of input. The position is the input
            // consumed so far.
            if (progress && ++step % stepsPerReport == 0)
                progress->update(stream.total_in, false);
        } while (stream.avail_out == 0);
    }
    return Z_OK;
}

template <class Transfer>
int betweenFiles(const QString &sourcePath, const QString &targetPath, Transfer transfer)
{
    QFile source(sourcePath);
    QFile target(targetPath);
    // The source is opened first, so a missing one does not create or empty the target. Unbuffered
    // writing makes a failure show at the write itself, and not when the file closes after the
    // result is already settled.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Z_ERRNO;
    return transfer(source, target);
}

} // namespace

int zip(const QString &source, const QString &target, int level)
{
    // The lambda passes devices, so this calls the overload for devices and not itself.
    return betweenFiles(source, target, [&](QIODevice &from, QIODevice &to) { return zip(from, to, level); });
}

int zip(QIODevice &source, QIODevice &target, int level)
{
    return deflateAll(DeviceEnds{source, target}, level, nullptr);
}

int unzip(const QString &source, const QString &target)
{
    return betweenFiles(source, target, [](QIODevice &from, QIODevice &to) { return unzip(from, to); });
}

int unzip(QIODevice &source, QIODevice &target)
{
    return inflate_all(DeviceEnds{source, target});
}

int zip_into_from(int target, int source, int level, Archive_Progress *progress)
{
    // HandleEnds takes the source first, the reverse of the parameters here; both are int, so a
    // mix-up would still compile.
    return deflateAll(HandleEnds{source, target}, level, progress);
}

int unzip_into_from(int target, int source)
{
    return inflate_all(HandleEnds{source, target});
}

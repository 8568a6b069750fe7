// Owning pointers to libzip's objects, without its header.
#pragma once

#include <cstddef>
#include <memory>

struct zip;
struct zip_file;

struct Zip_Release {
    /// Drops whatever was not written.
    void operator()(struct zip *archive) const;
    void operator()(struct zip_file *entry) const;
};

using Zip_Archive_Handle = std::unique_ptr<struct zip, Zip_Release>;
using Zip_Entry_Handle = std::unique_ptr<struct zip_file, Zip_Release>;

/// The most of an entry that is held in memory at once.
inline constexpr std::size_t ZIP_PIECE_SIZE = std::size_t{16} << 20;

// What the fuzz targets share. A target defines fuzz::run(); an exception that leaves it is a finding.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string_view>

namespace fuzz {

void run(std::string_view input);

/// Makes a broken promise a finding.
inline void require(bool kept, const char *promise)
{
    if (!kept)
        qFatal("not so: %s", promise);
}

/// The path of a file that holds the content until the next call.
inline QString fileWith(std::string_view content)
{
    static const QTemporaryDir folder;
    QFile file(folder.filePath("input"));
    require(file.open(QFile::WriteOnly) && file.write(content.data(), std::ssize(content)) == std::ssize(content),
            "the input can be written");
    return file.fileName();
}

} // namespace fuzz

// Each program is one source file, so this is its only definition.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) // NOLINT(misc-definitions-in-headers)
{
    fuzz::run({reinterpret_cast<const char *>(data), size});
    return 0;
}

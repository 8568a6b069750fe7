// Small conveniences over file descriptors and the handles of the file layer.
#pragma once

#include <QString>

#include <cstdint>

/// Open the file of that name in the program's folder, with the QVFL_ flags. They return a descriptor, or -1.
int path_open(const QString &name, int flags);
int path_sopen(const QString &name, int flags, int share);

/// Move a descriptor to the position, then transfer. They return the count, or -1.
std::int32_t std_lread(int descriptor, std::int32_t position, void *buffer, std::uint32_t count);
std::int32_t std_lwrite(int descriptor, std::int32_t position, const void *buffer, std::uint32_t count);

/// Copies all of one handle's file over the start of the other's: 0, or 1 on failure.
int qvfl_copy_file_h_h(int target, int source);
/// The same into a file that is created or emptied; 3 when it cannot be opened.
int qvfl_copy_file_n_h(const QString &target, int source);

// Random identifiers, each cut from a new UUID.
#pragma once

#include <cstdint>

std::uint32_t create_id32();
/// Always succeeds: making a UUID cannot fail here.
bool create_id64(std::uint64_t *id);

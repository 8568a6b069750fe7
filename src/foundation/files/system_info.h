// Facts about the process and the machine.
#pragma once

#include <QString>

#include <cstdint>

void qv_sleep(unsigned milliseconds);

/// The bytes that the heap has handed out, modulo 2^32.
std::uint32_t get_total_memory_usage();
/// Whether the process runs as root.
bool is_admin();
/// Whether this is a 32-bit process on a 64-bit system.
bool is_wow_64();

/// The id of the root volume as eight hexadecimal digits.
QString get_first_drive_id();
/// The first network adapter's hardware address in hexadecimal; empty when there is none.
QString get_mac_address_string_new();
/// The same padded to sixteen digits.
QString get_mac_address_string();

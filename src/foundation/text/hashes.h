// FNV-1 hashes of texts. The 64-bit ones keep the 32-bit constants, and bytes from 0x80 up enter sign-extended:
// callers may have stored the values. A null text counts as empty; an "i" or "lower" in the name ignores case.
#pragma once

#include <QStringView>

#include <cstdint>

inline constexpr std::uint32_t empty_hash = 0x811C9DC5;

// These skip spaces, control characters and the middle dot and, in 8-bit text, every byte from 0x80 up.

// NOLINTBEGIN(bugprone-reserved-identifier)
std::uint32_t calc_hash__(std::uint32_t hash, const char *text);
std::uint32_t calc_hash__(std::uint32_t hash, QStringView text);
std::uint32_t calc_ihash__(std::uint32_t hash, const char *text);
std::uint32_t calc_ihash__(std::uint32_t hash, QStringView text);
// NOLINTEND(bugprone-reserved-identifier)
std::uint32_t calc_hash(const char *text);
std::uint32_t calc_hash(QStringView text);
std::uint32_t calc_ihash(const char *text);
std::uint32_t calc_ihash(QStringView text);
std::uint32_t calc_hash_hash(const char *a, const char *b);

// These see every character.

std::uint32_t calc_add_hash(std::uint32_t hash, const char *text);
std::uint32_t calc_add_hash(std::uint32_t hash, QStringView text);
std::uint32_t calc_add_hash(std::uint32_t hash, unsigned value);
std::uint32_t calc_add_ihash(std::uint32_t hash, const char *text);
std::uint32_t calc_add_ihash(std::uint32_t hash, QStringView text);

std::uint64_t calc_hash64(const char *text);
std::uint64_t calc_hash64(QStringView text);
std::uint64_t calc_hash64_lower(const char *text);
std::uint64_t calc_hash64_lower(QStringView text);
std::uint64_t calc_hash_hash64(const char *a, const char *b);
std::uint64_t calc_hash_hash64(QStringView a, QStringView b);
std::uint64_t calc_add_hash64(std::uint64_t hash, const char *text);
std::uint64_t calc_add_hash64(std::uint64_t hash, QStringView text);
/// Without this overload a wide text would be taken for a bool.
std::uint64_t calc_add_hash64(std::uint64_t hash, const char16_t *text);
/// Both zeros hash alike.
std::uint64_t calc_add_hash64(std::uint64_t hash, double value);
std::uint64_t calc_add_hash64(std::uint64_t hash, bool value);

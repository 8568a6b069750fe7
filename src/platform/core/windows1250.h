// The code page of every 8-bit text, whatever the process's locale.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The five undefined bytes map to the control characters of the same number, so every byte survives a round trip.
char16_t decodeWindows1250(char byte);
std::optional<char> encodeWindows1250(char16_t unit);

QString fromWindows1250(std::string_view text);
/// Null counts as empty.
QString fromWindows1250(const char *text);
/// A code unit that the code page lacks becomes '?'.
std::string toWindows1250(QStringView text);

} // namespace platform

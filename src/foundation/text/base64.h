// Base64 with the standard alphabet and '=' padding, without line breaks.
#pragma once

#include <memory>
#include <string_view>

class QvBuff;

/// The text has no terminator.
std::unique_ptr<QvBuff> base64_encode(std::string_view bytes);
/// Ends at the first character outside the alphabet, be it padding or a line break.
std::unique_ptr<QvBuff> base64_decode(std::string_view text);

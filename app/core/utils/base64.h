#pragma once
// Base64 for script code (text whose characters stand for bytes) and for raw bytes.

#include <string>
#include <string_view>

namespace tw {

// Standard Base64 (with padding) of the text's characters taken as bytes.
// Throws std::invalid_argument when the text is not valid UTF-8 or has a
// character at or above U+0100.
std::string btoa(std::string_view utf8Text);

// The bytes of Base64 `text`, each returned as the character with that code,
// encoded as UTF-8. ASCII whitespace is ignored and padding is optional;
// anything else that is not Base64 throws std::invalid_argument.
std::string atob(std::string_view text);

// Standard Base64 (with padding) of raw bytes.
std::string base64Encode(std::string_view bytes);

// The raw bytes of Base64 `text`, with the same leniency and errors as atob.
std::string base64DecodeBytes(std::string_view text);

}  // namespace tw

#pragma once
// Escaping of texts placed inside JavaScript string literals in generated script.

#include <string>
#include <string_view>

namespace tw {

// For single-quoted literals: backslashes doubled, then apostrophes escaped.
std::string sanitize(std::string_view text);

// For template literals: backslashes doubled, then backticks escaped.
std::string sanitizeWithTicks(std::string_view text);

}  // namespace tw
